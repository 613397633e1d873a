#!/bin/sh
# Starts Kurvenjagd from this folder, also through a link to this script, or the training
# program when kurvenjagd-training.sh asks for it. With --install-desktop-entry it puts the
# game and the training program with their icon into the user's application menu instead.
here="$(dirname "$(readlink -f "$0")")"
case "${KURVENJAGD_PROGRAM:-}" in
  kurvenjagd-training) program=kurvenjagd-training ;;
  *) program=kurvenjagd ;;
esac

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
  for entry in kurvenjagd kurvenjagd-training; do
    while IFS= read -r line; do
      case "$line" in
        Exec=*) printf 'Exec="%s/%s.sh"\n' "$here" "$entry" ;;
        *) printf '%s\n' "$line" ;;
      esac
    done <"$here/$entry.desktop" >"$data/applications/$entry.desktop" || exit 1
    echo "Im Anwendungsmenü: $data/applications/$entry.desktop"
  done
}

# A message for the player: on standard error, and in a dialog where the game was started
# from the menu, without a terminal to show it.
tell() {
  echo "$1" >&2
  [ -t 2 ] && return
  if command -v zenity >/dev/null 2>&1; then
    zenity --error --no-markup --text="$1" 2>/dev/null
  elif command -v kdialog >/dev/null 2>&1; then
    kdialog --error "$1" 2>/dev/null
  fi
}

# The programs are built against glibc 2.31; on an older one the loader would only say
# "version GLIBC_2.xx not found". Systems without glibc (or without getconf) are let through.
check_c_library() {
  system="$(getconf GNU_LIBC_VERSION 2>/dev/null)" || return 0
  case "$system" in
    "glibc "[0-9]*.[0-9]*) version="${system#glibc }" ;;
    *) return 0 ;;
  esac
  major="${version%%.*}"
  minor="${version#*.}"
  minor="${minor%%[!0-9]*}"
  if [ "$major" -lt 2 ] || { [ "$major" -eq 2 ] && [ "$minor" -lt 31 ]; }; then
    tell "Kurvenjagd braucht die C-Bibliothek glibc 2.31 oder neuer (wie in Debian 11 oder Ubuntu 20.04); dieses System hat glibc $version. Bitte das System aktualisieren."
    exit 1
  fi
}

# Prints those of the libraries given that the system's loader cannot find.
missing_libraries() {
  ldconfig="$(command -v ldconfig || echo /sbin/ldconfig)"
  known="$("$ldconfig" -p 2>/dev/null)" || return 0  # cannot tell: let the game try
  for library in "$@"; do
    found=""
    # The cache may still name a file removed since: only a file that is there counts.
    while read -r name abi rest; do
      case "$name $abi" in
        "$library (libc6,x86-64"*) [ -f "${rest##*=> }" ] && found=1 ;;
      esac
    done <<EOF
$known
EOF
    for folder in $(echo "${LD_LIBRARY_PATH:-}" | tr ':' ' '); do
      [ -e "$folder/$library" ] && found=1
    done
    [ -n "$found" ] || printf '%s ' "$library"
  done
}

# The package of each library under the package manager found here.
install_command() {
  if command -v apt-get >/dev/null 2>&1; then
    manager="sudo apt install"
  elif command -v dnf >/dev/null 2>&1; then
    manager="sudo dnf install"
  elif command -v pacman >/dev/null 2>&1; then
    manager="sudo pacman -S"
  elif command -v zypper >/dev/null 2>&1; then
    manager="sudo zypper install"
  else
    return 1
  fi
  packages=""
  for library in "$@"; do
    case "$manager:$library" in
      *apt*:libX11.so.6) package=libx11-6 ;;
      *apt*:libXext.so.6) package=libxext6 ;;
      *dnf*:libX11.so.6) package=libX11 ;;
      *dnf*:libXext.so.6) package=libXext ;;
      *pacman*:libX11.so.6) package=libx11 ;;
      *pacman*:libXext.so.6) package=libxext ;;
      *zypper*:libX11.so.6) package=libX11-6 ;;
      *zypper*:libXext.so.6) package=libXext6 ;;
    esac
    packages="$packages $package"
  done
  echo "$manager$packages"
}

# SDL opens X11's libraries itself when the game starts; without them it finds no display,
# unless a Wayland session has Wayland's.
check_display_libraries() {
  x11="$(missing_libraries libX11.so.6 libXext.so.6)"
  [ -z "$x11" ] && return
  if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "$(missing_libraries libwayland-client.so.0 libwayland-cursor.so.0 \
      libwayland-egl.so.1 libxkbcommon.so.0)" ]; then
    return
  fi
  # shellcheck disable=SC2086  # one word per library
  if command="$(install_command $x11)"; then
    tell "Kurvenjagd kann kein Fenster öffnen: es fehlen die Bibliotheken ${x11% }. Installieren mit: $command"
  else
    tell "Kurvenjagd kann kein Fenster öffnen: es fehlen die Bibliotheken ${x11% }. Bitte die Pakete der Distribution installieren, die sie enthalten."
  fi
  exit 1
}

if [ "${1:-}" = "--install-desktop-entry" ]; then
  install_desktop_entry
  exit 0
fi
check_c_library
check_display_libraries
exec "$here/$program" "$@"
