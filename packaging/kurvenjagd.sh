#!/bin/sh
# Starts Kurvenjagd from this folder. When a library is missing, says which Debian
# packages bring it.
here="$(dirname "$(readlink -f "$0")")"
if ldd "$here/kurvenjagd" | grep -q "not found"; then
  echo "Kurvenjagd braucht diese Bibliotheken: sudo apt install @PACKAGES@" >&2
  exit 1
fi
exec "$here/kurvenjagd" "$@"
