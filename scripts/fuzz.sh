#!/usr/bin/env bash
# Fuzzes one target for SECONDS (nice 10, one job) and merges what it finds into the
# target's corpus: new coverage as small inputs, a crash as the file libFuzzer wrote.
# Usage: scripts/fuzz.sh TARGET SECONDS [LIBFUZZER FLAGS...]   (targets: the corpus folders in
# tests/fuzz/corpus; e.g. -runs=1000000 stops earlier once that many inputs ran)
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh TARGET SECONDS}"
seconds="${2:?usage: scripts/fuzz.sh TARGET SECONDS}"
shift 2
corpus="tests/fuzz/corpus/$target"
[ -d "$corpus" ] || { echo "no target $target; targets: $(ls tests/fuzz/corpus | tr '\n' ' ')"; exit 2; }

scripts/install-packages.sh test
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
      -DCMAKE_CXX_COMPILER=clang++ -DKURVENJAGD_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target "fuzz_$target"

fuzzer="$PWD/build-sanitize/tests/fuzz/fuzz_$target"
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
status=0
# A crash leaves crash-<hash> in the corpus folder, so the corpus test fails until it is fixed.
nice -n 10 "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$corpus/" "$@" \
    "$found" "$corpus" || status=$?
nice -n 10 "$fuzzer" -merge=1 "$corpus" "$found" 2>&1 | grep -E "MERGE-OUTER: [0-9]+ new files" || true
exit "$status"
