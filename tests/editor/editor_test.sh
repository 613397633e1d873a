#!/usr/bin/env bash
# The whole editor: a picture opened in the real window under Xvfb, the start, the three
# squares and two fences placed with the mouse (xdotool), saved with Ctrl+S into a maps
# folder (--add-to); the same gestures from a key script on the headless platform give
# the same description byte for byte; and the replay runner races the new track from the
# menu to a counted lap. Usage: editor_test.sh EDITOR REPLAY BUILD_DIR
set -euo pipefail
editor="$1"
replay="$2"
build="$3"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
source "$here/../window/common.sh"
cleanup() { rm -rf "$work"; }

# A green picture with a grey straight of road through the three squares.
convert -size 944x602 xc:'#3c7828' -fill '#5a5a5f' -draw 'rectangle 40,240 904,360' "$work/gerade.png"
mkdir -p "$work/game" "$work/headless"
cp -r "$build/data" "$work/game/"
mkdir -p "$work/game/maps"
cp -r "$build/maps/waldring" "$work/game/maps/"
printf '1\r\n39\r\nwaldring\r\nWaldring\r\n' >"$work/game/maps/maps.txt"

start_display
"$editor" "$work/gerade.png" --add-to "$work/game/maps" --name "Gerade" &
running=$!
find_window '^Kurvenjagd-Editor'
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
at() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.3; }
press() { xdotool mousedown 1; sleep 0.3; }
release() { xdotool mouseup 1; sleep 0.3; }
drag() { at "$1" "$2"; press; at "$3" "$4"; release; }
click() { at "$1" "$2"; press; release; }
drag 215 362 300 362           # the start, heading right
click 215 362                  # square 1 (Start/Ziel)
click 490 362                  # square 2
click 765 362                  # square 3
drag 120 242 920 242           # the fence above the road
drag 120 482 920 482           # and below it
if [ -n "${EDITOR_SCREENSHOT:-}" ]; then import -window "$window" "$EDITOR_SCREENSHOT"; fi
xdotool key ctrl+s
sleep 1
xdotool key Escape             # saved: it closes without asking
expect_exit $running "Escape did not close the saved editor"
wait $running

description="$work/gerade.txt"
[ -f "$description" ] || { echo "nothing saved beside the picture"; exit 1; }
head -n4 "$description" | diff - <(printf 'start 175 300 270\nsquare 100 225\nsquare 375 225\nsquare 650 225\n')
stacks="$(grep -c '^barrier ' "$description")"
[ "$stacks" -ge 40 ] || { echo "only $stacks stacks in the fences"; cat "$description"; exit 1; }
grep -q 'Gerade' "$work/game/maps/maps.txt" || { echo "the track is not in maps.txt"; exit 1; }
head -n1 "$work/game/maps/maps.txt" | grep -q '^2' || { echo "maps.txt does not count two tracks"; exit 1; }

# The same gestures from a key script, headless.
cp "$work/gerade.png" "$work/headless/"
"$editor" "$work/headless/gerade.png" --script "$here/track_by_mouse.keys"
cmp "$description" "$work/headless/gerade.txt" || { diff "$description" "$work/headless/gerade.txt" | head; exit 1; }

"$replay" --game-dir "$work/game" --script "$here/race_new_track.keys" --trace "$work/race.csv"
# Runde is column 10, Letzte_Runde column 14: the lap through squares 2 and 3 back to 1.
last="$(tail -n1 "$work/race.csv")"
laps="$(echo "$last" | cut -d, -f10)"
lap_time="$(echo "$last" | cut -d, -f14)"
[ "$laps" -ge 2 ] && [ "$lap_time" != "0" ] || { echo "no lap counted: $last"; exit 1; }
echo "editor test passed: $stacks stacks, a lap of $lap_time s on the new track"
