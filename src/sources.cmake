# The program's sources by library, each list written out so that a new file
# is placed on its floor by hand. The lesson's floors, from the ground: lesson;
# device and sound; text; data and rewards; practice; app.
set(QC_LESSON_SOURCES
    lesson/curriculum.cpp lesson/lesson_state.cpp lesson/number_text.cpp lesson/random.cpp
    device/keys.cpp device/screen.cpp
    sound/jingles.cpp sound/speaker.cpp sound/speaker_port.cpp sound/tunes.cpp
    text/draw_math.cpp text/font.cpp text/glyphs.cpp text/math_reader.cpp text/math_text.cpp
    text/measure.cpp text/print.cpp
    data/disk_error.cpp data/problem_path.cpp data/record_file.cpp
    rewards/burst_frames.cpp rewards/figure_frames.cpp rewards/finale.cpp
    rewards/firework_burst.cpp rewards/fireworks.cpp rewards/sprites.cpp
    practice/answer_editor.cpp practice/answer_judge.cpp practice/problem_runner.cpp
    practice/problem_screen.cpp practice/report_printer.cpp practice/score_report.cpp
    practice/study_screen.cpp practice/study_steps.cpp
    app/demo.cpp app/farewell.cpp app/file_chooser.cpp app/line_input.cpp app/menu_loop.cpp
    app/menu_picker.cpp app/start_up.cpp)
# The PC every backend shares: what pc.h promises, on the virtual clock.
set(QC_MACHINE_SOURCES
    platform/data_folder.cpp platform/dos_files.cpp platform/dos_path.cpp
    platform/folder_check.cpp platform/host_file.cpp platform/host_keys.cpp platform/key_script.cpp
    platform/key_table.cpp platform/machine_outputs.cpp platform/options.cpp
    platform/options_check.cpp platform/output_file.cpp platform/pacing.cpp platform/pc.cpp
    platform/printer.cpp platform/reports_folder.cpp platform/run.cpp platform/score_file.cpp
    platform/screen_reader.cpp platform/script_typer.cpp platform/speaker_synth.cpp platform/band_limited_line.cpp platform/timer_channel.cpp
    platform/trace.cpp platform/usage_text.cpp platform/wav_file.cpp)
# The print spooler of a desktop system; a web page has none (web/web_spooler.cpp).
set(QC_SPOOLER_SOURCES platform/spooler.cpp)
# Screenshots as PNG files, for the headless backend and the window alike.
set(QC_SCREENSHOT_SOURCES platform/png_file.cpp platform/screenshots.cpp)
set(QC_HEADLESS_SOURCES platform/headless/headless_backend.cpp)
set(QC_SDL_SOURCES
    platform/sdl/frame_presenter.cpp platform/sdl/frame_scaler.cpp platform/sdl/sdl_audio.cpp
    platform/sdl/sdl_backend.cpp platform/sdl/window_icon.cpp platform/sdl/window_sound.cpp)
set(QC_WEB_BACKEND_SOURCES
    platform/web/frame_pixels.cpp platform/web/web_backend.cpp platform/web/web_probe.cpp
    platform/web/web_spooler.cpp)
# Starting the machine from the command line; the program from there to its
# end; and the entries of the desktop's program and of the web page, each naming
# the backends of its build.
set(QC_BOOT_SOURCES platform/boot.cpp)
set(QC_ENTRY_SOURCES app/program_main.cpp)
set(QC_MAIN_SOURCES app/main.cpp)
set(QC_WEB_MAIN_SOURCES app/web_main.cpp)

foreach(list QC_LESSON_SOURCES QC_MACHINE_SOURCES QC_SPOOLER_SOURCES QC_SCREENSHOT_SOURCES
             QC_HEADLESS_SOURCES QC_SDL_SOURCES QC_WEB_BACKEND_SOURCES QC_BOOT_SOURCES
             QC_ENTRY_SOURCES QC_MAIN_SOURCES QC_WEB_MAIN_SOURCES)
    list(TRANSFORM ${list} PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
endforeach()
