#!/usr/bin/env bash
# Installs what the game needs from Debian's packages:
#   tools/setup.sh play   building and playing it (also without a display)
#   tools/setup.sh        that and what its tests and benchmarks need, the
#                         Windows build and Wine to run it among them
# Does nothing when everything is there already.
set -euo pipefail

play=(
  cmake g++ make
  qt6-base-dev libgl-dev
  xvfb xauth
  fonts-dejavu-core
)
test=(
  libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xdotool imagemagick x11-utils
  clang libclang-rt-14-dev clang-format shellcheck
  desktop-file-utils appstream dpkg-dev file lintian
  dbus-x11 at-spi2-core python3-pyatspi
  valgrind
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 nsis unzip
)
case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: tools/setup.sh [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
