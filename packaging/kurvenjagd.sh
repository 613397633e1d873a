#!/bin/sh
# Starts Kurvenjagd from this folder, also through a link to this script.
exec "$(dirname "$(readlink -f "$0")")/kurvenjagd" "$@"
