#!/usr/bin/env bash
# The headless editor against a stranger's far numbers, for the sanitizer build: a
# description with a square or a start far past any picture is refused, naming its file
# and line; one with everything as far out as a description may put it, on a 4000 x 3000
# picture zoomed in as far as the wheel goes, out again, with a fence dragged to a pointer
# two billion pixels away and the view dragged as far, runs its script to the end without
# a sanitizer's report, in bounded time and memory, and saves a description that reads
# back, its fence cut at the stacks a track holds. Usage: far_edits_test.sh EDITOR
set -euo pipefail
editor="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
kMostBarriers=993
kLargestRssKb=$((600 * 1024))  # the whole picture stretched at zoom 8 took 3 GB a frame

convert -size 4000x3000 xc:'#3c7828' -fill '#5a5a5f' -draw 'rectangle 100,1400 3900,1600' "$work/weit.png"
printf 'wait 1\n' >"$work/open.keys"

# Runs the editor on weit.png with script $1 under a time limit, its peak memory measured;
# fails on any sanitizer report. Sets $status and $said (standard error).
run() {
  status=0
  timeout 300 /usr/bin/time -f '%M' -o "$work/rss" "$editor" "$work/weit.png" --script "$1" 2>"$work/err" || status=$?
  said="$(cat "$work/err")"
  if grep -qE 'Sanitizer|runtime error' "$work/err"; then
    echo "a sanitizer report:"
    head -n 30 "$work/err"
    exit 1
  fi
  [ "$status" -ne 124 ] || { echo "the editor ran past 300 s"; exit 1; }
  local rss
  rss="$(tail -n1 "$work/rss")"
  [ "$rss" -le "$kLargestRssKb" ] || { echo "the editor took $((rss / 1024)) MB"; exit 1; }
}

# Numbers no picture reaches, which the game's int arithmetic cannot take, are refused.
refused=(
  "2|start 100 100 270\nsquare 2147483500 225\nsquare 0 0\nsquare 500 0\n"
  "1|start 3000000000 100 270\nsquare 0 0\nsquare 500 0\nsquare 1000 0\n"
  "5|start 100 100 270\nsquare 0 0\nsquare 500 0\nsquare 1000 0\nbarrier 0 -1000001\n"
)
for case in "${refused[@]}"; do
  printf "${case#*|}" >"$work/weit.txt"
  run "$work/open.keys"
  [ "$status" -eq 1 ] && grep -q "weit.txt: line ${case%%|*}: .*farther than 1000000 pixels" <<<"$said" || {
    echo "not refused as it should be (exit $status): ${case#*|}"
    echo "$said"
    exit 1
  }
done

# Everything at the farthest a description may put it, the picture in the middle, and
# stacks on the picture up to 13 short of a full track.
cat >"$work/weit.txt" <<'EOF'
start 1000000 -1000000 359.99
square -1000000 -1000000
square 0 1000000
square 1000000 1000000
barrier -1000000 1000000
barrier 1000000 -1000000
EOF
for n in $(seq 0 977); do echo "barrier $((100 + n % 70 * 50)) $((100 + n / 70 * 50))"; done >>"$work/weit.txt"
cat >"$work/far.keys" <<'EOF'
wait 2
# every wheel click there is, twice: in as far as the editor zooms, then out
move 512 384
wheel 2147483647
wheel 2147483647
wait 3
wheel -2147483647
wheel -2147483647
wait 3
# a fence from the picture's middle to a pointer two billion pixels away
tap 4
press Left
wait 2
move 2000000000 2000000000
wait 3
release Left
wait 2
# the view dragged as far, and zoomed in out there
press Right
wait 2
move -2000000000 -2000000000
wait 2
release Right
wheel 2147483647
wait 3
move 2000000000 -2000000000
wait 3
down 17
tap S
wait 2
up 17
wait 2
EOF
run "$work/far.keys"
[ "$status" -eq 0 ] || { echo "the editor failed (exit $status): $said"; exit 1; }
stacks="$(grep -c '^barrier ' "$work/weit.txt")"
[ "$stacks" -eq "$kMostBarriers" ] || { echo "$stacks stacks saved, not $kMostBarriers"; cat "$work/weit.txt"; exit 1; }
awk '{ for (i = 2; i <= NF; ++i) if ($i + 0 > 1000000 || $i + 0 < -1000000) { print "far: " $0; bad = 1 } }
     END { exit bad }' "$work/weit.txt"
run "$work/open.keys"  # what it saved opens again
[ "$status" -eq 0 ] || { echo "the saved description does not open again: $said"; exit 1; }
echo "far edits test passed: peak $(($(tail -n1 "$work/rss") / 1024)) MB"
