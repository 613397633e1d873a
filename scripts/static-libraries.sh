#!/usr/bin/env bash
# Builds the five libraries the game needs (zlib, libpng, libjpeg-turbo, FreeType, SDL2) as
# static libraries from Debian's own source packages, with Debian's patches applied, for
# the downloads' programs: cross-built for 64-bit Windows, or for Linux so that the programs
# need nothing beyond the C library (SDL still loads X11, Wayland and GL at run time). They
# land in a cache folder outside the clone and are reused while the source versions, this
# script, the toolchain and the compiler stay the same.
# Usage: static-libraries.sh windows|linux
# Prints the folder (the prefix with include/, lib/ and licences/) on standard output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-}"
cache="${KURVENJAGD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kurvenjagd}"
packages=(zlib libpng1.6 libjpeg-turbo freetype libsdl2)
jobs="$(nproc)"
say() { echo "static-libraries ($target): $*" >&2; }

case "$target" in
  windows)
    compiler=(x86_64-w64-mingw32-gcc-posix)
    key_files=("$0" "$root/cmake/mingw-w64.cmake")
    zlib_configure=(env CHOST=x86_64-w64-mingw32 CC="${compiler[0]}")
    jpeg_simd=OFF
    sdl_video=() ;;
  linux)
    # Against Debian 11's glibc 2.31, the oldest C library the Linux download runs on.
    sysroot="$("$root/scripts/bullseye-root.sh")"
    compiler=(gcc)
    key_files=("$0" "$root/cmake/bullseye-sysroot.cmake")
    zlib_configure=(env CC="gcc --sysroot=$sysroot" CFLAGS="-O2 -fPIC")
    jpeg_simd=ON
    # SDL opens X11, Wayland, libdecor, KMS/DRM and GL itself at run time, so the programs
    # link none of them and start with whatever the player's system has.
    sdl_video=(-DSDL_STATIC_PIC=ON -DSDL_X11_SHARED=ON -DSDL_WAYLAND_SHARED=ON -DSDL_WAYLAND_LIBDECOR_SHARED=ON
               -DSDL_KMSDRM_SHARED=ON) ;;
  *)
    echo "usage: $0 windows|linux" >&2
    exit 2 ;;
esac

# A private deb-src list for the main archive the system already uses (the security
# archive's sources may not be fetchable); the system's apt configuration stays untouched.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache" "$apt_dir/sources.list.d"
# One run at a time: runs share the apt folder, and a second build of the same libraries
# only has to wait for the first one's result.
exec 9>"$cache/static-libraries.lock"
flock 9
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
key="$( (printf '%s\n' "${versions[@]}" "${sysroot:-}"; cat "${key_files[@]}"; "${compiler[@]}" --version) |
        sha256sum | cut -c1-16)"
prefix="$cache/$target-libraries-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say "building ${versions[*]} into $prefix"
work="$cache/$target-work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib" "$prefix/licences"
if [ "$target" = windows ]; then
  toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DKURVENJAGD_WINDOWS_PREFIX="$prefix")
else
  # The libraries built before come from the prefix, not the root; position-independent
  # code because Debian's compilers make position-independent programs.
  toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/bullseye-sysroot.cmake" -DKURVENJAGD_BULLSEYE_ROOT="$sysroot"
             -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
fi
cd "$work"
log="$work/build.log"
trap 'say "failed; the end of $log:"; tail -n 30 "$log" >&2' ERR
cmake_build() {  # folder, cmake options... [-- target: build only that and install nothing]
  local folder="$1" options=() build_target=""
  shift
  while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then build_target="$2"; break; fi
    options+=("$1")
    shift
  done
  cmake -S "$work/$folder" -B "$work/$folder-build" -G "Unix Makefiles" -Wno-dev "${toolchain[@]}" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "${options[@]}" >>"$log" 2>&1
  if [ -n "$build_target" ]; then
    cmake --build "$work/$folder-build" -j"$jobs" --target "$build_target" >>"$log" 2>&1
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
(cd zlib && "${zlib_configure[@]}" ./configure --static --prefix="$prefix" && make -j"$jobs" libz.a && make install) \
  >>"$log" 2>&1
licences zlib LICENSE

say "libpng"
cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
licences libpng1.6 LICENSE

say "libjpeg-turbo"
# Only the library: its command-line programs would double the time.
cmake_build libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD="$jpeg_simd" -DWITH_TURBOJPEG=OFF \
            -DREQUIRE_SIMD="$jpeg_simd" -- jpeg-static
cp libjpeg-turbo/{jpeglib.h,jerror.h,jmorecfg.h} libjpeg-turbo-build/jconfig.h "$prefix/include/"
cp libjpeg-turbo-build/libjpeg.a "$prefix/lib/"
licences libjpeg-turbo LICENSE.md README.ijg

say "freetype"
# With the zlib above: without it FreeType builds its own copy, which clashes at link time.
cmake_build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_REQUIRE_ZLIB=ON
licences freetype LICENSE.TXT docs/FTL.TXT

say "SDL2"
# The game shows a window and reads the keyboard: no sound, joysticks or sensors.
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF \
            -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
            "${sdl_video[@]}"
licences libsdl2 LICENSE.txt

printf '%s\n' "${versions[@]}" >"$prefix/versions.txt"
touch "$prefix/.complete"
cd /
rm -rf "$work"
say "done"
echo "$prefix"
