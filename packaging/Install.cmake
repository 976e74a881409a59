# What `cmake --install` lays down (any prefix, DESTDIR honoured) and how
# `cpack -G DEB` packs it. The installed game finds its data beside the
# binary (../share/korvane) or under the prefix it was configured with, and
# keeps the player's saves in $XDG_DATA_HOME/korvane.

# The data to install: the build's generated data/ unless given elsewhere
# (a build without asset generation can point at another build's data).
set(KORVANE_DATA_DIR ${KORVANE_RUN_DIR}/data CACHE PATH "Generated data installed under share/korvane")

install(TARGETS korvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${KORVANE_DATA_DIR}/graph ${KORVANE_DATA_DIR}/sound ${KORVANE_DATA_DIR}/bgm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvane.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(KORVANE_ASSETS)
  # hicolor/NxN/apps/korvane.png, drawn by the picture generator.
  install(DIRECTORY ${KORVANE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "Korvane")
set(CPACK_PACKAGE_CONTACT "Korvane developers <korvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vertically scrolling shooter with dense bullet patterns")
set(CPACK_PACKAGE_DESCRIPTION "Six stages with bosses, an ending, rankings with name entry, nine
replay slots, a stage select for practice and an option page. Saves are
kept in ~/.local/share/korvane.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Runtime libraries from the binary's own links (dpkg-shlibdeps): SDL2,
# SDL2_image, libvorbisfile and the C++ runtime.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
