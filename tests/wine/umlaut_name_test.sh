#!/usr/bin/env bash
# The Windows track kit takes a display name with umlauts as typed, although Windows
# would hand the program its arguments in the ANSI code page, and prints it back as
# UTF-8. Usage: umlaut_name_test.sh KURVENJAGD_TRACK_EXE RUNNER...
set -euo pipefail
kit="$1"
runner=("${@:2}")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir maps
printf '0\r\n38\r\n' >maps/maps.txt
convert -size 400x400 xc:'#3c8232' kurs.png
printf 'start 75 75 270\nsquare 0 0\nsquare 250 0\nsquare 250 250\n' >kurs.txt

LC_ALL=C.UTF-8 "${runner[@]}" "$kit" build kurs.png kurs.txt kurs --add-to maps --name "Über Stock" >out.txt
grep -qF 'as "Über Stock", track 1 of the menu' out.txt || { echo "output:"; cat out.txt; exit 1; }
[ "$(sed -n 4p maps/maps.txt)" = $'\xdcber Stock\r' ] || { echo "maps.txt:"; od -c maps/maps.txt; exit 1; }
echo "umlaut name test passed"
