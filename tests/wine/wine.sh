#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in the project's own Wine prefix (made on
# first use, without the Mono and Gecko installers). Exit code and output are the program's.
# Usage: wine.sh PROGRAM.exe ARGS...   or   wine.sh --stop (ends the prefixes' wineservers)
set -euo pipefail
cache="${KURVENJAGD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kurvenjagd}"
# Programs with and without a display get prefixes of their own: the first program of a
# prefix fixes its desktop's display, and one started without a display leaves none.
export WINEPREFIX="$cache/wine"
[ -n "${DISPLAY:-}" ] && WINEPREFIX="$cache/wine-x11"
[ -n "${KURVENJAGD_WINEPREFIX:-}" ] && WINEPREFIX="$KURVENJAGD_WINEPREFIX"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ "${1:-}" = "--stop" ]; then
  for prefix in "$cache/wine" "$cache/wine-x11" "${KURVENJAGD_WINEPREFIX:-}"; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  done
  exit 0
fi
mkdir -p "$(dirname "$WINEPREFIX")"
wine=wine
[ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64  # the wrapper would nag about 32-bit Wine
exec "$wine" "$@"
