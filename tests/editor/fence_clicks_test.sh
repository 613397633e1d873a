#!/usr/bin/env bash
# Fences clicked point after point in the headless editor, along the bent upper edge of a
# road: Enter lays the first, Esc drops the second, a double click ends the third; Ctrl+S
# saves them. No stack of the first stands more than an eighth on the road, the dropped
# fence is not there, and no stack is saved twice. Usage: fence_clicks_test.sh EDITOR
set -euo pipefail
editor="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 944 x 602, shown at scale 1 with picture pixel (x, y) at window pixel (x + 40, y + 62).
# The road's upper edge runs through the points the script clicks.
edge='20,258 350,200 650,270 924,212'
convert -size 944x602 xc:'#3c7828' +antialias -fill '#5a5a5f' \
  -draw "polygon 0,258 $edge 944,212 944,420 0,420" "$work/kurve.png"
printf 'start 100 350 270\nsquare 25 275\nsquare 400 250\nsquare 760 250\n' >"$work/kurve.txt"

click() { printf 'move %d %d\npress Left\nwait 1\nrelease Left\nwait 1\n' $(($1 + 40)) $(($2 + 62)); }
{
  echo 'wait 2'
  echo 'tap 4'
  for point in $edge; do click "${point%,*}" "${point#*,}"; done
  printf 'tap Enter\nwait 1\n'
  click 100 500
  click 800 500
  printf 'tap Escape\nwait 1\n'
  click 100 560
  click 800 560
  click 800 560
  printf 'down 17\ntap S\nwait 2\nup 17\nwait 2\n'
} >"$work/fences.keys"
"$editor" "$work/kurve.png" --script "$work/fences.keys"

grep '^barrier ' "$work/kurve.txt" >"$work/stacks" || { echo "no stacks saved"; cat "$work/kurve.txt"; exit 1; }
[ -z "$(sort "$work/stacks" | uniq -d)" ] || { echo "stacks saved twice:"; sort "$work/stacks" | uniq -d; exit 1; }
# The road under each 28 x 28 stack, from the edge's points: below the edge, above y 420.
awk -v edge="$edge" '
  BEGIN { n = split(edge, point, " "); for (i = 1; i <= n; ++i) { split(point[i], p, ","); ex[i] = p[1]; ey[i] = p[2] } }
  function edge_y(x,   i) {
    if (x <= ex[1]) return ey[1]
    for (i = 2; i <= n; ++i) if (x <= ex[i]) return ey[i - 1] + (ey[i] - ey[i - 1]) * (x - ex[i - 1]) / (ex[i] - ex[i - 1])
    return ey[n]
  }
  {
    road = 0
    for (y = $3; y < $3 + 28; ++y) for (x = $2; x < $2 + 28; ++x) if (y >= edge_y(x) && y < 420) ++road
    if (8 * road > 28 * 28) { print "on the road: " $0 " (" road " pixels)"; bad = 1 }
    if ($3 < 300) ++along_edge; else if ($3 >= 480 && $3 < 520) ++dropped; else ++below
  }
  END {
    if (along_edge < 20) { print "only " along_edge " stacks along the edge"; bad = 1 }
    if (dropped > 0) { print "the fence Esc dropped was laid"; bad = 1 }
    if (below < 15) { print "only " below " stacks in the fence a double click ends"; bad = 1 }
    exit bad
  }' "$work/stacks"
echo "fence clicks test passed: $(wc -l <"$work/stacks") stacks"
