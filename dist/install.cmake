# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where (GNU layout under any prefix): the two
# programs in bin/, their data under share/quad-crusher/ (the fonts and the
# bundled disk, which the program finds at ../share/quad-crusher from its own
# folder), the menu entry, its icons, the AppStream metainfo and the man pages.
include(GNUInstallDirs)
set(QC_DIST ${CMAKE_SOURCE_DIR}/dist)
set(QC_APP_ID org.quadcrusher.QuadCrusher)
set(QC_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/quad-crusher)
set(QC_INSTALL_DOC ${CMAKE_INSTALL_DATAROOTDIR}/doc/quad-crusher)

install(TARGETS quad-crusher quad-disk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QC_FONTS} DESTINATION ${QC_INSTALL_DATA})
install(DIRECTORY ${CMAKE_BINARY_DIR}/disk/ DESTINATION ${QC_INSTALL_DATA}/disk
        PATTERN .built EXCLUDE)

# For teachers: the source format and a whole example disk as source.
install(FILES ${CMAKE_SOURCE_DIR}/docs/source-format.md DESTINATION ${QC_INSTALL_DOC})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${QC_INSTALL_DOC}/examples)

install(FILES ${QC_DIST}/${QC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QC_DIST}/${QC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${QC_DIST}/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quad-crusher.png)
endforeach()

# The man pages: each one's options and commands come from the program's own
# --help, so that the two cannot drift apart; the rest is written in dist/.
set(QC_DATA_FOLDER ${CMAKE_INSTALL_FULL_DATADIR}/quad-crusher)
set(QC_DOC_FOLDER ${CMAKE_INSTALL_PREFIX}/${QC_INSTALL_DOC})
# quad-disk's help and starting sources name the source format where it is installed.
target_compile_definitions(qc_quad_disk PRIVATE QC_DOC_FOLDER="${QC_DOC_FOLDER}")
set(QC_APP_FOLDER ${CMAKE_INSTALL_FULL_DATADIR}/applications)
foreach(page quad-crusher.6 quad-disk.1)
    string(REGEX REPLACE "\\.[0-9]$" "" program ${page})
    string(REGEX REPLACE "^.*\\." "" section ${page})
    configure_file(${QC_DIST}/${page}.in ${CMAKE_BINARY_DIR}/man/${page}.in @ONLY)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/man/${page}
        COMMAND bash ${QC_DIST}/make-man.sh ${CMAKE_BINARY_DIR}/man/${page}.in
                $<TARGET_FILE:${program}> ${CMAKE_BINARY_DIR}/man/${page}
        DEPENDS ${program} ${QC_DIST}/make-man.sh ${CMAKE_BINARY_DIR}/man/${page}.in
        COMMENT "Writing the man page ${page}")
    list(APPEND QC_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page})
    install(FILES ${CMAKE_BINARY_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${QC_MAN_PAGES})
