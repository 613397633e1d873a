#!/usr/bin/env bash
# The Windows replay runner must play exactly like the Linux one: for each key script the
# trace, the drawing lists, the screenshots and the game folder it leaves (best times
# saved) are byte-identical. Both play the Linux build's data/ and maps/.
# Usage: replay_identity.sh LINUX_BUILD WINDOWS_BUILD RUNNER...  (RUNNER starts a .exe)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
linux_build="$1"
windows_build="$2"
runner=("${@:3}")
scripts=("$here/../../tools/replay/"*.keys "$here/long_race.keys")
# The flips whose drawing list and screenshot are compared, within each script's run.
declare -A flips=([example]="1 5 100 180" [long_race]="1 300 800 1400 2000")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {  # system, script, replay command...
  local name
  name="$(basename "$2" .keys)"
  local out="$work/$1/$name" script="$2"
  shift 2
  mkdir -p "$out/game"
  cp -r "$linux_build/data" "$linux_build/maps" "$out/game/"
  local options=(--game-dir "$out/game" --script "$script" --trace "$out/trace.csv")
  for flip in ${flips[$name]:-1 5}; do options+=(--draws "$flip:$out/draws-$flip.txt" --shot "$flip:$out/shot-$flip.png"); done
  "$@" "${options[@]}" >"$out/output.txt" 2>&1 || echo "exit $?" >>"$out/output.txt"
}

for script in "${scripts[@]}"; do
  play linux "$script" "$linux_build/tools/kurvenjagd-replay"
  play windows "$script" "${runner[@]}" "$windows_build/tools/kurvenjagd-replay.exe"
done
if grep -l "^exit" "$work"/linux/*/output.txt; then
  echo "the Linux replay failed:"
  cat "$work"/linux/*/output.txt
  exit 1
fi
if ! diff -r "$work/linux" "$work/windows"; then
  echo "the Windows replay differs from the Linux one"
  exit 1
fi
echo "replays identical: ${#scripts[@]} scripts, $(find "$work/linux" -type f | wc -l) files each"
