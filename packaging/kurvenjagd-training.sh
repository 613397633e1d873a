#!/bin/sh
# Starts Kurvenjagd Training from this folder, also through a link to this script, with the
# game launcher's checks of the system.
here="$(dirname "$(readlink -f "$0")")"
KURVENJAGD_PROGRAM=kurvenjagd-training exec "$here/kurvenjagd.sh" "$@"
