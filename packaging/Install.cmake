# What `cmake --install` lays down (any prefix, DESTDIR honoured) and how
# `cpack -G DEB` packs it, in the places Debian gives games: the binary in
# PREFIX/games, its data in PREFIX/share/games/korvane. The installed game
# finds its data beside the binary (../share/games/korvane) or under the
# prefix it was configured with, and keeps the player's saves in
# $XDG_DATA_HOME/korvane.

# The data to install: the build's generated data/ unless given elsewhere
# (a build without asset generation can point at another build's data).
set(KORVANE_DATA_DIR ${KORVANE_RUN_DIR}/data CACHE PATH "Generated data installed under share/games/korvane")

# Who answers for the package: the packager's DEBFULLNAME and DEBEMAIL when
# set (Debian's own convention), else the project's address.
if(DEFINED ENV{DEBEMAIL} AND DEFINED ENV{DEBFULLNAME})
  set(KORVANE_DEFAULT_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(KORVANE_DEFAULT_MAINTAINER "The Korvane developers <maintainers@korvane.org>")
endif()
set(KORVANE_MAINTAINER "${KORVANE_DEFAULT_MAINTAINER}" CACHE STRING "The package's maintainer, \"Name <address>\"")
# The project's site: the AppStream file's home page and screenshots
# (packaging/screenshots/ of the tree, served under this address).
set(KORVANE_SITE "https://korvane.org" CACHE STRING "The project's web site")

set(KORVANE_GAMES_BINDIR games)
set(KORVANE_GAMES_DATADIR ${CMAKE_INSTALL_DATADIR}/games/korvane)
set(KORVANE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/korvane)
set(KORVANE_APP_ID org.korvane.korvane)

# The man page and the changelog compressed (gzip -n: no name or time inside),
# the AppStream file with the version and the site filled in.
set(KORVANE_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(KORVANE_GZIPPED)
foreach(doc korvane.6 changelog)
  add_custom_command(OUTPUT ${KORVANE_PACKAGING_OUT}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVANE_PACKAGING_OUT}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${PROJECT_SOURCE_DIR}/packaging/${doc} ${KORVANE_PACKAGING_OUT}/${doc}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc}
    VERBATIM)
  list(APPEND KORVANE_GZIPPED ${KORVANE_PACKAGING_OUT}/${doc}.gz)
endforeach()
add_custom_target(korvane_packaging_docs ALL DEPENDS ${KORVANE_GZIPPED})
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvane.metainfo.xml.in
               ${KORVANE_PACKAGING_OUT}/${KORVANE_APP_ID}.metainfo.xml @ONLY)

install(TARGETS korvane RUNTIME DESTINATION ${KORVANE_GAMES_BINDIR})
install(DIRECTORY ${KORVANE_DATA_DIR}/graph ${KORVANE_DATA_DIR}/sound ${KORVANE_DATA_DIR}/bgm
        DESTINATION ${KORVANE_GAMES_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KORVANE_PACKAGING_OUT}/${KORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KORVANE_PACKAGING_OUT}/korvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${KORVANE_PACKAGING_OUT}/changelog.gz
        DESTINATION ${KORVANE_DOCDIR})
if(KORVANE_ASSETS)
  # hicolor/NxN/apps/korvane.png, drawn by the picture generator.
  install(DIRECTORY ${KORVANE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "The Korvane developers")
set(CPACK_PACKAGE_CONTACT "${KORVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vertically scrolling shooter with dense bullet patterns")
set(CPACK_PACKAGE_DESCRIPTION "Korvane is a single-player vertically scrolling shooting game: six
stages with bosses, an ending, rankings with name entry, nine replay
slots, a stage select for practice and an option page. Saves are kept
in ~/.local/share/korvane.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVANE_SITE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Runtime libraries from the binary's own links (dpkg-shlibdeps): SDL2,
# SDL2_image, libvorbisfile and the C++ runtime.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# FFmpeg's libraries are loaded only by --export-video, which names the
# packages when they are missing: suggested, so that apt does not install
# them (as it would recommended ones) for every player.
if(KORVANE_LIBAV_PACKAGES)
  set(suggested ${KORVANE_LIBAV_PACKAGES})
  list(SORT suggested)
  string(JOIN ", " CPACK_DEBIAN_PACKAGE_SUGGESTS ${suggested})
endif()
include(CPack)

# sudo cmake --build build --target uninstall: undoes `sudo cmake --install build`.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt -P ${PROJECT_SOURCE_DIR}/packaging/Uninstall.cmake
  COMMENT "Removing what cmake --install laid down"
  VERBATIM)
