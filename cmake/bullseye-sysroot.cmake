# Builds for Linux against the C library of a Debian 11 root (glibc 2.31, made by
# scripts/bullseye-root.sh) with the host's compiler, so that the programs run on every
# system with glibc 2.31 or newer. The compiler's own C++ runtime stays the host's (linked
# in statically); the few glibc functions it takes from newer versions are replaced by
# glibc-2.31/newer_glibc_symbols.cpp.
# Usage: -DCMAKE_TOOLCHAIN_FILE=cmake/bullseye-sysroot.cmake -DKURVENJAGD_BULLSEYE_ROOT=<root>
if(NOT IS_DIRECTORY "${KURVENJAGD_BULLSEYE_ROOT}/usr/include")
  message(FATAL_ERROR "KURVENJAGD_BULLSEYE_ROOT (${KURVENJAGD_BULLSEYE_ROOT}) is no root from scripts/bullseye-root.sh")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KURVENJAGD_BULLSEYE_ROOT)
set(CMAKE_SYSROOT "${KURVENJAGD_BULLSEYE_ROOT}")
# The start files from the root too (the compiler would take the host's), and threads and
# dlopen from libraries of their own, as glibc 2.31 still has them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-B${KURVENJAGD_BULLSEYE_ROOT}/usr/lib/x86_64-linux-gnu/ -pthread -ldl")
set(KURVENJAGD_NEWER_GLIBC_SYMBOLS "${CMAKE_CURRENT_LIST_DIR}/glibc-2.31/newer_glibc_symbols.cpp")
# Libraries and pkg-config files from the root, programs (pkg-config, nasm) from the host;
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${KURVENJAGD_BULLSEYE_ROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${KURVENJAGD_BULLSEYE_ROOT}/usr/lib/x86_64-linux-gnu/pkgconfig:${KURVENJAGD_BULLSEYE_ROOT}/usr/share/pkgconfig")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# but SDL's Wayland code from the root's wayland-scanner: the host's newer one writes calls
# (wl_proxy_marshal_flags) that the root's libwayland-client headers do not have yet.
set(WAYLAND_SCANNER "${KURVENJAGD_BULLSEYE_ROOT}/usr/bin/wayland-scanner" CACHE FILEPATH "")
