#!/usr/bin/env bash
# SIGTERM in the middle of a race: the game saves the track's best-time line and ends
# with exit code 0. Runs a copy of the game folder, since the save-back writes there.
# SIGTERM to the headless editor: it ends, and its test drive's temporary folder is gone.
# Usage: terminate_test.sh GAME BUILD_DIR EDITOR
set -euo pipefail
build="$2"
editor="$3"
work="$(mktemp -d)"
source "$(dirname "$0")/common.sh"
cleanup() { rm -rf "$work"; }
start_display

cp "$1" "$work/kurvenjagd"
cp -r "$build/data" "$build/maps" "$work/"
track="$(sed -n 3p "$work/maps/maps.txt" | tr -d '\r')"
data="$work/maps/$track/data.txt"
sed -i 's/\r$//' "$data"  # LF line ends: the save-back writes CR LF, so it shows

"$work/kurvenjagd" &
game=$!
find_window
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
xdotool key s       # start the first track
sleep 3
xdotool key Return  # leave the track-loaded screen: the race runs
sleep 1
kill -TERM $game
status=0
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then
  kill -KILL $game
  echo "SIGTERM did not end the game"
  exit 1
fi
wait $game || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status, expected 0"; exit 1; }
grep -q $'\r' "$data" || { echo "the best-time line was not saved back"; exit 1; }

mkdir "$work/tmp"
convert -size 600x400 xc:'#3c7828' "$work/gerade.png"
printf 'wait 100000000\n' >"$work/forever.keys"
TMPDIR="$work/tmp" "$editor" "$work/gerade.png" --script "$work/forever.keys" &
headless=$!
for _ in $(seq 100); do [ -n "$(ls "$work/tmp")" ] && break; sleep 0.1; done
[ -n "$(ls "$work/tmp")" ] || { echo "the headless editor made no temporary folder"; exit 1; }
sleep 1  # into its loop
kill -TERM $headless
expect_exit $headless "SIGTERM did not end the headless editor"
wait $headless || true
[ -z "$(ls "$work/tmp")" ] || { echo "the headless editor left behind:"; ls -R "$work/tmp"; exit 1; }
echo "terminate test passed"
