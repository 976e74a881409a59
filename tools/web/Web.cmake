# The browser build: the game as a page (korvane.html's script korvane.js,
# korvane.wasm, and korvane.data with data/ packed in), and the runner as a
# program for node that reads and writes the real folders.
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
set_target_properties(korvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_out})
target_link_options(korvane PRIVATE -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
  "SHELL:--preload-file ${KORVANE_WEB_DATA}@/korvane/data" "SHELL:--pre-js ${web_dir}/page_files.js"
  -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=[callMain,FS])
set_property(TARGET korvane APPEND PROPERTY LINK_DEPENDS ${web_dir}/page_files.js)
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
