# Install rules (GNUInstallDirs) and the Debian package made from them by CPack:
#   bin/kordeld, bin/kordeld-calc
#   share/kordeld/material.dbf, share/kordeld/help.htm and help_en.htm  (found there by the
#                                                        installed programs)
#   share/doc/kordeld/validation.md, signs.svg and signs_en.svg  (the help links to them there),
#   weight.svg and weight_en.svg  (the figures of the weight's direction the helps embed)
#   the desktop entry, the icon in the hicolor theme, the MIME type of shaft files, the manuals:
#   Russian in share/man/man1, English in share/man/en/man1, where man finds them for a user whose
#   language is English (Russian stays the default, as in the program).
set(KORDEL_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kordeld)

if(TARGET kordeld-calc)
    install(TARGETS kordeld-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/material.dbf DESTINATION ${KORDEL_DATA_INSTALL_DIR})
# The accuracy page with its figure of the signs: the help (share/kordeld/help.htm) links to it as
# ../doc/kordeld/validation.md, where Debian keeps a package's documents. The figures of the
# weight's direction beside them, as the helps embed them.
install(FILES ${PROJECT_SOURCE_DIR}/docs/validation.md ${PROJECT_SOURCE_DIR}/docs/signs.svg
              ${PROJECT_SOURCE_DIR}/docs/signs_en.svg ${PROJECT_SOURCE_DIR}/docs/weight.svg
              ${PROJECT_SOURCE_DIR}/docs/weight_en.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kordeld)

if(TARGET kordeld)
    install(TARGETS kordeld RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/app/help.htm ${PROJECT_SOURCE_DIR}/app/help_en.htm
            DESTINATION ${KORDEL_DATA_INSTALL_DIR})
    install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/kordeld.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/kordeld-mime.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kordeld.xml)
    install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/kordeld.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size ${KORDEL_ICON_SIZES})
        install(FILES ${PROJECT_BINARY_DIR}/app/icon/${size}x${size}/kordeld.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${PROJECT_BINARY_DIR}/app/kordeld.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_BINARY_DIR}/app/en/kordeld.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man1)
endif()

# ---- The Debian package: ./kordel.sh package, or cpack in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kordeld)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KordelD")
set(CPACK_PACKAGE_CONTACT "KordelD developers <kordeld@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deflection of stepped shafts under load")
set(CPACK_PACKAGE_DESCRIPTION "A desktop program (kordeld, Qt 6, Russian or English interface) and a \
command-line calculator (kordeld-calc) for the support reactions, bending moments, slopes and \
deflections of a stepped shaft on two supports under forces and bending moments.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, from the shared-library scan (dpkg-shlibdeps) ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ... and what they load at run time: Qt's platform plugins (xcb comes with libqt6gui6, which
# the scan finds, the others with qt6-qpa-plugins), the SVG icon engine, the fonts of the
# window and the report, Qt's own Russian texts for its dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_STRIP_FILES ON)
include(CPack)
