#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once with g++ (including the
# real window under Xvfb), the Linux download's programs over static libraries (they must
# need only glibc 2.31 and run inside a Debian 11 root), once cross-built for Windows
# under Wine (unit tests, the real window, and replays byte-identical to the g++ build's),
# once with clang and the address and undefined-behaviour sanitizers (unit and headless
# whole-game tests). The code must keep the layout of .clang-format.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh test
jobs="$(nproc)"
# The Debian 11 root the Linux download is built against and tried in: made (once, it
# downloads for minutes) while the g++ build runs.
scripts/bullseye-root.sh >/dev/null &
bullseye_root_job=$!

find src tools tests benchmarks cmake -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVENJAGD_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
wait "$bullseye_root_job"
scripts/linux-build.sh  # the Linux download's programs, and the check that they need only glibc 2.31
tests/linux_download/runs_on_debian_11.sh "$(scripts/bullseye-root.sh)" build-linux build/data

trap 'tests/wine/wine.sh --stop' EXIT
scripts/windows-build.sh build
(cd build-windows && ctest --output-on-failure -j"$jobs")
tests/wine/wine.sh --stop

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
      -DCMAKE_CXX_COMPILER=clang++ -DKURVENJAGD_SANITIZE=ON -DKURVENJAGD_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs" -LE window)
