# What `cmake --install` puts where, following the freedesktop conventions, and the
# Debian package CPack makes of it. Every file of the desktop is named after the
# application id DORVAK_KENNUNG.
include(GNUInstallDirs)
# Folders as Debian has them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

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

# Compressed as Debian compresses: at the highest level, without the name and time stamp
# that gzip would otherwise write, so that the file is the same from build to build.
find_program(DORVAK_GZIP gzip REQUIRED)
function(dorvak_gzip quelle ziel)
  execute_process(COMMAND "${DORVAK_GZIP}" -9nc "${quelle}" OUTPUT_FILE "${ziel}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The manual pages, English in man1 and German in de/man1: each lists every subcommand and
# option of `dorvaklin --help` (the installation test compares them).
foreach(sprache IN ITEMS en de)
  configure_file("${quelle}/man/${sprache}/dorvaklin.1.in" "${PROJECT_BINARY_DIR}/man/${sprache}/dorvaklin.1" @ONLY)
  dorvak_gzip("${PROJECT_BINARY_DIR}/man/${sprache}/dorvaklin.1" "${PROJECT_BINARY_DIR}/man/${sprache}/dorvaklin.1.gz")
endforeach()
install(FILES "${PROJECT_BINARY_DIR}/man/en/dorvaklin.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${PROJECT_BINARY_DIR}/man/de/dorvaklin.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)

# What Debian wants beside every package: the changelog and the copyright, the latter in
# the machine-readable format with the terms of LICENSE (the about window's words).
set(doku ${CMAKE_INSTALL_DATADIR}/doc/dorvak)
configure_file("${quelle}/paket/changelog.in" "${PROJECT_BINARY_DIR}/paket/changelog" @ONLY)
dorvak_gzip("${PROJECT_BINARY_DIR}/paket/changelog" "${PROJECT_BINARY_DIR}/paket/changelog.gz")
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" DORVAK_LIZENZ)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
# Each line indented by one space, an empty line written as " .".
string(REGEX REPLACE "\n+$" "" DORVAK_LIZENZ "${DORVAK_LIZENZ}")
string(REPLACE "\n" "\n " DORVAK_LIZENZ " ${DORVAK_LIZENZ}")
string(REGEX REPLACE "\n \n" "\n .\n" DORVAK_LIZENZ "${DORVAK_LIZENZ}")
string(REGEX REPLACE "\n \n" "\n .\n" DORVAK_LIZENZ "${DORVAK_LIZENZ}")
configure_file("${quelle}/paket/copyright.in" "${PROJECT_BINARY_DIR}/paket/copyright" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/paket/changelog.gz" "${PROJECT_BINARY_DIR}/paket/copyright" DESTINATION ${doku})
# What lintian notes wrongly about this package, each with its reason.
install(FILES "${quelle}/paket/lintian-overrides" DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dorvak)

# A stripped program keeps the compiler's notes (.comment, .note); Debian's dh_strip takes
# them out too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dorvaklin\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# `cpack` in the build folder makes dorvak_<version>_<arch>.deb; scripts/paket.sh makes the
# package from a hardened build (DORVAK_PAKET), with SOURCE_DATE_EPOCH, the time of the last
# commit, as the time of every file, so that two builds of one commit give the same bytes.
# Its dependencies are the shared libraries dpkg-shlibdeps finds, the platform plugins
# without which no window opens, and, recommended, Qt's own translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvak)
set(CPACK_PACKAGE_VENDOR Stammgeflecht)
set(CPACK_PACKAGE_CONTACT "Stammgeflecht <${DORVAK_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lexicon of genealogical terms with a church-year calendar")
# Debian's lines of the long description are at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Dorvak keeps the lexicon of a family historian: the old, regional and Latin
words met in church books, each with its German meaning, its kind and its
English meaning. Terms are found while typing, by a full-text search or by
their sound; lexicon files are loaded, saved, merged, exported as CSV and
printed as a glossary.
A church-year calendar names every Sunday of a year. On the command line the
program tells the feasts of a year, the day of a date or a dating formula in
the calendar of a territory, a birthday from an age at death, and Republican
dates. The user interface is German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DORVAK_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
