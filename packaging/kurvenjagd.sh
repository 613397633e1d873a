#!/bin/sh
# Starts Kurvenjagd from this folder, also through a link to this script. With
# --install-desktop-entry it puts the game with its icon into the user's application menu
# instead.
here="$(dirname "$(readlink -f "$0")")"

install_desktop_entry() {
  # Inside the quotes of Exec these characters would need escapes some menus ignore.
  case "$here" in
    *[\"\`\$\\%]*)
      echo "Der Ordnername \"$here\" enthält \" \` \$ \\ oder %; bitte das Spiel in einen anderen Ordner legen." >&2
      exit 1
      ;;
    # A line break would end the Exec line, and what follows it would be a line of its own,
    # a second Exec say; other control characters have no place in the entry either.
    *[[:cntrl:]]*)
      shown="$(printf '%s' "$here" | tr '[:cntrl:]' '?')"
      echo "Der Ordnername \"$shown\" enthält einen Zeilenumbruch oder ein anderes Steuerzeichen; bitte das Spiel in einen anderen Ordner legen." >&2
      exit 1
      ;;
  esac
  data="${XDG_DATA_HOME:-$HOME/.local/share}"
  for size in 48 128 256; do
    mkdir -p "$data/icons/hicolor/${size}x$size/apps" || exit 1
    cp "$here/icons/kurvenjagd-$size.png" "$data/icons/hicolor/${size}x$size/apps/kurvenjagd.png" || exit 1
  done
  mkdir -p "$data/applications" || exit 1
  while IFS= read -r line; do
    case "$line" in
      Exec=*) printf 'Exec="%s/kurvenjagd.sh"\n' "$here" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done <"$here/kurvenjagd.desktop" >"$data/applications/kurvenjagd.desktop" || exit 1
  echo "Kurvenjagd steht jetzt im Anwendungsmenü: $data/applications/kurvenjagd.desktop"
}

if [ "${1:-}" = "--install-desktop-entry" ]; then
  install_desktop_entry
  exit 0
fi
# Where the system leaves huge pages to each program, glibc then puts the heap on 2 MiB
# pages, and every picture below 4 MiB on the heap rather than in a mapping of its own:
# the first race's 100 MB of track pictures take the kernel some 500 page faults instead
# of 25 000, and the first track loads sooner. Other systems ignore it.
export GLIBC_TUNABLES="glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=4194304${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
exec "$here/kurvenjagd" "$@"
