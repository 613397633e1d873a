#!/usr/bin/env bash
# Cross-builds the five libraries the game needs on Windows (zlib, libpng, libjpeg-turbo,
# FreeType, SDL2) as static libraries from Debian's own source packages, with Debian's
# patches applied. They land in a cache folder outside the clone and are reused while the
# source versions, this script, the toolchain file and the compiler stay the same.
# Prints the folder (the prefix with include/, lib/ and licences/) on standard output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${KURVENJAGD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kurvenjagd}"
packages=(zlib libpng1.6 libjpeg-turbo freetype libsdl2)
jobs="$(nproc)"
say() { echo "windows-libraries: $*" >&2; }

# A private deb-src list for the main archive the system already uses (the security
# archive's sources may not be fetchable); the system's apt configuration stays untouched.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache" "$apt_dir/sources.list.d"
codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
archive="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
           awk -v release="$codename" '$2 == release { print $1; exit }')"
[ -n "$archive" ] || { say "no $codename archive in the system's apt sources"; exit 1; }
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $codename main" \
  >"$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" -qq update >&2

versions=()
for package in "${packages[@]}"; do
  version="$(apt-cache "${apt_options[@]}" showsrc --only-source "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)"
  [ -n "$version" ] || { say "no source package $package"; exit 1; }
  versions+=("$package=$version")
done
key="$( (printf '%s\n' "${versions[@]}"; cat "$0" "$root/cmake/mingw-w64.cmake"; x86_64-w64-mingw32-gcc-posix --version) |
        sha256sum | cut -c1-16)"
prefix="$cache/windows-libraries-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say "building ${versions[*]} into $prefix"
work="$cache/windows-work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib" "$prefix/licences"
cd "$work"
log="$work/build.log"
trap 'say "failed; the end of $log:"; tail -n 30 "$log" >&2' ERR
cmake_build() {  # folder, cmake options... [-- target: build only that and install nothing]
  local folder="$1" options=() target=""
  shift
  while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then target="$2"; break; fi
    options+=("$1")
    shift
  done
  cmake -S "$work/$folder" -B "$work/$folder-build" -G "Unix Makefiles" -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DKURVENJAGD_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "${options[@]}" >>"$log" 2>&1
  if [ -n "$target" ]; then
    cmake --build "$work/$folder-build" -j"$jobs" --target "$target" >>"$log" 2>&1
  else
    cmake --build "$work/$folder-build" -j"$jobs" >>"$log" 2>&1
    cmake --install "$work/$folder-build" >>"$log" 2>&1
  fi
}
apt-get "${apt_options[@]}" -qq source --download-only "${versions[@]}" >&2
for dsc in *.dsc; do dpkg-source -x "$dsc" "${dsc%%_*}" >>"$log" 2>&1; done

licences() {  # folder, upstream licence files...
  local folder="$1"
  shift
  cp "$work/$folder/debian/copyright" "$prefix/licences/$folder-copyright.txt"
  for file in "$@"; do cp "$work/$folder/$file" "$prefix/licences/$folder-$(basename "$file")"; done
}

say "zlib"
(cd zlib && CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix ./configure --static --prefix="$prefix" &&
  make -j"$jobs" libz.a && make install) >>"$log" 2>&1
licences zlib LICENSE

say "libpng"
cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
licences libpng1.6 LICENSE

say "libjpeg-turbo"
# Only the library: its command-line programs would double the time.
cmake_build libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -- jpeg-static
cp libjpeg-turbo/{jpeglib.h,jerror.h,jmorecfg.h} libjpeg-turbo-build/jconfig.h "$prefix/include/"
cp libjpeg-turbo-build/libjpeg.a "$prefix/lib/"
licences libjpeg-turbo LICENSE.md README.ijg

say "freetype"
# With the zlib above: without it FreeType builds its own copy, which clashes at link time.
cmake_build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_REQUIRE_ZLIB=ON
licences freetype LICENSE.TXT docs/FTL.TXT

say "SDL2"
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF \
            -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
licences libsdl2 LICENSE.txt

printf '%s\n' "${versions[@]}" >"$prefix/versions.txt"
touch "$prefix/.complete"
cd /
rm -rf "$work"
say "done"
echo "$prefix"
