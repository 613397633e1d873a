#!/usr/bin/env bash
# Installs what is missing, builds the game with its data/ and maps/, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)"
# As the Linux download's kurvenjagd.sh: the pictures on a heap of huge pages, where the
# system lets programs choose, so the first track's pictures cost fewer page faults.
export GLIBC_TUNABLES="glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=4194304${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
exec build/kurvenjagd
