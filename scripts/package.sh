#!/usr/bin/env bash
# Builds the two downloads for players in dist/:
#   Kurvenjagd-windows-x64.zip     the game, its training program and its tools for 64-bit
#                                  Windows (cross-built)
#   Kurvenjagd-linux-x64.tar.gz    the same for 64-bit Linux (built over
#                                  static libraries: only the C library is needed)
# Each holds one folder "Kurvenjagd" with data/, fresh bundled tracks in maps/ (no best
# times) and licences/ with every third-party licence.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/install-packages.sh test
jobs="$(nproc)"
tools=(kurvenjagd-replay kurvenjagd-track kurvenjagd-trackgen kurvenjagd-editor)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
scripts/windows-build.sh
prefix="$(scripts/static-libraries.sh windows)"
scripts/linux-build.sh
linux_prefix="$(scripts/static-libraries.sh linux)"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
rm -rf dist
mkdir -p dist

lay_out() {  # folder: data/, fresh maps/, the licences and the papers both packages carry
  local folder="$1"
  mkdir -p "$folder/licences"
  cp -r build/data "$folder/data"
  build/tools/kurvenjagd-trackgen --bundle "$folder/maps" >/dev/null
  for lap in assets/author-laps/*.keys; do  # each bundled track's author lap beside it
    cp "$lap" "$folder/maps/$(basename "$lap" .keys)/author.keys"
  done
  cp assets/fonts/*LICENSE.txt "$folder/licences/"
  cp packaging/LIESMICH.txt packaging/README.txt tools/replay/example.keys "$folder/"
}

# Windows: static programs, so only system DLLs are needed.
win="$stage/windows/Kurvenjagd"
lay_out "$win"
cp build-windows/kurvenjagd.exe build-windows/kurvenjagd-training.exe "$win/"
for tool in "${tools[@]}"; do cp "build-windows/tools/$tool.exe" "$win/"; done
x86_64-w64-mingw32-strip "$win"/*.exe
cp "$prefix"/licences/* "$win/licences/"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$win/licences/mingw-w64-runtime-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$win/licences/gcc-runtime-copyright.txt"
for paper in LIESMICH.txt README.txt; do sed -i 's/$/\r/' "$win/$paper"; done  # for Notepad before Windows 10 1809
(cd "$stage/windows" && zip -qr9 "$root/dist/Kurvenjagd-windows-x64.zip" Kurvenjagd)

# Linux: programs linked statically but for the C library (checked by linux-build.sh).
lin="$stage/linux/Kurvenjagd"
lay_out "$lin"
cp build-linux/kurvenjagd build-linux/kurvenjagd-training "$lin/"
for tool in "${tools[@]}"; do cp "build-linux/tools/$tool" "$lin/"; done
strip "$lin/kurvenjagd" "$lin/kurvenjagd-training" "${tools[@]/#/$lin/}"
cp "$linux_prefix"/licences/* "$lin/licences/"
cp "/usr/share/doc/libstdc++-$(gcc -dumpversion)-dev/copyright" "$lin/licences/gcc-runtime-copyright.txt"
cp packaging/kurvenjagd.sh packaging/kurvenjagd-training.sh "$lin/"
cp packaging/kurvenjagd.desktop packaging/kurvenjagd-training.desktop "$lin/"
mkdir -p "$lin/icons"
cp build/icons/kurvenjagd-{48,128,256}.png "$lin/icons/"
(cd "$stage/linux" && tar -czf "$root/dist/Kurvenjagd-linux-x64.tar.gz" --owner=0 --group=0 Kurvenjagd)

ls -l dist
