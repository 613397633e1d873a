# The four libraries under the platform layer: SDL2 as SDL_LIBRARIES (for src/platform/sdl),
# FreeType, libpng and libjpeg as PICTURE_LIBRARIES (for the picture library src/pictures).
set(KURVENJAGD_LINUX_PREFIX "" CACHE PATH
    "Static libraries from scripts/static-libraries.sh linux, for programs that need only the C library")
if(WIN32)
  # Static libraries cross-built from Debian's sources (scripts/static-libraries.sh).
  # sdl2.pc would rename main, so SDL2 comes from its own CMake package; -static leaves
  # only system DLLs beside the programs.
  find_package(SDL2 REQUIRED CONFIG)
  find_package(Freetype REQUIRED)
  find_package(PNG REQUIRED)
  find_package(JPEG REQUIRED)
  set(SDL_LIBRARIES SDL2::SDL2-static)
  set(PICTURE_LIBRARIES Freetype::Freetype PNG::PNG JPEG::JPEG)
  add_link_options(-static)
elseif(KURVENJAGD_LINUX_PREFIX)
  # The Linux download: the same libraries built statically from Debian's sources, and the
  # compiler's own libraries linked in, so a player's system only needs the C library (SDL
  # opens X11, Wayland and GL itself). Only the prefix is searched, never the system.
  set(shared_suffixes ${CMAKE_FIND_LIBRARY_SUFFIXES})
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  set(CMAKE_FIND_USE_CMAKE_SYSTEM_PATH FALSE)
  list(PREPEND CMAKE_PREFIX_PATH ${KURVENJAGD_LINUX_PREFIX})
  find_package(SDL2 REQUIRED CONFIG)
  find_package(Freetype REQUIRED)
  find_package(PNG REQUIRED)
  find_package(JPEG REQUIRED)
  list(REMOVE_AT CMAKE_PREFIX_PATH 0)
  unset(CMAKE_FIND_USE_CMAKE_SYSTEM_PATH)
  set(CMAKE_FIND_LIBRARY_SUFFIXES ${shared_suffixes})
  set(SDL_LIBRARIES SDL2::SDL2-static)
  set(PICTURE_LIBRARIES Freetype::Freetype PNG::PNG JPEG::JPEG)
  add_link_options(-static-libstdc++ -static-libgcc)
  if(KURVENJAGD_NEWER_GLIBC_SYMBOLS)  # from cmake/bullseye-sysroot.cmake
    add_library(kurvenjagd_newer_glibc_symbols OBJECT ${KURVENJAGD_NEWER_GLIBC_SYMBOLS})
    link_libraries(kurvenjagd_newer_glibc_symbols)
  endif()
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
  find_package(JPEG REQUIRED)
  set(SDL_LIBRARIES PkgConfig::SDL2)
  set(PICTURE_LIBRARIES PkgConfig::FREETYPE PkgConfig::PNG JPEG::JPEG)
endif()
