#!/usr/bin/env bash
# Makes a Debian 11 (bullseye) root with debootstrap, once, and prints its folder. Its glibc
# 2.31 is what the Linux download's programs are linked against (as a sysroot, with the
# headers SDL needs), and the root is where a test runs them as an older system would.
# The root is made under a temporary name and renamed when complete, so an interrupted
# run leaves nothing that a later one would take for a finished root.
# Needs root (debootstrap, chroot). Usage: bullseye-root.sh
set -euo pipefail
cache="${KURVENJAGD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kurvenjagd}"
say() { echo "bullseye-root: $*" >&2; }
# glibc's headers and start files, and the headers of what SDL opens at run time.
packages=(libc6-dev libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev libxfixes-dev libxss-dev
          libxkbcommon-dev libwayland-dev libegl-dev libgl-dev libgles-dev libdrm-dev libgbm-dev libdbus-1-dev
          libibus-1.0-dev libudev-dev)

key="$(sha256sum <"$0" | cut -c1-16)"
target="$cache/bullseye-root-$key"
mkdir -p "$cache"
# One run at a time: a second run waits for the first one's root.
exec 9>"$cache/bullseye-root.lock"
flock 9
if [ -f "$target/.complete" ]; then
  echo "$target"
  exit 0
fi

# Debian's main archive as the system's own apt sources name it.
codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
archive="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
           awk -v release="$codename" '$2 == release { print $1; exit }')"
[ -n "$archive" ] || { say "no Debian archive in the system's apt sources"; exit 1; }

partial="$target.partial"
# A half-made root may still have /proc mounted inside; never delete past it.
if [ -d "$partial" ]; then
  grep -o " $partial/[^ ]*" /proc/mounts | sort -r | while read -r mount; do umount -l "$mount"; done
  rm -rf --one-file-system "$partial"
fi
say "making $target from $archive"
started="$SECONDS"
include="$(IFS=,; echo "${packages[*]}")"
if ! debootstrap --variant=minbase --include="$include" bullseye "$partial" "$archive" >"$cache/bullseye-root.log" 2>&1
then
  say "debootstrap failed; the end of $cache/bullseye-root.log:"
  tail -n 30 "$cache/bullseye-root.log" >&2
  exit 1
fi
# As a sysroot the root is read from outside: a link to an absolute path (the loader's,
# libpthread.so's) would lead into the host's /lib, so each becomes relative.
find "$partial/usr/lib" "$partial/usr/lib64" -type l -lname '/*' | while read -r link; do
  ln -sfnr "$partial$(readlink "$link")" "$link"
done
# Downloaded packages are not needed again.
rm -rf --one-file-system "$partial/var/cache/apt/archives/"*.deb
touch "$partial/.complete"
mv "$partial" "$target"
say "done in $((SECONDS - started)) s"
echo "$target"
