# SPDX-License-Identifier: GPL-3.0-or-later
# The program's sources by library, each list written out so that a new file
# is placed on its floor by hand. The lesson's floors, from the ground: lesson;
# device and sound; text; data and rewards; practice; app.
set(QC_LESSON_SOURCES
    lesson/curriculum.cpp lesson/lesson_state.cpp lesson/number_text.cpp lesson/random.cpp
    device/keys.cpp device/screen.cpp
    sound/jingles.cpp sound/speaker.cpp sound/speaker_port.cpp sound/tunes.cpp
    text/blank_words.cpp text/draw_math.cpp text/font.cpp text/glyphs.cpp text/math_reader.cpp text/math_text.cpp
    text/math_words.cpp text/measure.cpp text/print.cpp
    data/disk_error.cpp data/problem_path.cpp data/record_file.cpp
    rewards/burst_frames.cpp rewards/figure_frames.cpp rewards/finale.cpp
    rewards/firework_burst.cpp rewards/fireworks.cpp rewards/sprites.cpp
    practice/answer_editor.cpp practice/answer_judge.cpp practice/problem_runner.cpp
    practice/problem_screen.cpp practice/report_printer.cpp practice/run_record.cpp
    practice/score_report.cpp
    practice/study_screen.cpp practice/study_steps.cpp
    app/demo.cpp app/farewell.cpp app/file_chooser.cpp app/line_input.cpp app/menu_loop.cpp
    app/menu_picker.cpp app/start_up.cpp)
# The platform, a library a room, from the ground: the PC's hardware models and
# the types its services speak in; the host's files, folders and paths; the
# harness that types keys into a run and keeps what it shows and plays; the
# school's records; the command line; the one PC of the process, on the virtual clock; the real-time
# loop that the window and the page share.
set(QC_HARDWARE_SOURCES
    platform/hardware/band_limited_line.cpp platform/hardware/host_keys.cpp
    platform/hardware/key_table.cpp platform/hardware/speaker_synth.cpp
    platform/hardware/timer_channel.cpp)
set(QC_HOST_SOURCES
    platform/host/data_folder.cpp platform/host/dos_path.cpp platform/host/file_lock.cpp
    platform/host/course_folder.cpp platform/host/home_folder.cpp platform/host/host_file.cpp platform/host/output_file.cpp
    platform/host/process_setup.cpp
    platform/host/reports_folder.cpp platform/host/score_file.cpp)
# The print spooler of a desktop system; a web page has none (web/web_spooler.cpp).
set(QC_SPOOLER_SOURCES platform/host/spooler.cpp)
set(QC_HARNESS_SOURCES
    platform/harness/key_script.cpp platform/harness/screen_reader.cpp
    platform/harness/screen_words.cpp platform/harness/trace.cpp
    platform/harness/wav_file.cpp)
# The school's records: each student's place across sittings, and the runs'
# lines in scores.csv.
set(QC_RECORDS_SOURCES
    platform/records/place_book.cpp platform/records/place_store.cpp
    platform/records/records_keeper.cpp)
set(QC_OPTIONS_SOURCES
    platform/options/folder_check.cpp platform/options/options.cpp
    platform/options/options_check.cpp platform/options/usage_text.cpp)
set(QC_MACHINE_SOURCES
    platform/machine/aid.cpp platform/machine/closing.cpp platform/machine/dos_files.cpp
    platform/machine/machine_outputs.cpp platform/machine/pc.cpp platform/machine/printer.cpp
    platform/machine/records.cpp platform/machine/run.cpp platform/machine/script_typer.cpp)
set(QC_REALTIME_SOURCES
    platform/realtime/pacing.cpp platform/realtime/realtime_loop.cpp
    platform/realtime/speaker_feed.cpp)
# Screenshots as PNG files, for the headless backend and the window alike.
set(QC_SCREENSHOT_SOURCES platform/harness/png_file.cpp platform/machine/screenshots.cpp)
set(QC_HEADLESS_SOURCES platform/headless/headless_backend.cpp)
set(QC_SDL_SOURCES
    platform/sdl/frame_presenter.cpp platform/sdl/frame_scaler.cpp platform/sdl/sdl_audio.cpp
    platform/sdl/sdl_backend.cpp platform/sdl/window_icon.cpp platform/sdl/window_speech.cpp)
set(QC_WEB_BACKEND_SOURCES
    platform/web/frame_pixels.cpp platform/web/web_backend.cpp platform/web/web_probe.cpp
    platform/web/web_spooler.cpp)
# Starting the machine from the command line; the program from there to its
# end; and the entries of the desktop's program and of the web page, each naming
# the backends of its build.
set(QC_BOOT_SOURCES platform/boot/boot.cpp)
set(QC_ENTRY_SOURCES app/program_main.cpp)
set(QC_MAIN_SOURCES app/main.cpp)
set(QC_WEB_MAIN_SOURCES app/web_main.cpp)

set(QC_PLATFORM_LISTS QC_HARDWARE_SOURCES QC_HOST_SOURCES QC_SPOOLER_SOURCES QC_HARNESS_SOURCES
    QC_RECORDS_SOURCES QC_OPTIONS_SOURCES QC_MACHINE_SOURCES QC_REALTIME_SOURCES QC_SCREENSHOT_SOURCES)
foreach(list QC_LESSON_SOURCES ${QC_PLATFORM_LISTS}
             QC_HEADLESS_SOURCES QC_SDL_SOURCES QC_WEB_BACKEND_SOURCES QC_BOOT_SOURCES
             QC_ENTRY_SOURCES QC_MAIN_SOURCES QC_WEB_MAIN_SOURCES)
    list(TRANSFORM ${list} PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
endforeach()
