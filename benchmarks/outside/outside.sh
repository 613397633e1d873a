#!/usr/bin/env bash
# The game and the editor timed from outside, as a player meets them: the real programs
# in a real window under Xvfb, driven with xdotool's key presses, each frame timestamped
# as it is presented (libpresent_clock.so preloaded) and each start timed from just before
# the program was started (timed_exec). Each run starts the game as the launchers do (they
# only exec it) and the editor on a fresh copy of the largest track's folder; then the
# in-process benchmarks run once for comparison.
#
#   benchmarks/outside/outside.sh [BUILD_DIR] [RUNS]     (default: build 3)
#
# Needs Xvfb and xdotool (scripts/install-packages.sh test) and the build's targets
# kurvenjagd, kurvenjagd-editor, track_loading, race_pacing, present_clock and timed_exec.
# OUTSIDE_DISPLAY=NN runs Xvfb on display :NN; otherwise Xvfb picks a free one.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
runs="${2:-3}"
track=alpenschleife
race_seconds=20

shim="$build/benchmarks/libpresent_clock.so"
launcher="$build/benchmarks/timed_exec"
game="$build/kurvenjagd"
editor="$build/tools/kurvenjagd-editor"
for file in "$shim" "$launcher" "$game" "$editor" "$build/benchmarks/track_loading" "$build/benchmarks/race_pacing" \
  "$build/maps/$track/data.txt"; do
  [ -e "$file" ] || { echo "missing $file: build the targets named in $0" >&2; exit 1; }
done
# The menu starts on the first track of maps/maps.txt (two lines each after the count and
# the unlocked count, with Windows line ends); Right moves one on.
rights=$(awk -v track="$track" '{ sub(/\r$/, "") } NR > 2 && (NR - 3) % 2 == 0 && $0 == track { print (NR - 3) / 2; exit }' \
  "$build/maps/maps.txt")
[ -n "$rights" ] || { echo "$track is not in $build/maps/maps.txt" >&2; exit 1; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${OUTSIDE_DISPLAY:-}" ]; then
  Xvfb ":$OUTSIDE_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$OUTSIDE_DISPLAY"
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do [[ "$(cat "$work/display")" =~ ^[0-9]+$ ]] && break; sleep 0.1; done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
fi
for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null || { echo "Xvfb on $DISPLAY does not answer" >&2; exit 1; }

loadavg() { cut -d' ' -f1-3 /proc/loadavg; }
presents() { grep -c '^present' "$1" || true; }

# Waits until LOG holds a present whose band is drawn (not black), for at most 60 s.
wait_for_drawn_present() {
  for _ in $(seq 600); do
    awk '$1 == "present" && $3 > 0 { found = 1; exit } END { exit !found }' "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "no drawn frame in 60 s" >&2
  return 1
}

# Waits until the game shows the track-loaded screen of a load started after present
# number FROM: while it waits for a key it presents nothing, so that screen is the last
# present, 1 s ago, and the load before it left a gap of at least 50 ms (a menu frame
# comes every 16.7 ms). Prints that present's number; the loading notice is the one
# before, as the load itself presents nothing in between. Looks first after 1 s, so as
# not to take the load's time.
wait_for_loaded_screen() {
  local log="$1" from="$2" quiet=0 last=-1 count
  sleep 1
  for _ in $(seq 600); do
    sleep 0.1
    count=$(presents "$log")
    if [ "$count" != "$last" ]; then quiet=0 last=$count; else quiet=$((quiet + 1)); fi
    if [ "$quiet" -ge 10 ] && [ "$count" -gt $((from + 1)) ] &&
      awk '$1 == "present" { before = now; now = $2 } END { exit !(now - before >= 50e6) }' "$log"; then
      echo "$count"
      return 0
    fi
  done
  echo "no track-loaded screen in 60 s" >&2
  return 1
}

# Ends the program started as PID (SDL turns SIGTERM into a quit), or kills it after 10 s,
# and forgets it, so the cleanup never signals a later process given the same number.
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  local kept=() pid
  for pid in "${pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  pids=("${kept[@]}")
}

# Starts PROGRAM [ARGUMENT...] through the launcher from the repository's root, as
# play.sh does, with its presents logged to LOG; sets $started to its process id.
start() {
  local log="$1"
  shift
  (cd "$root" && exec env PRESENT_CLOCK_LOG="$log" LD_PRELOAD="$shim" \
    "$launcher" "$log" "$@" 2>>"$work/stderr") &
  started=$!
  pids+=("$started")
}

find_window() {
  local window=""
  for _ in $(seq 300); do
    window="$(xdotool search --name "$1" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window titled $1" >&2; return 1; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# Holds Up for the race, tapping Left and Right by turns, for $race_seconds and a bit.
drive() {
  xdotool keydown Up
  for _ in $(seq $((race_seconds / 2))); do
    for key in Left Right; do
      xdotool keydown "$key"
      sleep 0.25
      xdotool keyup "$key"
      sleep 0.75
    done
  done
  sleep 0.5
  xdotool keyup Up
}

# One game as a player meets it: the menu, 1 s to look, the track chosen and started
# with S, the track-loaded screen left with Up held for the race, Escape back to the menu
# and S again for a second load. Sets $first and $second to the present numbers of the
# two track-loaded screens.
play() {
  local log="$1" before
  start "$log" "$game"
  wait_for_drawn_present "$log"
  find_window '^Kurvenjagd$'
  sleep 1
  for _ in $(seq "$rights"); do
    xdotool key Right
    sleep 0.15
  done
  sleep 0.3
  before=$(presents "$log")
  xdotool key s
  first=$(wait_for_loaded_screen "$log" "$before")
  drive
  xdotool key Escape
  sleep 1
  before=$(presents "$log")
  xdotool key s
  second=$(wait_for_loaded_screen "$log" "$before")
  stop "$started"
}

# The figures of one game's LOG, in milliseconds: first present, first drawn present (the
# menu; the window's first present is the black it opens with), both loads, and the race
# after the first load for $race_seconds: intervals, frames a second, median, p99, worst.
game_figures() {
  awk -v first_loaded="$2" -v second_loaded="$3" -v span="$race_seconds" '
    $1 == "exec" { exec_at = $2 }
    $1 == "present" {
      n++
      at[n] = $2
      if (!window) window = $2
      if (!menu && $3 > 0) menu = $2
    }
    END {
      start = at[first_loaded + 1]
      for (i = first_loaded + 2; i <= n && at[i] <= start + span * 1e9; i++) {
        interval[++count] = (at[i] - at[i - 1]) / 1e6
        last = at[i]
      }
      # sort the intervals (insertion sort: some 1200 of them)
      for (i = 2; i <= count; i++) {
        value = interval[i]
        for (j = i - 1; j >= 1 && interval[j] > value; j--) interval[j + 1] = interval[j]
        interval[j + 1] = value
      }
      printf "%.1f %.1f %.1f %.1f %d %.2f %.2f %.2f %.2f\n", (window - exec_at) / 1e6, (menu - exec_at) / 1e6,
        (at[first_loaded] - at[first_loaded - 1]) / 1e6, (at[second_loaded] - at[second_loaded - 1]) / 1e6,
        count, count / ((last - start) / 1e9), interval[1 + int(0.5 * (count - 1))],
        interval[1 + int(0.99 * (count - 1))], interval[count]
    }' "$1"
}

# The editor opening a fresh copy of the track's folder (opening writes the joined
# picture and its description beside the folder). It draws a frame at 60 Hz whatever it
# does, so the track is judged to be on screen from the first frame of the screen it
# settles on: the band through the middle of the frame the same for the last 2 s.
# Leaves the presents in LOG.
open_in_editor() {
  local log="$1" copy="$work/editor-copy"
  rm -rf "$copy"
  mkdir -p "$copy/maps"
  cp -r "$build/maps/$track" "$build/maps/maps.txt" "$copy/maps/"
  start "$log" "$editor" "$copy/maps/$track"
  local settled=""
  for _ in $(seq 600); do
    sleep 0.2
    if [ "$(presents "$log")" -gt 120 ] && tail -n 120 "$log" | awk '$4 != first && NR > 1 { exit 1 } { first = $4 }'
    then
      settled=1
      break
    fi
  done
  stop "$started"
  [ -n "$settled" ] || { echo "the editor's screen did not settle in 120 s" >&2; return 1; }
}

# The figures of one editor's LOG, in milliseconds: the first present and the first of
# the screen it settled on, and how many screens it showed before that one.
editor_figures() {
  awk '
    $1 == "exec" { exec_at = $2 }
    $1 == "present" {
      if (!window) window = $2
      if ($4 != checksum) { checksum = $4; since = $2; screens++ }
    }
    END { printf "%.1f %.1f %d\n", (window - exec_at) / 1e6, (since - exec_at) / 1e6, screens - 1 }' "$1"
}

# min / median / max of the numbers on standard input
spread() {
  sort -g | awk '{ v[++n] = $1 } END {
    median = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    printf "%.1f / %.1f / %.1f", v[1], median, v[n] }'
}

median() { spread | awk -F' / ' '{ print $2 }'; }
least() { sort -g | head -n1; }

echo "Outside benchmark: $track, $runs run(s), build $build, display $DISPLAY"
echo "transparent huge pages: $(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null || echo unknown)"
echo "load average at start: $(loadavg)"
results="$work/results"
for run in $(seq "$runs"); do
  at_start="$(loadavg)"
  log="$work/game-$run.log"
  play "$log"
  read -r window menu load1 load2 count fps median p99 worst < <(game_figures "$log" "$first" "$second")
  editor_log="$work/editor-$run.log"
  open_in_editor "$editor_log"
  read -r editor_window editor_track screens < <(editor_figures "$editor_log")
  echo "$window $menu $load1 $load2 $count $fps $median $p99 $worst $editor_window $editor_track" >>"$results"
  echo
  echo "run $run; load average $at_start -> $(loadavg)"
  echo "  game: first present $window ms, first menu frame $menu ms, first race load $load1 ms, second load $load2 ms"
  echo "  race, $race_seconds s: $count intervals, $fps fps, median $median ms, p99 $p99 ms, worst $worst ms"
  echo "  editor: first present $editor_window ms, the screen it settles on $editor_track ms ($screens other screens before)"
done
sed -n 's/^Kurvenjagd: \(drawing with .*\)/renderer: \1/p' "$work/stderr" | sort -u

# The in-process benchmarks, with their headline figures.
inside_start="$(loadavg)"
"$build/benchmarks/track_loading" 3 >"$work/track_loading" 2>&1
"$build/benchmarks/race_pacing" "$race_seconds" >"$work/race_pacing" 2>&1
figure() { sed -n "s/^  $2 *\([0-9.]*\) .*/\1/p" "$1"; }

echo
echo "in-process benchmarks: load average $inside_start -> $(loadavg)"
echo "load average at end: $(loadavg)"
results_column() { awk -v field="$1" '{ print $field }' "$results"; }
echo
echo "milliseconds, min / median / max of $runs run(s):"
printf '  %-28s %s\n' "first present" "$(results_column 1 | spread)" "first menu frame" "$(results_column 2 | spread)" \
  "first race load" "$(results_column 3 | spread)" "second race load" "$(results_column 4 | spread)" \
  "race frames a second" "$(results_column 6 | spread)" "race median" "$(results_column 7 | spread)" \
  "race p99" "$(results_column 8 | spread)" "race worst" "$(results_column 9 | spread)" \
  "editor: first present" "$(results_column 10 | spread)" "editor: settled screen" "$(results_column 11 | spread)"
loading="$work/track_loading"
decode=$(figure "$loading" "plain libjpeg decode, one thread")
inside_p99=$(sed -n 's/.* p99 \([0-9.]*\) ms.*/\1/p' "$work/race_pacing")
echo "  beside the in-process benchmarks (track_loading's best of 3 rounds, window cold and warm, and"
echo "  race_pacing's $race_seconds s on Waldring), and the ratios of the outside median and best to them:"
printf '    %-20s %8s %8s %11s %8s %8s\n' "" median best in-process median/ best/
compare() {
  awk -v what="$1" -v median="$(results_column "$2" | median)" -v best="$(results_column "$2" | least)" -v in_="$3" \
    'BEGIN { printf "    %-20s %8.1f %8.1f %11.1f %8.2f %8.2f\n", what, median, best, in_,
             (in_ > 0 ? median / in_ : 0), (in_ > 0 ? best / in_ : 0) }'
}
compare "first menu frame" 2 "$(figure "$loading" "first menu frame, window")"
compare "first race load" 3 "$(figure "$loading" "game load, window, cold")"
compare "second race load" 4 "$(figure "$loading" "game load, window, warm")"
compare "race p99" 8 "$inside_p99"
awk -v load="$(results_column 3 | median)" -v decode="$decode" 'BEGIN {
  printf "  first race load / plain libjpeg decode (%.1f ms, one thread): %.2f (goal <= 1.2)\n", decode, (decode > 0 ? load / decode : 0) }'
