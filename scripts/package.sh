#!/usr/bin/env bash
# Builds the Debian package from a Release build and checks what a user would
# get from it: valid launcher and metainfo, the dependencies, and every file in
# its place. Exits non-zero if anything is wrong. Needs no display and no input.
# Arguments are passed on to the configure step.
set -euo pipefail
exec </dev/null

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/package"
dist="$build/dist"
scratch="$build/scratch-root"
app_id=io.github.pamuroko.Pamuroko
started=$SECONDS

"$root/scripts/install-deps.sh"

failures=0
pass() { printf '  ok    %s\n' "$1"; }
fail() { printf '  FAIL  %s\n' "$1"; failures=$((failures + 1)); }
check() { # check "what" command...
  local what=$1
  shift
  if "$@" >"$build/check.log" 2>&1; then pass "$what"; else fail "$what"; sed 's/^/        /' "$build/check.log"; fi
}

echo "Building the package in $build"
mkdir -p "$build"
quietly() { # runs a step, showing its output only if it fails
  "$@" >"$build/step.log" 2>&1 || { tail -n 40 "$build/step.log"; echo "FAIL: $*"; exit 1; }
}
quietly cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPAMUROKO_BUILD_UI=ON -DPAMUROKO_BUILD_TESTS=OFF -DPAMUROKO_BUILD_BENCH=OFF "$@"
quietly cmake --build "$build"
rm -rf "$dist" "$scratch"
quietly cpack --config "$build/CPackConfig.cmake" -G DEB -B "$dist"
debs=("$dist"/pamuroko_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made no single pamuroko_*.deb in $dist"
  exit 1
fi
deb=${debs[0]}
echo "Checking $(basename "$deb")"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
depends_on() { field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$1"; }
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-ipafont-gothic fonts-ipafont-mincho; do
  check "depends on $package" depends_on "$package"
done
check "section is games" test "$(field Section)" = games
check "has a maintainer" test -n "$(field Maintainer)"
check "has a description" test -n "$(field Description)"

# The contents, unpacked into a scratch root.
dpkg-deb -x "$deb" "$scratch"
program="$scratch/usr/bin/pamuroko"
launcher="$scratch/usr/share/applications/$app_id.desktop"
metainfo="$scratch/usr/share/metainfo/$app_id.metainfo.xml"
icons="$scratch/usr/share/icons/hicolor"

only_under_usr() { ! dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$'; }
check "every file lies under /usr" only_under_usr
check "program in /usr/bin" test -x "$program"
finds_its_libraries() { ! ldd "$program" | grep 'not found'; }
check "program finds its libraries" finds_its_libraries
keeps_running() { # still running after two seconds, so it started
  local rc=0
  QT_QPA_PLATFORM=offscreen timeout 2 "$program" || rc=$?
  [ "$rc" -eq 124 ]
}
check "program starts (offscreen)" keeps_running

check "launcher in /usr/share/applications" test -f "$launcher"
check "launcher is valid (desktop-file-validate)" desktop-file-validate "$launcher"
key() { sed -n "s/^$1=//p" "$launcher"; }
check "launcher runs pamuroko" test "$(key Exec)" = pamuroko
check "launcher shows the icon $app_id" test "$(key Icon)" = "$app_id"
check "launcher is named ぱむろこ" test "$(key Name)" = ぱむろこ
in_categories() { key Categories | tr ';' '\n' | grep -qx "$1"; }
check "launcher in Game" in_categories Game
check "launcher in Education" in_categories Education

check "metainfo in /usr/share/metainfo" test -f "$metainfo"
check "metainfo is valid (appstreamcli validate --strict)" appstreamcli validate --no-net --strict "$metainfo"
check "metainfo launches the launcher" grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"

check "scalable icon" test -f "$icons/scalable/apps/$app_id.svg"
png_of_size() { file "$1" | grep -q "PNG image data, $2 x $2,"; }
for size in 16 24 32 48 64 128 256; do
  check "${size}x${size} icon" png_of_size "$icons/${size}x${size}/apps/$app_id.png" "$size"
done

if [ "$(id -u)" -eq 0 ]; then
  check "dpkg would install it here (dpkg --dry-run -i)" dpkg --dry-run -i "$deb"
else
  echo "  skip  dpkg --dry-run -i needs root"
fi

rm -f "$build/check.log" "$build/step.log"
echo "$(basename "$deb"): $failures failed, $((SECONDS - started)) s"
[ "$failures" -eq 0 ]
