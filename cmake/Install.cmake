# Installing the game as a Linux game, in Debian's games layout under any prefix, and packaging it:
#   cmake --install build --prefix PREFIX      the game in PREFIX/games, its film module in
#                                              PREFIX/lib/games/vessane, its data in
#                                              PREFIX/share/games/vessane, the desktop files,
#                                              the man page and the licences
#   cpack --config build/CPackConfig.cmake     a Debian package (.deb) of the same
# Only the game, its film module, its data, its licences and its desktop files are installed: no tests, benchmarks or
# generator.

# Debian keeps games apart from other programs: /usr/games, /usr/share/games.
set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the game binary is installed, under the prefix")
include(GNUInstallDirs)

set(VESSANE_APP_ID io.github.vessane)
set(VESSANE_DATADIR ${CMAKE_INSTALL_DATADIR}/games/vessane)
set(VESSANE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vessane)
set(VESSANE_MAINTAINER "Vessane team <vessane@example.org>" CACHE STRING "The Debian package's maintainer")

# The game finds its installed data from its own folder, so the whole tree can move to any prefix.
file(RELATIVE_PATH VESSANE_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VESSANE_DATADIR})
# The version for --version (core/CommandLine), the installed data for the resource paths
# (resources/ResourcePath).
target_compile_definitions(layer_core PRIVATE VESSANE_VERSION="${PROJECT_VERSION}")
target_compile_definitions(layer_resources PRIVATE VESSANE_INSTALLED_DATA="${VESSANE_INSTALLED_DATA}")

# The film module is a private library of the game, where Debian keeps a game's own: lib/games/vessane.
# The game finds it from its own folder by one relative path, which the build tree keeps too: the
# module is built where that path leads from bin/.
set(VESSANE_MODULEDIR lib/games/vessane)
file(RELATIVE_PATH VESSANE_MODULE_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${VESSANE_MODULEDIR})
target_compile_definitions(layer_sfe PRIVATE VESSANE_FILM_MODULE="${VESSANE_MODULE_FROM_BINARY}/film.so")
cmake_path(ABSOLUTE_PATH VESSANE_MODULE_FROM_BINARY BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
           OUTPUT_VARIABLE VESSANE_MODULE_BUILT)
set_target_properties(vessane_film PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VESSANE_MODULE_BUILT})

# The man page carries the version; Debian installs man pages compressed. Its French translation
# goes to the French manual's folder.
set(VESSANE_DESKTOP_BUILD ${CMAKE_BINARY_DIR}/desktop)
foreach(page vessane vessane.fr)
  configure_file(${CMAKE_SOURCE_DIR}/data/${page}.6.in ${VESSANE_DESKTOP_BUILD}/${page}.6 @ONLY)
  add_custom_command(
    OUTPUT ${VESSANE_DESKTOP_BUILD}/${page}.6.gz
    COMMAND gzip -9n -c ${VESSANE_DESKTOP_BUILD}/${page}.6 > ${VESSANE_DESKTOP_BUILD}/${page}.6.gz
    DEPENDS ${VESSANE_DESKTOP_BUILD}/${page}.6
    VERBATIM)
endforeach()
add_custom_command(
  OUTPUT ${VESSANE_DESKTOP_BUILD}/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/data/changelog > ${VESSANE_DESKTOP_BUILD}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/data/changelog
  VERBATIM)
add_custom_target(vessane_manual ALL DEPENDS ${VESSANE_DESKTOP_BUILD}/vessane.6.gz
                                             ${VESSANE_DESKTOP_BUILD}/vessane.fr.6.gz ${VESSANE_DESKTOP_BUILD}/changelog.gz)

install(TARGETS vessane_game RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vessane_film LIBRARY DESTINATION ${VESSANE_MODULEDIR})
# The resource tree but the generator's stamp and the desktop's icons, which go to the icon theme.
install(DIRECTORY ${CMAKE_BINARY_DIR}/Resources DESTINATION ${VESSANE_DATADIR}
        PATTERN .generated EXCLUDE
        PATTERN icons EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Resources/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/data/${VESSANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${VESSANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VESSANE_DESKTOP_BUILD}/vessane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VESSANE_DESKTOP_BUILD}/vessane.fr.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6 RENAME vessane.6.gz)
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright ${CMAKE_SOURCE_DIR}/NOTICE.md ${VESSANE_DESKTOP_BUILD}/changelog.gz
        DESTINATION ${VESSANE_DOCDIR})

# The package's dates are those of the last commit (SOURCE_DATE_EPOCH, read when the package is
# made; one set in the environment holds): with the binaries, which keep no folder's path, two
# builds in two folders give the same package to the byte. Outside a git checkout the dates are
# the packaging's own.
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageDates.cmake.in ${CMAKE_BINARY_DIR}/PackageDates.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageDates.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vessane)
set(CPACK_PACKAGE_VENDOR "Vessane team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure in a grim fairy-tale town")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VESSANE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION
    "Vessane is a short point-and-click adventure game in French and English. The boy Hansel
wakes up tied up at home, frees himself, finds the receipt that tells where his
sister Grethel was sold, crosses night streets peopled with grim versions of
fairy-tale characters, and gets her out of a cabaret guarded by three bears.
Wrong choices lead to one of five bad endings.")
include(CPack)
