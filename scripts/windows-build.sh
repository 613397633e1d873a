#!/usr/bin/env bash
# Cross-builds the game, its tools and its unit tests for 64-bit Windows into
# build-windows/ (data/ and maps/ are drawn by the Windows tools under Wine).
# Usage: windows-build.sh [LINUX_BUILD], where the Linux build folder enables the test
# that compares the Windows replay runner with the Linux one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$("$root/scripts/static-libraries.sh" windows)"
linux_build=""
[ $# -gt 0 ] && linux_build="$(cd "$1" && pwd)"
# Library paths found for an older set of libraries must not linger.
cache_file="$root/build-windows/CMakeCache.txt"
if [ -f "$cache_file" ] && ! grep -qxF "KURVENJAGD_WINDOWS_PREFIX:UNINITIALIZED=$prefix" "$cache_file"; then
  rm "$cache_file"
fi
cmake -S "$root" -B "$root/build-windows" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVENJAGD_WARNINGS_AS_ERRORS=ON \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DKURVENJAGD_WINDOWS_PREFIX="$prefix" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/wine/wine.sh" -DKURVENJAGD_LINUX_BUILD="$linux_build" >/dev/null
cmake --build "$root/build-windows" -j"$(nproc)"
