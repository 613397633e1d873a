#!/usr/bin/env bash
# The Linux download's programs run on Debian 11 (glibc 2.31), the oldest system the
# LIESMICH names: inside a Debian 11 root they make the bundled tracks, list them with their
# times, replay example.keys, and report a missing folder with a message rather than an
# abort (a thrown exception must find its way back up there too). Needs root (chroot).
# Usage: runs_on_debian_11.sh DEBIAN_11_ROOT LINUX_BUILD DATA_FOLDER
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 DEBIAN_11_ROOT LINUX_BUILD DATA_FOLDER" >&2; exit 2; }
sysroot="$1"
build="$2"
data="$3"
source="$(cd "$(dirname "$0")/../.." && pwd)"
game="$(mktemp -d "$sysroot/tmp/kurvenjagd.XXXXXX")"
trap 'rm -rf --one-file-system "$game"' EXIT
cp "$build/tools/kurvenjagd-replay" "$build/tools/kurvenjagd-track" "$build/tools/kurvenjagd-trackgen" "$game/"
cp -r "$data" "$game/data"
cp "$source/tools/replay/example.keys" "$game/"
inside="/tmp/$(basename "$game")"

run() {  # command line inside the root, in the game's folder; its own /proc, gone afterwards
  unshare --mount --fork sh -c 'mount -t proc proc "$1/proc" && chroot "$1" sh -c "cd $2 && $3"' \
    - "$sysroot" "$inside" "$*"
}
failed=0
for command in "./kurvenjagd-trackgen --bundle maps" "./kurvenjagd-track times maps" \
               "./kurvenjagd-replay --game-dir . --script example.keys"; do
  if ! output="$(run "$command" 2>&1)"; then
    echo "on Debian 11, $command fails:"
    echo "$output"
    failed=1
  fi
done
status=0
output="$(run ./kurvenjagd-track times no-such-maps 2>&1)" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "no-such-maps" <<<"$output"; then
  echo "on Debian 11, a missing folder gives exit $status, not 1 with a message naming it:"
  echo "$output"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "the programs run on Debian 11"
exit "$failed"
