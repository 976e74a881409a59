# The browser build: the game as a page (korvane.html's script korvane.js,
# korvane.wasm, and data/ in two packages), and the runner as a program for
# node that reads and writes the real folders.
#
# KORVANE_WEB_DATA: the data/ folder packed into the page (built natively:
# its generators are desktop programs).
set(KORVANE_WEB_DATA "" CACHE PATH "data/ folder to pack into the page")
option(KORVANE_WEB_THREADS "the page's threaded build (WebThreads.cmake)" OFF)

# SDL's sound needs these two of emscripten's library functions linked in;
# they are named in a file because a `$` on a command line does not survive
# every build tool.
set(web_dir ${CMAKE_CURRENT_LIST_DIR})
file(WRITE ${CMAKE_BINARY_DIR}/web_library_funcs.txt "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]\n")
pkg_check_modules(WEB_LIBS REQUIRED sdl2 SDL2_image vorbisfile libpng)
target_link_libraries(korvane_platform PUBLIC ${WEB_LIBS_STATIC_LDFLAGS})
target_link_options(korvane_platform PUBLIC -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=8388608
  "@${CMAKE_BINARY_DIR}/web_library_funcs.txt")

if(NOT KORVANE_WEB_DATA)
  message(FATAL_ERROR "the web build packs data/ into the page: give -DKORVANE_WEB_DATA=DIR")
endif()
set(web_out ${CMAKE_BINARY_DIR}/web)

# data/ in two packages, the same files for any build of the page:
# korvane.data, all the first frame needs (pictures, effects), loaded before
# the game starts by korvane_data.js (linked into the page's script); and
# the music, korvane_songs.data with its list korvane_songs.json, which the
# page fetches after and writes into data/bgm while the game runs.
file(GLOB_RECURSE web_data_files CONFIGURE_DEPENDS ${KORVANE_WEB_DATA}/*)
file(GLOB web_song_files CONFIGURE_DEPENDS ${KORVANE_WEB_DATA}/bgm/*.ogg)
set(web_data_js ${CMAKE_BINARY_DIR}/korvane_data.js)
add_custom_command(OUTPUT ${web_out}/korvane.data ${web_data_js}
  COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${web_out}/korvane.data --preload ${KORVANE_WEB_DATA}@/korvane/data
    --exclude "${KORVANE_WEB_DATA}/bgm/*" --js-output=${web_data_js}
  DEPENDS ${web_data_files} VERBATIM)
add_custom_command(OUTPUT ${web_out}/korvane_songs.data ${web_out}/korvane_songs.json
  COMMAND ${web_dir}/pack_songs.sh ${KORVANE_WEB_DATA}/bgm ${web_out}/korvane_songs
  DEPENDS ${web_song_files} ${web_dir}/pack_songs.sh VERBATIM)
add_custom_target(korvane_data_packages DEPENDS ${web_out}/korvane.data ${web_data_js} ${web_out}/korvane_songs.data)
# What a build of the page links: the first package's loader, the folders.
set(web_page_link_options -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
  "SHELL:--pre-js ${web_data_js}" "SHELL:--pre-js ${web_dir}/page_files.js")

set_target_properties(korvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_out})
target_link_options(korvane PRIVATE ${web_page_link_options}
  -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=[callMain,FS])
set_property(TARGET korvane APPEND PROPERTY LINK_DEPENDS ${web_dir}/page_files.js ${web_data_js})
add_dependencies(korvane korvane_data_packages)
set(page_files)
foreach(name index.html page.js page.css)
  add_custom_command(OUTPUT ${web_out}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/${name} ${web_out}/${name}
    DEPENDS ${web_dir}/${name})
  list(APPEND page_files ${web_out}/${name})
endforeach()
add_custom_target(korvane_page ALL DEPENDS ${page_files})
add_dependencies(korvane korvane_page)

# The runner under node, on the real file system, and a wrapper that starts it
# the way a native runner is started (tests/golden/run_golden.sh takes it).
target_link_options(korvane_runner PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
configure_file(${web_dir}/korvane_runner_node.in ${KORVANE_RUN_DIR}/korvane_runner_node @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(KORVANE_WEB_THREADS)
  include(${web_dir}/WebThreads.cmake)
endif()
