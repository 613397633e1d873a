#!/usr/bin/env bash
# What the outside benchmark relies on, in the real game under Xvfb: started through the
# launcher with the present clock preloaded, the game's log holds the launcher's start
# and then its presents, later and later, among them a drawn frame (the menu).
# Usage: present_clock_test.sh GAME PRESENT_CLOCK_LIBRARY TIMED_EXEC
set -euo pipefail
game="$1"
shim="$2"
launcher="$3"
source "$(dirname "$0")/../../tests/window/common.sh"
log="$(mktemp)"
cleanup() { rm -f "$log"; }
start_display

PRESENT_CLOCK_LOG="$log" LD_PRELOAD="$shim" "$launcher" "$log" "$game" &
game_pid=$!
for _ in $(seq 300); do
  awk '$1 == "present" && $3 > 0 { drawn = 1; exit } END { exit !drawn }' "$log" && break
  sleep 0.1
done
kill $game_pid
expect_exit $game_pid "the game did not end on SIGTERM"

awk '
  NR == 1 && $1 != "exec" { print "line 1 is not the launcher'\''s start: " $0; bad = 1 }
  NR > 1 && $1 != "present" { print "line " NR " is not a present: " $0; bad = 1 }
  NR > 1 && $2 <= last { print "line " NR " is not later than the line before: " $0; bad = 1 }
  { last = $2 }
  $1 == "present" && $3 > 0 { drawn = 1 }
  END {
    if (!drawn) { print "no drawn present in " NR " lines"; bad = 1 }
    exit bad
  }' "$log"
echo "present clock test passed: $(grep -c '^present' "$log") presents"
