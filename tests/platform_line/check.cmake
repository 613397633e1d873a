# Compiles probe.cpp with the game's include path once per header and expects each
# compile to stop at that header.
string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
list(TRANSFORM include_dirs PREPEND "-I")
foreach(header SDL.h SDL2/SDL.h ft2build.h png.h libpng16/png.h jpeglib.h)
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${include_dirs} "-DPROBE_HEADER=<${header}>" ${PROBE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    message(SEND_ERROR "${header}: game code compiles with it")
  elseif(NOT output MATCHES "belongs to src/(platform/sdl|pictures);")
    message(SEND_ERROR "${header}: the compile failed, but not at the stand-in:\n${output}")
  endif()
endforeach()
