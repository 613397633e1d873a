#!/usr/bin/env bash
# Installs the Debian packages that are missing for one of two jobs:
#   scripts/install-packages.sh play   building and running the game and its tools (./play.sh)
#   scripts/install-packages.sh test   that and everything the tests need (./test.sh)
set -euo pipefail
play=(build-essential cmake pkg-config libsdl2-dev libfreetype-dev libpng-dev libjpeg-dev)
test=("${play[@]}" clang clang-format libclang-rt-14-dev libgtest-dev libbenchmark-dev xvfb xdotool imagemagick
      time  # the peak memory of a test's run
      desktop-file-utils icoutils  # the Linux entry and the Windows programs' resources
      # the Windows build (libraries from Debian's sources), its Wine tests and the packages
      g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest dpkg-dev bzip2 xz-utils wine wine64 zip
      # the Linux download's libraries (built from Debian's sources): the headers of what SDL
      # opens at run time, and the assembler of libjpeg-turbo's SIMD code
      nasm libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev libxfixes-dev libxss-dev
      libxkbcommon-dev libwayland-dev libdecor-0-dev libegl-dev libgl-dev libgles-dev libdrm-dev libgbm-dev
      libdbus-1-dev libibus-1.0-dev libudev-dev
      debootstrap)  # the Debian 11 root the Linux download is built against and tried in
case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) sed -n '2,4p' "$0" >&2; exit 2 ;;
esac
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
