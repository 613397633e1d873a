#!/usr/bin/env bash
# A race driven in the real window with `kurvenjagd-replay --record` (keys sent by
# xdotool, in real time) replays headless from the recorded script to a byte-identical
# trace and the same saved track files. Usage: record_test.sh REPLAY BUILD_DIR
set -euo pipefail
replay="$1"
build="$2"
work="$(mktemp -d)"
source "$(dirname "$0")/common.sh"
cleanup() { rm -rf "$work"; }
start_display

for run in window headless; do
  mkdir -p "$work/$run"
  cp -r "$build/data" "$build/maps" "$work/$run/"
done
"$replay" --game-dir "$work/window" --record "$work/race.keys" --trace "$work/window.csv" &
recorder=$!
find_window
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
xdotool key s       # the first track
sleep 3
xdotool key Return  # leave the track-loaded screen
sleep 0.3
xdotool keydown Up
sleep 2
xdotool keydown Left
sleep 0.4
xdotool keyup Left
xdotool keydown Right
sleep 0.3
xdotool keyup Right
sleep 0.5
xdotool keyup Up
xdotool keydown Down
sleep 0.3
xdotool keyup Down
xdotool key Escape  # back to the menu
sleep 1
hold_escape_until_exit $recorder "the recording"  # held: the menu ends the game
wait $recorder

for step in "down Up" "down Left" "up Right" "down Escape"; do
  grep -qx "$step" "$work/race.keys" || { echo "no '$step' in the recorded keys:"; cat "$work/race.keys"; exit 1; }
done
"$replay" --game-dir "$work/headless" --script "$work/race.keys" --trace "$work/headless.csv"
# On a busy machine the window may show few frames a second; each is a race frame all the same.
rows="$(wc -l <"$work/window.csv")"
[ "$rows" -gt 20 ] || { echo "only $rows trace rows: the race was not recorded"; exit 1; }
cmp "$work/window.csv" "$work/headless.csv" || { diff "$work/window.csv" "$work/headless.csv" | head; exit 1; }
diff -r "$work/window/maps" "$work/headless/maps"
echo "record test passed: $rows identical trace rows"
