#!/usr/bin/env bash
# Remakes the README's full-size screenshots in docs/ with the replay runner, from a
# fresh copy of the build's data/ and maps/, reduced to 256 colours to keep them small:
# the game's menu and race, and a training lap with its ghost, split and lap table.
# Usage: readme-screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$build/data" "$build/maps" "$work/"
"$build/tools/kurvenjagd-replay" --game-dir "$work" --script "$root/docs/screenshots.keys" \
    --shot 20:"$work/menu.png" --shot 160:"$work/race.png"
"$build/tools/kurvenjagd-replay" --game-dir "$work" --script "$root/docs/training.keys" --training \
    --shot 920:"$work/training.png"
for shot in menu race training; do convert "$work/$shot.png" -colors 256 "PNG8:$root/docs/$shot.png"; done
ls -l "$root/docs/menu.png" "$root/docs/race.png" "$root/docs/training.png"
