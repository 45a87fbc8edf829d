#!/usr/bin/env bash
# Installs, from Debian's packages, what the given purposes need and is not
# there yet; with no purpose, what every purpose needs. Run as root or with
# sudo available.
#
#   scripts/install-deps.sh build          build and run the desktop game
#   scripts/install-deps.sh build test     ... and run the tests and benchmarks
#   scripts/install-deps.sh package        build and check the Debian package
#   scripts/install-deps.sh web            build, test and serve the web page
#   scripts/install-deps.sh screenreader   hear the game through Orca in the tests
#
# A purpose is one list below, named needs_<purpose>.
set -euo pipefail

# The compiler, Qt 6, the IPA P faces the game draws in (and cuts its
# embedded faces from) and fontTools, which cuts them.
needs_build=(
  g++ cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig python3-fonttools
)
# The test frameworks, the benchmarks' library and X libraries, memcheck, the
# formatter and clang-tidy, and a private X server with the tools that drive and photograph it.
needs_test=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind clang-format clang-tidy
  xvfb xauth xdotool x11-utils imagemagick time libx11-dev libxtst-dev
  # the accessibility bus, over which the game is played in a test
  at-spi2-core python3-pyatspi dbus-x11
)
# Building the package and Debian's checks of it, its launcher and its metainfo.
needs_package=(
  dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin binutils gzip
)
# The web page: its compiler, the three engines its tests drive (Chromium,
# Firefox ESR, and WebKitGTK through its WebDriver in a private X server,
# with Latin faces alone), the icons' rasteriser and fontTools with Brotli,
# which cut its WOFF2 faces. A Node.js from elsewhere brings its own npm,
# which Debian's would replace.
needs_web=(
  emscripten chromium librsvg2-bin python3-fonttools python3-brotli fonts-ipafont-gothic fonts-ipafont-mincho
  firefox-esr webkit2gtk-driver xvfb xauth fonts-dejavu-core
)
# The screen reader a blind child uses, Orca, speaking Japanese through
# speech-dispatcher and espeak-ng, and the Japanese locale it runs in.
needs_screenreader=(
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-speechd locales
  at-spi2-core python3-pyatspi dbus-x11 xvfb xauth xdotool
)
command -v node >/dev/null || needs_web+=(nodejs)
command -v npm >/dev/null || needs_web+=(npm)

known=$(compgen -A variable needs_ | sed 's/^needs_//' | tr '\n' ' ')
purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || read -r -a purposes <<<"$known"

packages=()
for purpose in "${purposes[@]}"; do
  if ! [[ " $known" == *" $purpose "* ]]; then
    echo "install-deps.sh: no purpose '$purpose'; the purposes are: $known" >&2
    exit 2
  fi
  declare -n list="needs_$purpose"
  packages+=("${list[@]}")
  unset -n list
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing for ${purposes[*]}: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
  --no-install-recommends "${missing[@]}" </dev/null
