#!/usr/bin/env bash
# Compares two folders of renderer_screens' screenshots: for each picture, how many
# pixels differ, by how much at most, and the box that holds them.
#   benchmarks/compare_screens.sh DIR_A DIR_B
set -euo pipefail
[ $# -eq 2 ] || { sed -n 3p "$0" >&2; exit 2; }
for a in "$1"/*.png; do
  b="$2/$(basename "$a")"
  differing=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
  largest=$(convert "$a" "$b" -compose difference -composite -separate -evaluate-sequence max \
    -format '%[fx:round(maxima*255)]' info:)
  if [ "$differing" = 0 ]; then
    echo "$(basename "$a"): identical"
    continue
  fi
  box=$(convert "$a" "$b" -compose difference -composite -threshold 0 -format '%@' info:)
  echo "$(basename "$a"): $differing pixels differ, by at most $largest of 255, within $box"
done
