#!/usr/bin/env bash
# Every Windows program players get carries the game's icon, version information naming
# the product, its version and what the program is, and the manifest with UTF-8 as its
# code page. Usage: resources_test.sh VERSION PROGRAM.exe...
set -euo pipefail
version="$1"
shift
for program in "$@"; do
  listed="$(wrestool -l "$program")"
  for type in 14 16 24; do  # group icon, version information, manifest
    grep -q -- "--type=$type " <<<"$listed" || { echo "$program has no resource of type $type:"; echo "$listed"; exit 1; }
  done
  info="$(wrestool -x --raw --type=16 "$program" | iconv -f UTF-16LE -t UTF-8 -c | tr -c '[:print:]' '\n')"
  for text in Kurvenjagd "$version" "$(basename "$program")"; do
    grep -qF "$text" <<<"$info" || { echo "$program: no \"$text\" in its version information"; exit 1; }
  done
  wrestool -x --raw --type=24 "$program" | grep -q '<activeCodePage[^>]*>UTF-8<' ||
    { echo "$program: its manifest does not make UTF-8 the code page"; exit 1; }
done
echo "resources test passed"
