#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need, where missing.
set -euo pipefail
packages=(build-essential cmake pkg-config clang clang-format libclang-rt-14-dev libsdl2-dev libfreetype-dev libpng-dev libjpeg-dev
          libgtest-dev libbenchmark-dev xvfb xdotool imagemagick desktop-file-utils icoutils
          # the Windows build (libraries from Debian's sources), its Wine tests and the packages
          g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest dpkg-dev bzip2 xz-utils wine wine64 zip)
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
