#!/usr/bin/env bash
# Fails unless every program given needs no shared library beyond the C library family
# (libc, libm, libpthread, libdl, librt) and the dynamic loader, and no glibc symbol
# version newer than the one given: what the Linux download promises its players.
# Prints the highest glibc version the programs need.
# Usage: only_c_library.sh MAX_GLIBC PROGRAM...
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 MAX_GLIBC PROGRAM..." >&2; exit 2; }
max_glibc="$1"
shift
allowed='^(linux-vdso\.so\.1|libc\.so\.6|libm\.so\.6|libpthread\.so\.0|libdl\.so\.2|librt\.so\.1|/lib64/ld-linux-x86-64\.so\.2)$'
failed=0
highest=""
for program in "$@"; do
  if ! libraries="$(ldd "$program" 2>&1)"; then
    echo "$program: ldd fails: $libraries"
    failed=1
    continue
  fi
  while read -r library rest; do
    if ! [[ $library =~ $allowed ]]; then
      echo "$program needs $library $rest"
      failed=1
    fi
  done <<<"$libraries"
  glibc="$(objdump -T "$program" | grep -o 'GLIBC_[0-9][0-9.]*' | sed 's/^GLIBC_//' | sort -uV | tail -1)"
  if [ "$(printf '%s\n' "$glibc" "$max_glibc" | sort -V | tail -1)" != "$max_glibc" ]; then
    echo "$program needs GLIBC_$glibc, newer than $max_glibc"
    failed=1
  fi
  highest="$(printf '%s\n' "$highest" "$glibc" | sort -V | tail -1)"
done
echo "highest glibc version needed: $highest"
exit "$failed"
