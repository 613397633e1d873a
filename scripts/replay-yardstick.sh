#!/usr/bin/env bash
# Records what a build does for fixed inputs, so a change that must not alter behaviour
# can be checked byte for byte: the pictures and bundled tracks the tools make, a track
# cut by the track kit, and headless races (traces, drawing lists, screenshots, the saved
# best times and the kit's view of them).
#
#   scripts/replay-yardstick.sh BUILD_DIR OUT_DIR             record into OUT_DIR
#   scripts/replay-yardstick.sh BUILD_DIR OUT_DIR BASE_DIR    record, then compare with BASE_DIR
#
# BUILD_DIR needs kurvenjagd-replay, -art, -trackgen and -track built. Prints
# "identical" and exits 0 when OUT_DIR matches BASE_DIR, else lists the differences.
set -euo pipefail
trap 'echo "replay-yardstick: failed at line $LINENO" >&2' ERR
[ $# -eq 2 ] || [ $# -eq 3 ] || { sed -n '7,8p' "$0" >&2; exit 2; }
build="$(realpath "$1")"
out="$(realpath -m "$2")"
base="${3:+$(realpath "$3")}"
here="$(cd "$(dirname "$0")/.." && pwd)"

rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Every file of a folder with its checksum, in a stable order.
checksums() { (cd "$1" && find . -type f ! -name .bundled -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }

# Fresh tools output: the game's pictures and the bundled tracks.
mkdir -p "$work/game/data"
"$build/tools/kurvenjagd-art" "$work/game/data" >"$out/art.out" 2>&1
cp "$build/data/"*.ttf "$work/game/data/"
"$build/tools/kurvenjagd-trackgen" --bundle "$work/game/maps" >"$out/trackgen.out" 2>&1
checksums "$work/game/data" >"$out/data.sha256"
checksums "$work/game/maps" >"$out/maps.sha256"

# A track cut by the kit from the menu background, added to a copy of the bundle.
cat >"$work/kurs.txt" <<'EOF'
start 175 475 270
square 100 400
square 500 50
square 800 500
barrier 600 20
barrier 20 600
barrier 333 333
filler-colour 50 120 40
EOF
cp -r "$work/game/maps" "$work/kit-maps"
"$build/tools/kurvenjagd-track" build "$work/game/data/bg.jpg" "$work/kurs.txt" "$work/kurs" \
  --add-to "$work/kit-maps" --name "Hintergrund" >"$out/kit-build.out" 2>&1 || echo "exit $?" >>"$out/kit-build.out"
checksums "$work/kit-maps" >"$out/kit-maps.sha256"

# Races: the README's example, and on every bundled track a long drive with steering,
# braking, reversing and the barriers, raced twice.
race_script() {  # $1: how many times to press Right in the menu first
  for ((i = 0; i < $1; ++i)); do printf 'tap Right\nwait 3\n'; done
  for lap in 1 2; do
    cat <<'EOF'
tap S
wait 2
tap Enter
down Up
wait 240
down Left
wait 25
up Left
wait 60
down Right
wait 40
down Down
wait 15
up Down
up Right
wait 120
down Left
down Right
wait 20
up Left
up Right
up Up
wait 40
down R
wait 90
up R
down Up
down Left
wait 300
up Left
down Right
wait 200
up Right
wait 400
up Up
wait 30
tap Escape
wait 5
EOF
  done
  printf 'tap Escape\nwait 2\n'
}

run_race() {  # $1: name, $2: script file, $3: a track to list alone in the menu (optional)
  local dir="$out/$1" game="$work/race-$1"
  mkdir -p "$dir"
  cp -r "$work/game" "$game"
  [ -z "${3:-}" ] || printf '1\r\n39\r\n%s\r\n%s\r\n' "$3" "$3" >"$game/maps/maps.txt"
  local args=(--game-dir "$game" --script "$2" --trace "$dir/trace.csv" --max-flips 20000)
  for flip in 1 3 4 5 120 400 900 1500 2100 2400; do args+=(--draws "$flip:$dir/draws-$flip.txt"); done
  for flip in 4 300 1200 2300; do args+=(--shot "$flip:$dir/shot-$flip.png"); done
  local status=0
  "$build/tools/kurvenjagd-replay" "${args[@]}" >"$dir/replay.out" 2>&1 || status=$?
  echo "exit $status" >>"$dir/replay.out"
  checksums "$game/maps" >"$dir/maps-after.sha256"
  "$build/tools/kurvenjagd-track" times "$game/maps" >"$dir/times.out" 2>&1 || echo "exit $?" >>"$dir/times.out"
  "$build/tools/kurvenjagd-track" check "$game/maps" >"$dir/check.out" 2>&1 || echo "exit $?" >>"$dir/check.out"
  # The next game shows the saved best time.
  "$build/tools/kurvenjagd-replay" --game-dir "$game" --script "$here/tools/replay/example.keys" \
    --draws "3:$dir/next-game-draws-3.txt" >>"$dir/replay.out" 2>&1 || echo "exit $?" >>"$dir/replay.out"
}

run_race example "$here/tools/replay/example.keys"
for track in 0 1 2; do
  race_script "$track" >"$work/track$track.keys"
  run_race "track$track" "$work/track$track.keys"
done
# Real laps, each bundled track's author lap (replay.author_laps keeps them finishing their
# laps as the tracks change): best times are saved.
for track in waldring alpenschleife hafenkurs; do
  run_race "laps-$track" "$here/assets/author-laps/$track.keys" "$track"
done

# Paths of the temporary and output folders must not count as differences.
grep -rl --null -e "$work" -e "$out" "$out" | xargs -0 -r sed -i -e "s|$work|WORK|g" -e "s|$out|OUT|g"

if [ -n "$base" ]; then
  if diff -r "$base" "$out"; then
    echo "identical"
  else
    exit 1
  fi
fi
