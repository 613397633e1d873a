#!/usr/bin/env bash
# kurvenjagd-training in a real window: a race started with a tap of Up starts the author
# lap's ghost, and once its lap is over the ghost waits where the author lap's last frame
# left its car. The screenshot with the ghost against one with it switched off (G) differs
# around that point, as far from the player's car as the replay runner's trace of the
# author lap puts it from the start. Usage: training_ghost_test.sh TRAINING REPLAY BUILD_DIR
set -euo pipefail
training="$1"
replay="$2"
build="$3"
work="$(mktemp -d)"
source "$(dirname "$0")/common.sh"
cleanup() { rm -rf "$work"; }
start_display

mkdir -p "$work/game" "$work/replay"
cp -r "$build/data" "$build/maps" "$work/game/"
cp -r "$build/data" "$build/maps" "$work/replay/"
cp "$training" "$work/game/"
author="$work/game/maps/waldring/author.keys"
head -n1 "$author" | grep -q '^# Autorenzeit: ' || { echo "no author time in $author"; exit 1; }
lap_seconds="$(head -n1 "$author" | awk '{print int($3) + 1}')"

# Where the author lap's car is on its last frame (the frame Runde counts the last lap),
# from where it started: the player's car, which the camera follows, stays at the start.
"$replay" --game-dir "$work/replay" --script "$author" --trace "$work/author.csv"
read -r dx dy < <(awk -F, 'NR == 2 { x0 = $3; y0 = $4 }
  NR > 2 && $10 > runde { runde = $10; x = $3; y = $4 }
  END { printf "%.0f %.0f\n", x - x0, y - y0 }' "$work/author.csv")
expected_x=$((512 + dx))
expected_y=$((384 + dy))
[ "$expected_y" -gt 110 ] && [ "$expected_y" -lt 740 ] && [ "$expected_x" -gt 20 ] && [ "$expected_x" -lt 1000 ] ||
  { echo "the author lap ends off the screen ($expected_x, $expected_y)"; exit 1; }

"$work/game/$(basename "$training")" &
game_pid=$!
find_window '^Kurvenjagd Training$'
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 2
xdotool key s       # Waldring, the first track
sleep 3
xdotool key Return  # leave the track-loaded screen
sleep 0.5
xdotool keydown Up  # starts the clock and the ghost
sleep 0.1
xdotool keyup Up
xdotool keydown Down  # a coasting car would creep on: braked to a stop it stays, a pixel from the start
sleep 0.5
xdotool keyup Down
sleep $((lap_seconds + 4))  # the ghost's lap, with room for a slow machine
import -window "$window" "$work/ghost.png"
xdotool key g       # no training lap yet: the ghost goes off
sleep 1
import -window "$window" "$work/no-ghost.png"
xdotool key Escape
sleep 1
hold_escape_until_exit $game_pid "kurvenjagd-training"
wait $game_pid

# What changed below the HUD and the ghost's label: the ghost in its ring, and nothing else.
read -r width height left top < <(convert "$work/ghost.png" "$work/no-ghost.png" -compose difference -composite \
  -crop 1024x660+0+108 +repage -threshold 8% -trim -format '%w %h %X %Y\n' info: | tr -d '+')
centre_x=$((left + width / 2))
centre_y=$((108 + top + height / 2))
echo "ghost drawn round ($centre_x, $centre_y), ${width}x$height; the author lap ends at ($expected_x, $expected_y)"
[ "$width" -ge 10 ] && [ "$width" -le 50 ] && [ "$height" -ge 10 ] && [ "$height" -le 50 ] ||
  { echo "the change is no car"; exit 1; }
[ $(((centre_x - expected_x) ** 2 + (centre_y - expected_y) ** 2)) -le 16 ] ||
  { echo "the ghost is not where the author lap ends"; exit 1; }
cp "$work/ghost.png" "$build/window-training-ghost.png"
echo "training ghost test passed: screenshot in $build/window-training-ghost.png"
