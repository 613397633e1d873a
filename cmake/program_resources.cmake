# The program's icon, drawn by kurvenjagd-art at every size (build/icons/): PNGs for the
# Linux desktop entry and kurvenjagd.ico for the Windows programs, which also carry their
# version information and a manifest (packaging/windows/).
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES ${ICON_DIR}/kurvenjagd.ico)
foreach(size 16 32 48 128 256)
  list(APPEND ICON_FILES ${ICON_DIR}/kurvenjagd-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:kurvenjagd-art> --icons ${ICON_DIR}
  DEPENDS kurvenjagd-art
  COMMENT "Drawing the program's icon in icons/")
add_custom_target(icons ALL DEPENDS ${ICON_FILES})

# Gives a Windows program the icon, the manifest and version information naming it.
function(add_program_resources program description)
  if(NOT WIN32)
    return()
  endif()
  set(PROGRAM_NAME ${program})
  set(PROGRAM_DESCRIPTION ${description})
  set(ICON_FILE ${ICON_DIR}/kurvenjagd.ico)
  set(MANIFEST_FILE ${CMAKE_SOURCE_DIR}/packaging/windows/kurvenjagd.manifest)
  set(resources ${CMAKE_BINARY_DIR}/resources/${program}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in ${resources} @ONLY)
  target_sources(${program} PRIVATE ${resources})
  set_source_files_properties(${resources} TARGET_DIRECTORY ${program} PROPERTIES OBJECT_DEPENDS
                              "${ICON_FILE};${MANIFEST_FILE}")
  add_dependencies(${program} icons)
endfunction()

add_program_resources(kurvenjagd "Kurvenjagd")
add_program_resources(kurvenjagd-track "Kurvenjagd track kit")
add_program_resources(kurvenjagd-replay "Kurvenjagd replay runner")
add_program_resources(kurvenjagd-trackgen "Kurvenjagd track generator")
add_program_resources(kurvenjagd-editor "Kurvenjagd track editor")
add_program_resources(kurvenjagd-training "Kurvenjagd Training")
