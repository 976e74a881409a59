# After the threaded page's link: the data packages its own build wrote
# (korvane.data, korvane_songs.data and its list) must hold the same bytes as
# the single-threaded page's, which the page fetches for both builds.
# usage: cmake -DOWN=DIR -DPAGE=DIR -P share_data.cmake
file(GLOB packages "${OWN}/korvane*.data" "${OWN}/korvane*.json")
if(NOT packages)
  message(FATAL_ERROR "no data packages in ${OWN}")
endif()
foreach(package IN LISTS packages)
  get_filename_component(name ${package} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${package} ${PAGE}/${name} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${name} of the threaded build is not the same as the page's: the two cannot share their data")
  endif()
endforeach()
