#!/usr/bin/env bash
# Builds the Debian package (build/package/dist/pamuroko_<version>_<arch>.deb)
# from a Release build with Debian's hardening flags, then checks what a user
# and a distribution's reviewer would get: the control fields, every file in
# its place, the program starting, a valid launcher and metainfo that agree,
# and lintian with no error or warning. Says what it does as it goes; exits
# non-zero if anything is wrong. Needs no display and no input. Arguments are
# passed on to the configure step.
set -euo pipefail
exec </dev/null

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/package"
dist="$build/dist"
scratch="$build/scratch-root"
app_id=io.github.pamuroko.Pamuroko
started=$SECONDS
step() { printf '==> %s\n' "$1"; }

step "Installing what building and checking the package need"
"$root/scripts/install-deps.sh" build package

failures=0
pass() { printf '  ok    %s\n' "$1"; }
fail() { printf '  FAIL  %s\n' "$1"; failures=$((failures + 1)); }
check() { # check "what" command...
  local what=$1
  shift
  if "$@" >"$build/check.log" 2>&1; then pass "$what"; else fail "$what"; sed 's/^/        /' "$build/check.log"; fi
}
quietly() { # runs a step, showing its output only if it fails
  "$@" >"$build/step.log" 2>&1 || { tail -n 40 "$build/step.log"; echo "FAIL: $*"; exit 1; }
}

mkdir -p "$build"
cd "$root"
step "Configuring in $build (Release, under /usr, with dpkg-buildflags' hardening flags)"
quietly cmake --preset package "$@"
step "Compiling the program, the embedded fonts, the icons and the manual page"
quietly cmake --build --preset package -j "$(nproc)"
step "Making the .deb with cpack"
rm -rf "$dist" "$scratch"
quietly cpack --config "$build/CPackConfig.cmake" -G DEB -B "$dist"
debs=("$dist"/pamuroko_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made no single pamuroko_*.deb in $dist"
  exit 1
fi
deb=${debs[0]}
step "Checking $(basename "$deb")"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
depends_on() { field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$1"; }
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-ipafont-gothic fonts-ipafont-mincho; do
  check "depends on $package" depends_on "$package"
done
check "section is games" test "$(field Section)" = games
check "priority is optional" test "$(field Priority)" = optional
check "has a maintainer" test -n "$(field Maintainer)"
check "has a description" test -n "$(field Description)"

# The contents, unpacked into a scratch root.
dpkg-deb -x "$deb" "$scratch"
program="$scratch/usr/games/pamuroko"
launcher="$scratch/usr/share/applications/$app_id.desktop"
metainfo="$scratch/usr/share/metainfo/$app_id.metainfo.xml"
icons="$scratch/usr/share/icons/hicolor"
docs="$scratch/usr/share/doc/pamuroko"

only_under_usr() { ! dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$'; }
check "every file lies under /usr" only_under_usr
check "program in /usr/games" test -x "$program"
finds_its_libraries() { ! ldd "$program" | grep 'not found'; }
check "program finds its libraries" finds_its_libraries
binds_now() { readelf -d "$program" | grep -E 'FLAGS' | grep -q 'BIND_NOW'; }
check "program is linked with relro and BIND_NOW" binds_now
check "program has read-only relocations" sh -c "readelf -lW '$program' | grep -q GNU_RELRO"
check "program has the stack protector" sh -c "readelf -sW --dyn-syms '$program' | grep -q __stack_chk_fail"
check "program calls fortified functions" sh -c "readelf -sW --dyn-syms '$program' | grep -q '__[a-z]*_chk'"
keeps_running() { # still running after two seconds, so it started
  local rc=0
  QT_QPA_PLATFORM=offscreen timeout 2 "$program" || rc=$?
  [ "$rc" -eq 124 ]
}
check "program starts (offscreen)" keeps_running

check "manual page in section 6" sh -c "zcat '$scratch/usr/share/man/man6/pamuroko.6.gz' | grep -q '^\.TH PAMUROKO 6'"
check "copyright file, machine-readable" grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$docs/copyright"
check "copyright: MIT and the IPA Font License" sh -c "grep -qx 'License: MIT' '$docs/copyright' && grep -qx 'License: IPA' '$docs/copyright'"
changelog_version() { zcat "$docs/changelog.Debian.gz" | sed -n '1s/^pamuroko (\(.*\)).*/\1/p'; }
check "changelog.Debian.gz names this version" test "$(changelog_version)" = "$(field Version)"

check "launcher in /usr/share/applications" test -f "$launcher"
check "launcher is valid (desktop-file-validate)" desktop-file-validate "$launcher"
key() { sed -n "s/^$1=//p" "$launcher"; }
check "launcher runs /usr/games/pamuroko" test "$(key Exec)" = /usr/games/pamuroko
check "launcher shows the icon $app_id" test "$(key Icon)" = "$app_id"
check "launcher is named ぱむろこ, Pamuroko in English" test "$(key Name)/$(key 'Name\[en\]')" = ぱむろこ/Pamuroko
check "launcher's one main category is Game" test "$(key Categories | cut -d';' -f1)" = Game

check "metainfo in /usr/share/metainfo" test -f "$metainfo"
check "metainfo is valid and fits its launcher (appstreamcli validate-tree --strict)" \
  appstreamcli validate-tree --no-net --strict "$scratch"
check "metainfo launches the launcher" grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
check "metainfo is named ぱむろこ, Pamuroko in English" \
  sh -c "grep -q '<name>ぱむろこ</name>' '$metainfo' && grep -q '<name xml:lang=\"en\">Pamuroko</name>' '$metainfo'"
check "metainfo's licence is MIT, the fonts' IPA" grep -q '<project_license>MIT AND IPA</project_license>' "$metainfo"
upstream_version() { field Version | sed 's/-[^-]*$//'; }
check "metainfo's latest release is this version" grep -q "<release version=\"$(upstream_version)\"" "$metainfo"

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

step "Running lintian -EvIL +pedantic (fails on any error or warning)"
# No tag is left but one the package overrides, shown as O: a warning that
# the first changelog entry closes no bug; packaging/lintian-overrides says
# why it does not apply.
lintian_log="$build/lintian.log"
# Overridden tags count as failures for --fail-on once they are shown, so the
# verdict is read from the tags themselves.
if lintian -EvIL +pedantic --show-overrides --fail-on none "$deb" >"$lintian_log" 2>&1; then
  check "lintian: no error, no warning" sh -c "! grep -E '^[EW]: ' '$lintian_log'"
else
  fail "lintian did not run"
  cat "$lintian_log"
fi
grep -E '^[EWIPXO]: ' "$lintian_log" | sed 's/^/        /' || echo "        (no tags)"

rm -f "$build/check.log" "$build/step.log"
echo "$(basename "$deb"): $failures failed, $((SECONDS - started)) s"
[ "$failures" -eq 0 ]
