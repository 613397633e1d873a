#!/usr/bin/env bash
# Every bundled track's author lap, replayed, must give exactly the par written at its
# top: Beste_Zeit at the end of the trace, in the trace's own digits.
# Usage: author_laps.sh BUILD REPLAY...  (REPLAY...: the command that runs kurvenjagd-replay)
set -euo pipefail
build="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
count=0
for keys in "$build"/maps/*/author.keys; do
  [ -e "$keys" ] || break
  track="$(basename "$(dirname "$keys")")"
  recorded="$(sed -n 's/^# kurvenjagd-track par: Beste_Zeit \([^ ]*\) .*/\1/p' "$keys")"
  # The replay saves best times, so it plays a copy of the game folder.
  rm -rf "$work/game"
  mkdir -p "$work/game"
  cp -r "$build/data" "$build/maps" "$work/game/"
  if ! "$@" --game-dir "$work/game" --script "$keys" --trace "$work/trace.csv" >"$work/output.txt" 2>&1; then
    cat "$work/output.txt"
    echo "$track: the author lap did not replay"
    exit 1
  fi
  replayed="$(tail -n 1 "$work/trace.csv" | cut -d, -f15 | tr -d '\r')"
  if [ -z "$recorded" ] || [ "$replayed" != "$recorded" ]; then
    echo "$track: the author lap gives Beste_Zeit $replayed, its par is ${recorded:-not written in $keys}"
    exit 1
  fi
  echo "$track: $replayed"
  count=$((count + 1))
done
if [ "$count" -eq 0 ]; then
  echo "no author lap in $build/maps"
  exit 1
fi
echo "author laps: $count replayed, each exactly its par"
