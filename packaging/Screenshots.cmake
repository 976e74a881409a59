# cmake --build build --target screenshots: README pictures into build/screenshots.
add_custom_target(screenshots
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/screenshots.sh $<TARGET_FILE:korvane_runner> ${KORVANE_DATA_DIR}
          ${CMAKE_BINARY_DIR}/screenshots
  DEPENDS korvane_runner
  COMMENT "Screenshots of the title and of play into ${CMAKE_BINARY_DIR}/screenshots"
  VERBATIM)
