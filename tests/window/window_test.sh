#!/usr/bin/env bash
# The real game in a real window under Xvfb: it shows the menu, and Escape held ends it
# with exit code 0. Usage: window_test.sh GAME SCREENSHOT [RUNNER ...], where the runner
# (such as Wine) starts the game.
set -euo pipefail
game="$1"
shot="$2"
runner=("${@:3}")
source "$(dirname "$0")/common.sh"
start_display

"${runner[@]}" "$game" &
game_pid=$!
find_window
geometry="$(xdotool getwindowgeometry "$window" | grep Geometry | awk '{print $2}')"
[ "$geometry" = "1024x768" ] || { echo "window is $geometry, not 1024x768"; exit 1; }
# The first menu frame may take a while on a busy machine: look until it is there.
brightness=0
for _ in $(seq 20); do
  sleep 0.5
  import -window root "$shot"
  brightness="$(convert "$shot" -format '%[fx:mean]' info:)"
  awk -v b="$brightness" 'BEGIN { exit !(b > 0.05) }' && break
done
awk -v b="$brightness" 'BEGIN { exit !(b > 0.05) }' || { echo "the screen is black (mean $brightness)"; exit 1; }

# The menu ends while Escape is held: hold it until the game is gone.
xdotool windowfocus --sync "$window" 2>/dev/null || true
hold_escape_until_exit $game_pid "the game"
wait $game_pid
echo "window test passed: screenshot in $shot"
