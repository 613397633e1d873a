#!/usr/bin/env bash
# The Windows editor, driven by the same mouse gestures as the Linux one (a key script on
# the headless platform), saves the same description byte for byte.
# Usage: editor_identity.sh LINUX_BUILD WINDOWS_EDITOR RUNNER...  (RUNNER starts a .exe)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
linux_build="$1"
windows_editor="$2"
runner=("${@:3}")
keys="$here/../editor/track_by_mouse.keys"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux" "$work/windows"
convert -size 944x602 xc:'#3c7828' -fill '#5a5a5f' -draw 'rectangle 40,240 904,360' "$work/linux/gerade.png"
cp "$work/linux/gerade.png" "$work/windows/"
"$linux_build/tools/kurvenjagd-editor" "$work/linux/gerade.png" --script "$keys"
"${runner[@]}" "$windows_editor" "$work/windows/gerade.png" --script "$keys"
[ -s "$work/linux/gerade.txt" ] || { echo "the Linux editor saved nothing"; exit 1; }
cmp "$work/linux/gerade.txt" "$work/windows/gerade.txt"
echo "the Windows editor saved the same $(wc -l <"$work/linux/gerade.txt") lines"
