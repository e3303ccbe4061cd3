#!/usr/bin/env bash
# Installs what the game needs from Debian's packages:
#   tools/setup.sh play   building and playing it (also without a display)
#   tools/setup.sh web    building the browser build (./play.sh --web)
#   tools/setup.sh build  what play needs and what building the Linux
#                         program with its tests and checking the house
#                         style need: the first the test command installs,
#                         the rest coming while the Linux program builds
#   tools/setup.sh        what play needs and what the tests and benchmarks
#                         need: the Windows build and Wine to run it, the
#                         browser build and the three browsers that play it
#                         (Chromium, Firefox ESR, WebKitGTK), among them
# Does nothing when everything is there already.
set -euo pipefail

play=(
  cmake g++ make
  qt6-base-dev libgl-dev
  xvfb xauth
  fonts-dejavu-core
)
# valgrind is looked for as the Linux build is configured.
build=(
  libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format shellcheck
  valgrind
)
test=(
  xdotool imagemagick x11-utils
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file lintian xdg-utils libfile-mimeinfo-perl
  dbus-x11 at-spi2-core python3-pyatspi
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 nsis unzip zlib1g-dev
  emscripten node-acorn chromium chromium-driver python3-selenium curl
  firefox-esr python3-websocket webkit2gtk-driver
)
# The browser build (Emscripten, and the acorn parser its optimizer runs
# under node, which cmake/emscripten.cmake looks for) and the plain static
# server ./play.sh --web serves it with.
web=(
  cmake make
  emscripten node-acorn
  python3
)
case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  web) packages=("${web[@]}") ;;
  build) packages=("${play[@]}" "${build[@]}") ;;
  test) packages=("${play[@]}" "${build[@]}" "${test[@]}") ;;
  *) echo "usage: tools/setup.sh [play|web|build|test]" >&2; exit 2 ;;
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
