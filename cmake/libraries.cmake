# The four libraries of the platform layer, as PLATFORM_LIBRARIES.
if(WIN32)
  # Static libraries cross-built from Debian's sources (scripts/windows-libraries.sh).
  # sdl2.pc would rename main, so SDL2 comes from its own CMake package; -static leaves
  # only system DLLs beside the programs.
  find_package(SDL2 REQUIRED CONFIG)
  find_package(Freetype REQUIRED)
  find_package(PNG REQUIRED)
  find_package(JPEG REQUIRED)
  set(PLATFORM_LIBRARIES SDL2::SDL2-static Freetype::Freetype PNG::PNG JPEG::JPEG)
  add_link_options(-static)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
  find_package(JPEG REQUIRED)
  set(PLATFORM_LIBRARIES PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::PNG JPEG::JPEG)
endif()
