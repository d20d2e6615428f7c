# SPDX-License-Identifier: GPL-3.0-or-later
# The web page: the lesson and the web backend built by emscripten into
# index.html, index.js, index.wasm and index.data (the data disk and the fonts),
# with the service worker (offline.js), manifest and icons that keep it offline.
# The data disk is made by the native quad-disk, so a native build comes first
# (scripts/build-web.sh does both).
set(QC_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "The native build whose data disk the page carries")
if(NOT EXISTS "${QC_NATIVE_BUILD}/disk/.built")
    message(FATAL_ERROR "No data disk in ${QC_NATIVE_BUILD}/disk: build the native program first "
                        "(cmake --preset default && cmake --build --preset default)")
endif()

set(QC_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
# The page's side of the backend, a JavaScript library for each of its parts.
set(QC_WEB_LIBRARIES web_page.js web_screen.js web_sound.js web_disk.js web_reports.js
    web_access.js web_records.js)
list(TRANSFORM QC_WEB_LIBRARIES PREPEND ${QC_WEB_DIR}/)
set(QC_WEB_LIBRARY_OPTIONS ${QC_WEB_LIBRARIES})
list(TRANSFORM QC_WEB_LIBRARY_OPTIONS PREPEND "SHELL:--js-library ")
# No window and no headless runs in a page; screenshots need libpng.
add_executable(quad-crusher ${QC_WEB_MAIN_SOURCES} ${QC_ENTRY_SOURCES} ${QC_LESSON_SOURCES}
                            ${QC_HARDWARE_SOURCES} ${QC_HOST_SOURCES} ${QC_HARNESS_SOURCES}
                            ${QC_RECORDS_SOURCES} ${QC_OPTIONS_SOURCES} ${QC_MACHINE_SOURCES} ${QC_REALTIME_SOURCES}
                            ${QC_WEB_BACKEND_SOURCES} ${QC_BOOT_SOURCES})
# ?course=N: the course generator and the teachers' tool's compiler and check,
# which make the course of a seed in the page's memory at its start; not the
# tool's commands, its reading of scores files, nor the course's second check,
# whose reading of lines it cannot take as an exception the page does not catch
# (the tests run that check on hundreds of seeds).
file(GLOB QC_WEB_COURSE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/course-gen/*.cpp
     ${CMAKE_SOURCE_DIR}/tools/quad-disk/*.cpp)
list(FILTER QC_WEB_COURSE_SOURCES EXCLUDE REGEX
     "/(course-gen|verify|statements|statement_context|subject_statements|typed_answers|written_form|topic_records)\\.cpp$")
list(FILTER QC_WEB_COURSE_SOURCES EXCLUDE REGEX
     "/(quad-disk|course_check|commands|command_help|generate|source_write|score_[a-z]+)\\.cpp$")
target_sources(quad-crusher PRIVATE ${QC_WEB_COURSE_SOURCES})
# They run once, at the start: small rather than fast, for the page's load.
set_source_files_properties(${QC_WEB_COURSE_SOURCES} PROPERTIES COMPILE_OPTIONS -Oz)
target_include_directories(quad-crusher PRIVATE src tools)
qc_warnings(quad-crusher)
set_target_properties(quad-crusher PROPERTIES
    OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(quad-crusher PRIVATE
    -O3
    # The lesson's blocking waits sleep in the browser's event loop.
    -sASYNCIFY "-sASYNCIFY_IMPORTS=['qc_page_wait','qc_page_fresh_record']"
    -sENVIRONMENT=web -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    # The school's records kept in the browser's storage (web_records.js).
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','addRunDependency','removeRunDependency']"
    -sMINIFY_HTML=0  # Debian's emscripten would look for a minifier it lacks
    "SHELL:--shell-file ${QC_WEB_DIR}/shell.html"
    ${QC_WEB_LIBRARY_OPTIONS}
    "SHELL:--preload-file ${QC_NATIVE_BUILD}/disk@/disk"
    "SHELL:--exclude-file *.built"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/fonts/FLOW.SET@/FLOW.SET"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/fonts/LARGE.SET@/LARGE.SET")
# The page offline and installed: its service worker, manifest and icons.
add_custom_command(TARGET quad-crusher POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DWEB_OUT=${CMAKE_BINARY_DIR} -DWEB_DIR=${QC_WEB_DIR}
            -DICONS=${CMAKE_SOURCE_DIR}/dist/icons -P ${QC_WEB_DIR}/offline_files.cmake
    VERBATIM)
set_property(TARGET quad-crusher APPEND PROPERTY LINK_DEPENDS
    ${QC_WEB_DIR}/offline.js.in ${QC_WEB_DIR}/manifest.webmanifest
    ${QC_WEB_DIR}/shell.html ${QC_WEB_LIBRARIES} ${QC_NATIVE_BUILD}/disk/.built)
