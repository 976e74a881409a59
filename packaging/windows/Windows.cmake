# The Windows build (mingw-w64, see mingw64.cmake): every program links the
# C and C++ runtimes statically, so the game needs only SDL2's two DLLs beside
# it; the libraries built static (ogg, vorbis, png, zlib) are linked with what
# they need; the game is a window program, the runner and the tests console
# programs. Each program has its own main (SDL's replacement main is left out).
add_link_options(-static)
foreach(target PkgConfig::SDL2)
  get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
  list(FILTER libs EXCLUDE REGEX "(mingw32|SDL2main)")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}")
  get_target_property(options ${target} INTERFACE_LINK_OPTIONS)
  if(options)
    list(FILTER options EXCLUDE REGEX "^-mwindows$")
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_OPTIONS "${options}")
  endif()
  get_target_property(flags ${target} INTERFACE_COMPILE_OPTIONS)
  if(flags)
    list(FILTER flags EXCLUDE REGEX "^-Dmain=SDL_main$")
    set_target_properties(${target} PROPERTIES INTERFACE_COMPILE_OPTIONS "${flags}")
  endif()
endforeach()
find_library(KORVANE_OGG_LIB ogg REQUIRED)
find_library(KORVANE_VORBIS_LIB vorbis REQUIRED)
find_library(KORVANE_Z_LIB z REQUIRED)
set(KORVANE_WIN_STATIC_LIBS ${KORVANE_VORBIS_LIB} ${KORVANE_OGG_LIB} ${KORVANE_Z_LIB})

# SDL2's DLLs beside every program the build runs (the run folder, the tests).
find_file(KORVANE_SDL2_DLL SDL2.dll PATH_SUFFIXES bin REQUIRED)
find_file(KORVANE_SDL2_IMAGE_DLL SDL2_image.dll PATH_SUFFIXES bin REQUIRED)
set(KORVANE_WIN_DLLS ${KORVANE_SDL2_DLL} ${KORVANE_SDL2_IMAGE_DLL})
file(COPY ${KORVANE_WIN_DLLS} DESTINATION ${KORVANE_RUN_DIR})
file(COPY ${KORVANE_WIN_DLLS} DESTINATION ${CMAKE_BINARY_DIR}/tests)

# The scripts that take a runner get one that starts the .exe under wine.
set(KORVANE_RUNNER_COMMAND ${KORVANE_RUN_DIR}/korvane_runner)
file(WRITE ${KORVANE_RUNNER_COMMAND}
  "#!/bin/sh\n# The Windows runner under wine, for the scripts that take a runner.\n"
  "exec wine \"$(dirname \"$(realpath \"$0\")\")/korvane_runner.exe\" \"$@\"\n")
file(CHMOD ${KORVANE_RUNNER_COMMAND} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

# The game's icon (from the Linux build's icons, KORVANE_WIN_ICONS) and version.
set(KORVANE_RC_ICON "")
if(KORVANE_WIN_ICONS)
  set(KORVANE_ICO ${CMAKE_BINARY_DIR}/korvane.ico)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/make_ico.sh ${KORVANE_ICO} ${KORVANE_WIN_ICONS} COMMAND_ERROR_IS_FATAL ANY)
  set(KORVANE_RC_ICON "1 ICON \"${KORVANE_ICO}\"")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/korvane.rc.in ${CMAKE_BINARY_DIR}/korvane.rc @ONLY)
