# After the threaded page's link: each data package it wrote (korvane-mt*.data)
# must hold the same bytes as the single-threaded page's (korvane*.data),
# which the page then fetches for both; the copy is removed.
# usage: cmake -DPAGE=DIR -P share_data.cmake
file(GLOB packages "${PAGE}/korvane-mt*.data")
foreach(package IN LISTS packages)
  get_filename_component(name ${package} NAME)
  string(REGEX REPLACE "^korvane-mt" "korvane" shared ${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${package} ${PAGE}/${shared} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${name} is not the same as ${shared}: the two pages cannot share their data")
  endif()
  file(REMOVE ${package})
endforeach()
