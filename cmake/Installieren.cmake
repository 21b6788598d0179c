# What `cmake --install` puts where, following the freedesktop conventions, and the
# Debian package CPack makes of it. Every file of the desktop is named after the
# application id DORVAK_KENNUNG.
include(GNUInstallDirs)

set(quelle "${PROJECT_SOURCE_DIR}/resources")

install(TARGETS dorvaklin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${quelle}/desktop/${DORVAK_KENNUNG}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file("${quelle}/desktop/${DORVAK_KENNUNG}.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/desktop/${DORVAK_KENNUNG}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/desktop/${DORVAK_KENNUNG}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES "${quelle}/desktop/${DORVAK_KENNUNG}.mime.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${DORVAK_KENNUNG}.xml)

install(FILES "${quelle}/symbol/${DORVAK_KENNUNG}.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(groesse IN LISTS DORVAK_SYMBOLGROESSEN ITEMS 512)
  install(FILES "${quelle}/symbol/${DORVAK_KENNUNG}-${groesse}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps RENAME ${DORVAK_KENNUNG}.png)
endforeach()

# Manual pages are installed compressed, as Debian does; a fixed time stamp keeps the
# file the same from build to build.
configure_file("${quelle}/desktop/dorvaklin.1.in" "${PROJECT_BINARY_DIR}/desktop/dorvaklin.1" @ONLY)
file(ARCHIVE_CREATE OUTPUT "${PROJECT_BINARY_DIR}/desktop/dorvaklin.1.gz"
     PATHS "${PROJECT_BINARY_DIR}/desktop/dorvaklin.1" FORMAT raw COMPRESSION GZip MTIME 0)
install(FILES "${PROJECT_BINARY_DIR}/desktop/dorvaklin.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# `cpack` in the build folder makes dorvak_<version>_<arch>.deb. Its dependencies are the
# shared libraries dpkg-shlibdeps finds, the platform plugins without which no window
# opens, and, recommended, Qt's own translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvak)
set(CPACK_PACKAGE_VENDOR Stammgeflecht)
set(CPACK_PACKAGE_CONTACT "Stammgeflecht <${DORVAK_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lexicon of genealogical terms with a church-year calendar")
set(CPACK_PACKAGE_DESCRIPTION
    "Dorvak keeps the lexicon of a family historian: the old, regional and Latin words met in church books, \
each with its German meaning, its kind and its English meaning. A church-year calendar names every Sunday \
of a year. The user interface is German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DORVAK_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
