#!/usr/bin/env bash
# A bundled track folder opened in the headless editor and saved at once, while its joined
# picture is still being written beside it: the save waits for the picture, so the folder
# is rebuilt as the kit builds it from the picture and the description left beside it, and
# no temporary file is left. Usage: opened_folder_test.sh EDITOR KIT BUILD_DIR
set -euo pipefail
editor="$1"
kit="$2"
build="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/maps"
cp -r "$build/maps/waldring" "$work/maps/"
printf 'wait 1\ndown 17\ntap S\nwait 1\nup 17\nwait 1\ntap Escape\nwait 1\n' >"$work/save.keys"
"$editor" "$work/maps/waldring" --script "$work/save.keys"

for file in waldring.png waldring.txt; do
  [ -f "$work/maps/$file" ] || { echo "no $file beside the folder"; ls -la "$work/maps"; exit 1; }
done
leftovers="$(find "$work/maps" -name '*.tmp*')"
[ -z "$leftovers" ] || { echo "temporary files left: $leftovers"; exit 1; }
"$kit" build "$work/maps/waldring.png" "$work/maps/waldring.txt" "$work/by-kit" >/dev/null
tiles=0
for tile in "$work/by-kit"/map2-*.jpg; do
  cmp -s "$tile" "$work/maps/waldring/${tile##*/}" || { echo "the save did not build ${tile##*/} from the picture"; exit 1; }
  tiles=$((tiles + 1))
done
echo "opened folder test passed: $tiles tiles built from the joined picture"
