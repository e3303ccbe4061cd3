#!/usr/bin/env bash
# Installs what building, playing and testing need, from Debian's packages.
# Does nothing when everything is there already.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev libgl-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils
  fonts-dejavu-core
  clang libclang-rt-14-dev clang-format shellcheck
  desktop-file-utils appstream dpkg-dev file
  valgrind
)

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
