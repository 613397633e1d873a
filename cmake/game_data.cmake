# Lays out data/ and maps/ beside the program. Pictures and tracks are drawn by our own
# tools at build time; a track's data.txt that already exists is never overwritten
# (it holds the player's best time).
set(DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(MAPS_DIR ${CMAKE_BINARY_DIR}/maps)

set(FONT_FILES ${DATA_DIR}/Digir___.ttf "${DATA_DIR}/Adventure Subtitles.ttf")
add_custom_command(
  OUTPUT ${FONT_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/fonts/KurvenjagdSegment-Regular.ttf ${DATA_DIR}/Digir___.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/fonts/KurvenjagdRund-Medium.ttf "${DATA_DIR}/Adventure Subtitles.ttf"
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/fonts/DSEG-LICENSE.txt ${CMAKE_SOURCE_DIR}/assets/fonts/Quicksand-LICENSE.txt ${DATA_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts/KurvenjagdSegment-Regular.ttf ${CMAKE_SOURCE_DIR}/assets/fonts/KurvenjagdRund-Medium.ttf
  COMMENT "Laying out the fonts in data/")

set(ART_FILES ${DATA_DIR}/car.png ${DATA_DIR}/bg.jpg ${DATA_DIR}/arrowr.png ${DATA_DIR}/arrowl.png)
add_custom_command(
  OUTPUT ${ART_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DATA_DIR}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:kurvenjagd-art> ${DATA_DIR}
  DEPENDS kurvenjagd-art
  COMMENT "Drawing the game's pictures in data/")

add_custom_command(
  OUTPUT ${MAPS_DIR}/.bundled
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MAPS_DIR}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:kurvenjagd-trackgen> --bundle ${MAPS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MAPS_DIR}/.bundled
  DEPENDS kurvenjagd-trackgen
  COMMENT "Generating the bundled tracks in maps/")
# Each bundled track's author lap (`kurvenjagd-track par --keys`) goes into its folder.
file(GLOB AUTHOR_LAPS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/author-laps/*.keys)
set(AUTHOR_LAP_FILES)
foreach(lap ${AUTHOR_LAPS})
  get_filename_component(track ${lap} NAME_WE)
  add_custom_command(
    OUTPUT ${MAPS_DIR}/${track}/author.keys
    COMMAND ${CMAKE_COMMAND} -E copy ${lap} ${MAPS_DIR}/${track}/author.keys
    DEPENDS ${lap} ${MAPS_DIR}/.bundled
    COMMENT "Laying out the author lap of ${track}")
  list(APPEND AUTHOR_LAP_FILES ${MAPS_DIR}/${track}/author.keys)
endforeach()
add_custom_target(game_data ALL DEPENDS ${FONT_FILES} ${ART_FILES} ${MAPS_DIR}/.bundled ${AUTHOR_LAP_FILES})
