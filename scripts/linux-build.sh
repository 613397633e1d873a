#!/usr/bin/env bash
# Builds the programs of the Linux download (the game, kurvenjagd-training, kurvenjagd-replay,
# kurvenjagd-track, kurvenjagd-trackgen, kurvenjagd-editor) into build-linux/ over static libraries built
# from Debian's sources, all against Debian 11's glibc 2.31, and checks that they need
# nothing from a player's system but the C library, no newer than the glibc the LIESMICH
# promises.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
max_glibc=2.31
sysroot="$("$root/scripts/bullseye-root.sh")"
prefix="$("$root/scripts/static-libraries.sh" linux)"
# Library paths and the toolchain found for an older set of libraries must not linger.
cache_file="$root/build-linux/CMakeCache.txt"
if [ -f "$cache_file" ] && ! grep -qxF "KURVENJAGD_LINUX_PREFIX:PATH=$prefix" "$cache_file"; then
  rm -rf "$cache_file" "$root/build-linux/CMakeFiles"
fi
cmake -S "$root" -B "$root/build-linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVENJAGD_WARNINGS_AS_ERRORS=ON \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/bullseye-sysroot.cmake" -DKURVENJAGD_BULLSEYE_ROOT="$sysroot" \
      -DKURVENJAGD_LINUX_PREFIX="$prefix" >/dev/null
cmake --build "$root/build-linux" -j"$(nproc)" --target kurvenjagd kurvenjagd-training kurvenjagd-replay kurvenjagd-track \
  kurvenjagd-trackgen kurvenjagd-editor
"$root/tests/linux_download/only_c_library.sh" "$max_glibc" "$root"/build-linux/kurvenjagd{,-training} \
  "$root"/build-linux/tools/kurvenjagd-{replay,track,trackgen,editor}
