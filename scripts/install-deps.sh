#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game needs to build, run and
# be tested and is not there yet. Run as root or with sudo available.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkgconf clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind
  xvfb xauth xdotool x11-utils imagemagick time libx11-dev libxtst-dev
  # the Japanese faces the game asks for, or their stand-ins
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  # a Japanese face of another family, for the test of the font fallback
  fonts-droid-fallback
  # checks of the launcher, the metainfo and the package
  desktop-file-utils appstream dpkg-dev file librsvg2-bin
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
