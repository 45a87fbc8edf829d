#!/usr/bin/env bash
# Installs, from Debian's packages, what the given purposes need and is not
# there yet; with no purpose, what every purpose needs. Run as root or with
# sudo available.
#
#   scripts/install-deps.sh build          build and run the desktop game
#   scripts/install-deps.sh build test     ... and run the tests and benchmarks
#   scripts/install-deps.sh package        build and check the Debian package
#   scripts/install-deps.sh web            build and serve the web page
#   scripts/install-deps.sh web web-test   ... and run its browser tests
#   scripts/install-deps.sh screenreader   hear the game through Orca in the tests
#
# A purpose is one list below, named needs_<purpose> (a dash in the purpose
# is an underscore in the name).
#
# What is missing comes in through one small local package per purpose,
# pamuroko-needs-<purpose>, that depends on the purpose's list: apt marks
# every package it pulls in as installed automatically, and
#   apt-get purge --autoremove '?name(^pamuroko)'
# takes them away again with the game's own package, while a package that
# was there before stays.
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
# Building the web page and serving it: CMake and Ninja, its compiler (which
# runs on node), the icons' rasteriser, fontTools with Brotli, which cut its
# WOFF2 faces from the IPA P faces, and the Python whose server serves the
# site. No browser.
needs_web=(
  cmake ninja-build emscripten librsvg2-bin python3 python3-fonttools python3-brotli
  fonts-ipafont-gothic fonts-ipafont-mincho
)
# A Node.js from elsewhere brings its own npm, which Debian's would replace.
command -v node >/dev/null || needs_web+=(nodejs)
# The web page's tests: GoogleTest's sources (built with Emscripten), the
# four engines its browser tests drive (Chromium, Firefox ESR, WebKitGTK
# through its WebDriver in a private X server, and WPE WebKit's cog through
# its WebDriver, with Latin faces alone), and npm, which installs the
# drivers' modules.
needs_web_test=(
  googletest chromium firefox-esr webkit2gtk-driver wpewebkit-driver cog xvfb xauth fonts-dejavu-core
)
command -v npm >/dev/null || needs_web_test+=(npm)
# The screen reader a blind child uses, Orca, speaking Japanese through
# speech-dispatcher and espeak-ng, and the Japanese locale it runs in.
needs_screenreader=(
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-speechd locales
  at-spi2-core python3-pyatspi dbus-x11 xvfb xauth xdotool
)

known=$(compgen -A variable needs_ | sed 's/^needs_//; s/_/-/g' | tr '\n' ' ')
purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || read -r -a purposes <<<"$known"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# For each purpose that lacks a package: the purpose and its whole list.
wanting=()
missing=()
for purpose in "${purposes[@]}"; do
  if ! [[ " $known" == *" $purpose "* ]]; then
    echo "install-deps.sh: no purpose '$purpose'; the purposes are: $known" >&2
    exit 2
  fi
  declare -n list="needs_${purpose//-/_}"
  lacking=()
  for package in "${list[@]}"; do installed "$package" || lacking+=("$package"); done
  if [ ${#lacking[@]} -gt 0 ]; then
    wanting+=("$purpose")
    missing+=("${lacking[@]}")
  fi
  unset -n list
done
[ ${#missing[@]} -eq 0 ] && exit 0
read -r -a missing <<<"$(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')"

# The purposes' own packages, built here. apt reads them as its sandbox user,
# so their folder is readable by all.
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
chmod 755 "$records"
version=0.$(date -u +%Y%m%d%H%M%S) # a later run's package replaces an earlier one's
for purpose in "${wanting[@]}"; do
  declare -n list="needs_${purpose//-/_}"
  name=pamuroko-needs-$purpose
  mkdir -p "$records/$name/DEBIAN"
  cat >"$records/$name/DEBIAN/control" <<EOF
Package: $name
Version: $version
Architecture: all
Section: metapackages
Priority: optional
Maintainer: ぱむろこ's scripts/install-deps.sh <root@localhost>
Depends: $(printf '%s, ' "${list[@]}" | sed 's/, $//')
Description: what ぱむろこ needs for its purpose "$purpose"
 Installed by scripts/install-deps.sh so that what it brought in can be
 removed again: apt-get purge --autoremove '?name(^pamuroko)'
EOF
  dpkg-deb --root-owner-group --build "$records/$name" "$records/$name.deb" >/dev/null
  chmod 644 "$records/$name.deb"
  unset -n list
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing for ${wanting[*]}: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
  --no-install-recommends "$records"/*.deb </dev/null
