#!/usr/bin/env bash
# Started without any display, the game stops at once: exit code 1 and a message that
# says so on standard error, in German with the technical detail after. Usage: no_display_test.sh GAME
set -uo pipefail
game="$1"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" 2>"$err"
status=$?
[ "$status" -eq 1 ] || { echo "exit code $status, expected 1"; cat "$err"; exit 1; }
grep -q "Kurvenjagd: Das Spiel kann kein Fenster öffnen.* Genauer: .*no display" "$err" || { echo "no message about the display:"; cat "$err"; exit 1; }
echo "no-display test passed"
