#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once with g++ (including the
# real window under Xvfb), the Linux download's programs over static libraries (they must
# need only the C library), once cross-built for Windows under Wine (unit tests, the real
# window, and replays byte-identical to the g++ build's), once with clang and the address
# and undefined-behaviour sanitizers (unit and headless whole-game tests). The code must
# keep the layout of .clang-format.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh test
jobs="$(nproc)"

find src tools tests benchmarks cmake -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVENJAGD_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
scripts/linux-build.sh  # the Linux download's programs, and the check that they need only the C library

trap 'tests/wine/wine.sh --stop' EXIT
scripts/windows-build.sh build
(cd build-windows && ctest --output-on-failure -j"$jobs")
tests/wine/wine.sh --stop

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
      -DCMAKE_CXX_COMPILER=clang++ -DKURVENJAGD_SANITIZE=ON -DKURVENJAGD_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs" -LE window)
