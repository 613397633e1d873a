#!/usr/bin/env bash
# The Linux download's desktop entries, the game's and the training program's: the shipped
# files are valid, and the launcher's --install-desktop-entry writes valid entries that
# start these very launchers (also from a folder whose name has spaces and umlauts) and the
# icons at their sizes, for the user only; a folder name Exec cannot carry is refused
# without writing anything.
# Usage: desktop_entry_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

entries=(kurvenjagd kurvenjagd-training)
for name in "${entries[@]}"; do desktop-file-validate "$source_dir/packaging/$name.desktop"; done

lay_out() {  # folder: what the download holds of the launcher, the entry and the icons
  mkdir -p "$1/icons"
  for name in "${entries[@]}"; do cp "$source_dir/packaging/$name.sh" "$source_dir/packaging/$name.desktop" "$1/"; done
  cp "$build"/icons/kurvenjagd-{48,128,256}.png "$1/icons/"
}

game="$work/Meine Spiele/Kurvenjagd für alle"
lay_out "$game"
HOME="$work/home" XDG_DATA_HOME="" sh "$game/kurvenjagd.sh" --install-desktop-entry
data="$work/home/.local/share"
for name in "${entries[@]}"; do
  entry="$data/applications/$name.desktop"
  desktop-file-validate "$entry"
  grep -qxF "Exec=\"$game/$name.sh\"" "$entry" || { echo "Exec does not name the launcher:"; cat "$entry"; exit 1; }
done
for size in 48 128 256; do
  icon="$data/icons/hicolor/${size}x$size/apps/kurvenjagd.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || { echo "$icon is not $size pixels a side"; exit 1; }
done

# Folder names Exec cannot carry: a quote character, and a line break (or any control
# character) that would start a line of its own in the entry, such as a second Exec.
bad_names=(
  "Spiele mit \$HOME"
  $'Spiele\nExec=gehackt\n#'
  $'Spiele\r'
  $'Spiele\tmit Tab'
)
for name in "${bad_names[@]}"; do
  bad="$work/$name/Kurvenjagd"
  lay_out "$bad"
  rm -rf "$work/home2"
  if HOME="$work/home2" XDG_DATA_HOME="" sh "$bad/kurvenjagd.sh" --install-desktop-entry 2>"$work/err"; then
    echo "the folder name $(printf '%q' "$name") was taken"
    exit 1
  fi
  grep -q "anderen Ordner" "$work/err" || { cat "$work/err"; exit 1; }
  [ ! -e "$work/home2" ] || { echo "the refused install for $(printf '%q' "$name") wrote files"; exit 1; }
done
echo "desktop entry test passed"
