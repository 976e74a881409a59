# cmake --build build --target screenshots: README pictures into build/screenshots.
add_custom_target(screenshots
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/screenshots.sh $<TARGET_FILE:korvane_runner> ${KORVANE_DATA_DIR}
          ${CMAKE_BINARY_DIR}/screenshots
  DEPENDS korvane_runner
  COMMENT "Screenshots of the title and of play into ${CMAKE_BINARY_DIR}/screenshots"
  VERBATIM)

# cmake --build build --target clip: the README's animated picture, a few
# seconds of a bot game's replay exported by korvane --export-video, into
# build/clip (ffmpeg makes the GIF).
add_custom_target(clip
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/clip.sh $<TARGET_FILE:korvane_runner> $<TARGET_FILE:korvane> ${KORVANE_DATA_DIR}
          ${CMAKE_BINARY_DIR}/clip
  DEPENDS korvane_runner korvane
  COMMENT "A replay exported as video, and seconds of it as a GIF, into ${CMAKE_BINARY_DIR}/clip"
  VERBATIM)
