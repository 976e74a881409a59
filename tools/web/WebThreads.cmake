# The page's threaded build, for hosts whose headers let a page share memory
# with its workers: the same game with -pthread (its libraries too, from
# build_deps.sh threads), so pictures decode on a worker thread as on the
# desktop. It is written as korvane-mt.js, .wasm and .worker.js into the
# other build's page folder (KORVANE_WEB_PAGE), and page.js picks one of the
# two. Both load the page's data packages: this build's own, in its build
# folder, must hold the same bytes.
set(KORVANE_WEB_PAGE "" CACHE PATH "the single-threaded build's page folder, where this one is written too")
if(NOT KORVANE_WEB_PAGE)
  message(FATAL_ERROR "the threaded page goes beside the other: give -DKORVANE_WEB_PAGE=DIR")
endif()
if(NOT CMAKE_CXX_FLAGS MATCHES "-pthread" OR NOT CMAKE_C_FLAGS MATCHES "-pthread")
  message(FATAL_ERROR "the threaded page is compiled with -pthread: give -DCMAKE_C_FLAGS=-pthread -DCMAKE_CXX_FLAGS=-pthread")
endif()
# The decode worker's web worker is made while the page loads (the game
# makes no other thread): one asked for later would only start once the
# display callback has handed the page back to the browser.
set_target_properties(korvane PROPERTIES OUTPUT_NAME korvane-mt RUNTIME_OUTPUT_DIRECTORY ${KORVANE_WEB_PAGE})
target_link_options(korvane PRIVATE -pthread -sPTHREAD_POOL_SIZE=1)
add_custom_command(TARGET korvane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DOWN=${web_out} -DPAGE=${KORVANE_WEB_PAGE} -P ${web_dir}/share_data.cmake)
