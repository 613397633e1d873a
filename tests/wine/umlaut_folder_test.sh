#!/usr/bin/env bash
# The Windows programs in a game folder whose path holds a space and "ü", given full
# Windows paths as a player's shortcut would: the track kit builds and adds a track, the
# editor (headless, from a key script) saves and adds another, and times lists both.
# Windows hands such paths over as UTF-16 and must get them back so, whatever its code page.
# Usage: umlaut_folder_test.sh WINDOWS_BUILD TRACK_KIT_EXE EDITOR_EXE RUNNER...  (RUNNER starts a .exe)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
runner=("${@:4}")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8  # Wine reads the folder's name as UTF-8
game="$work/Spiele Jürgen/Kurvenjagd"
mkdir -p "$game"
cp -r "$build/data" "$build/maps" "$2" "$3" "$game/"
win="Z:${game//\//\\}"
cd "$work"  # every path goes over the command line whole

fail() {
  echo "$1"
  [ -f out.txt ] && cat out.txt
  exit 1
}
listed() { grep -qxF "$1"$'\r' "$game/maps/maps.txt" || fail "maps.txt does not list $1"; }

convert -size 400x400 xc:'#3c8232' "$game/kurs4.png"
printf 'start 75 75 270\nsquare 0 0\nsquare 250 0\nsquare 250 250\n' >"$game/kurs4.txt"
"${runner[@]}" "$game/kurvenjagd-track.exe" build "$win\\kurs4.png" "$win\\kurs4.txt" "$win\\kurs4" \
  --add-to "$win\\maps" --name "Kurs Vier" >out.txt 2>&1 || fail "kurvenjagd-track build failed:"
[ -s "$game/maps/kurs4/data.txt" ] || fail "build did not add kurs4 to maps/"
listed kurs4

convert -size 944x602 xc:'#3c7828' -fill '#5a5a5f' -draw 'rectangle 40,240 904,360' "$game/meinkurs.png"
"${runner[@]}" "$game/kurvenjagd-editor.exe" "$win\\meinkurs.png" --add-to "$win\\maps" --name "Mein Kurs" \
  --script "$here/../editor/track_by_mouse.keys" >out.txt 2>&1 || fail "the editor failed:"
[ -s "$game/meinkurs.txt" ] || fail "the editor saved no description"
[ -s "$game/maps/meinkurs/data.txt" ] || fail "the editor did not add meinkurs to maps/"
listed meinkurs

"${runner[@]}" "$game/kurvenjagd-track.exe" times "$win\\maps" >out.txt 2>&1 || fail "kurvenjagd-track times failed:"
for name in "Kurs Vier" "Mein Kurs"; do grep -qF "$name" out.txt || fail "times does not list $name:"; done
echo "umlaut folder test passed"
