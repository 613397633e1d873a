#!/usr/bin/env bash
# The start script tells the player in German what keeps the game from starting on this
# system, with the command that installs a missing library, and otherwise starts the game;
# the training program's start script goes through the same checks to its own program.
# Each case runs it in a made-up system: beside the game folder, whose game only says that
# it started, PATH holds only stand-ins for getconf, ldconfig and a package manager and the
# few tools the script uses.
# Usage: launcher_test.sh LAUNCHER
set -uo pipefail
launcher="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Kurvenjagd" "$work/tools"
cp "$launcher" "$work/Kurvenjagd/kurvenjagd.sh"
cp "$(dirname "$launcher")/kurvenjagd-training.sh" "$work/Kurvenjagd/"
printf '#!/bin/sh\necho "game started"\n' >"$work/Kurvenjagd/kurvenjagd"
printf '#!/bin/sh\necho "training started"\n' >"$work/Kurvenjagd/kurvenjagd-training"
chmod +x "$work/Kurvenjagd/"*
for tool in dirname readlink tr; do ln -s "$(command -v "$tool")" "$work/tools/$tool"; done

wayland="libwayland-client.so.0 libwayland-cursor.so.0 libwayland-egl.so.1 libxkbcommon.so.0"
# getconf's answer | libraries the loader knows | package manager | WAYLAND_DISPLAY | what the player reads
# [| the launcher, when not the game's]
cases=(
  "glibc 2.28|libX11.so.6 libXext.so.6|apt-get||braucht die C-Bibliothek glibc 2.31 oder neuer .*dieses System hat glibc 2.28"
  "glibc 2.30|libX11.so.6 libXext.so.6|apt-get||dieses System hat glibc 2.30"
  "glibc 2.31|libX11.so.6 libXext.so.6|apt-get||^game started$"
  "glibc 2.4|libX11.so.6 libXext.so.6|apt-get||dieses System hat glibc 2.4\."
  "glibc 2.36|libXext.so.6|apt-get||es fehlen die Bibliotheken libX11.so.6\. Installieren mit: sudo apt install libx11-6$"
  "glibc 2.34||dnf||libX11.so.6 libXext.so.6\. Installieren mit: sudo dnf install libX11 libXext$"
  "glibc 2.39|libX11.so.6|pacman||libXext.so.6\. Installieren mit: sudo pacman -S libxext$"
  "glibc 2.36|||| Bitte die Pakete der Distribution installieren"
  "glibc 2.36|gone:libX11.so.6 libXext.so.6|apt-get||libX11.so.6\. Installieren mit: sudo apt install libx11-6$"
  "glibc 2.36|$wayland|apt-get|wayland-0|^game started$"
  "glibc 2.36|${wayland% *}|apt-get|wayland-0|fehlen die Bibliotheken libX11.so.6 libXext.so.6"
  "|libX11.so.6 libXext.so.6|apt-get||^game started$"  # no glibc here, or no getconf: let it try
  "glibc 2.31|libX11.so.6 libXext.so.6|apt-get||^training started$|kurvenjagd-training.sh"
  "glibc 2.28|libX11.so.6 libXext.so.6|apt-get||dieses System hat glibc 2.28|kurvenjagd-training.sh"
)
failed=0
for case in "${cases[@]}"; do
  IFS='|' read -r glibc libraries manager wayland_display expected start <<<"$case"
  fake="$work/fake"
  rm -rf "$fake"
  mkdir "$fake"
  if [ -n "$glibc" ]; then
    printf '#!/bin/sh\necho "%s"\n' "$glibc" >"$fake/getconf"
  else
    printf '#!/bin/sh\nexit 1\n' >"$fake/getconf"
  fi
  # The loader's cache names each library; one marked "gone" is a file removed (or hidden)
  # since the cache was made.
  mkdir "$fake/lib"
  {
    echo '#!/bin/sh'
    for library in $libraries; do
      [ "${library#gone:}" = "$library" ] && : >"$fake/lib/$library"
      echo "echo '	${library#gone:} (libc6,x86-64) => $fake/lib/${library#gone:}'"
    done
  } >"$fake/ldconfig"
  [ -n "$manager" ] && printf '#!/bin/sh\n' >"$fake/$manager"
  chmod +x "$fake/getconf" "$fake/ldconfig" ${manager:+"$fake/$manager"}
  output="$(env -i HOME="$work" DISPLAY=:0 ${wayland_display:+WAYLAND_DISPLAY=$wayland_display} \
            PATH="$fake:$work/tools" "$work/Kurvenjagd/${start:-kurvenjagd.sh}" 2>&1)"
  status=$?
  if ! grep -qE -- "$expected" <<<"$output"; then
    echo "case '$case': expected /$expected/, got (exit $status):"
    echo "$output"
    failed=1
  elif [[ $expected != *" started"* ]] && { [ "$status" -ne 1 ] || grep -q " started" <<<"$output"; }; then
    echo "case '$case': the game started or the script exited with $status instead of 1: $output"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "launcher test passed"
exit "$failed"
