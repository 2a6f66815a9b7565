#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as Debian would:
#   - lintian reports no error and no warning, and no hardening tag at all;
#   - the package carries the project's version, its copyright and changelog;
#   - every manual page renders without a warning of man or groff;
#   - the metainfo names the same release as the package.
#   scripts/package_check.sh <build folder> <source folder>
set -euo pipefail

BUILD=$(cd "$1" && pwd)
SRC=$(cd "$2" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FEHLER: $*" >&2
  exit 1
}

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/paket" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack"; }
shopt -s nullglob
pakete=("$WORK"/paket/*.deb)
shopt -u nullglob
((${#pakete[@]} == 1)) || fail "cpack hat nicht genau ein Paket gebaut"
DEB=${pakete[0]}
echo "Paket: $(basename "$DEB")"

# The version: project version and Debian revision, as the build folder was configured.
projekt=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
revision=$(sed -n 's/^SUITE_PACKAGE_RELEASE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
version=$(dpkg-deb -f "$DEB" Version)
[[ "$version" == "$projekt-$revision" ]] || fail "Paketversion $version, Projekt $projekt-$revision"

# lintian, Debian's package checker: the summary of all tags is shown; errors, warnings,
# hardening tags of any level and overrides that no longer match anything fail.
lintian --info --display-level '>=pedantic' "$DEB" >"$WORK/lintian.txt" 2>"$WORK/lintian.err" || true
if grep -q '^[EW]: ' "$WORK/lintian.txt" || grep -q 'hardening' "$WORK/lintian.txt" ||
  grep -q -e 'unused-override' -e 'mismatched-override' "$WORK/lintian.txt"; then
  cat "$WORK/lintian.txt" >&2
  fail "lintian meldet Fehler, Warnungen, fehlende Härtung oder eine überholte Ausnahme"
fi
if grep -v -e '^N: ' -e 'running with root privileges' "$WORK/lintian.err" | grep -q .; then
  cat "$WORK/lintian.err" >&2
  fail "lintian lief nicht sauber durch"
fi
echo "lintian: $(grep -c '^[EWIPX]: ' "$WORK/lintian.txt" || true) Hinweise, keine Fehler, keine Warnungen"
grep '^[IPX]: ' "$WORK/lintian.txt" || true

# Contents.
dpkg-deb -x "$DEB" "$WORK/inhalt"
I=$WORK/inhalt/usr/share
for f in doc/wellenoptik/copyright doc/wellenoptik/changelog.Debian.gz; do
  [[ -f "$I/$f" ]] || fail "im Paket fehlt /usr/share/$f"
done
zcat "$I/doc/wellenoptik/changelog.Debian.gz" | head -1 | grep -q "($version)" ||
  fail "der Changelog beginnt nicht mit Version $version"

# Manual pages: present, compressed, and rendered by man and groff without a warning.
for prog in tank_sim slit_lab laser_slit; do
  seite=$I/man/man1/$prog.1.gz
  [[ -f "$seite" ]] || fail "Handbuchseite $prog.1.gz fehlt"
  zcat "$seite" | grep -q "$projekt" || fail "$prog.1 nennt nicht die Version $projekt"
  meldungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$seite" 2>&1 >/dev/null || true)
  [[ -z "$meldungen" ]] || fail "man -l $prog.1: $meldungen"
  meldungen=$(zcat "$seite" | LC_ALL=C.UTF-8 groff -ww -man -K utf8 -Tutf8 -z 2>&1 || true)
  [[ -z "$meldungen" ]] || fail "groff -ww $prog.1: $meldungen"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$seite" 2>/dev/null | grep -q 'DATEIEN' ||
    fail "$prog.1 hat keinen Abschnitt DATEIEN"
done

# The metainfo files name the package's release.
for m in "$I"/metainfo/*.metainfo.xml; do
  grep -q "<release version=\"$projekt\"" "$m" || fail "$(basename "$m") nennt nicht Version $projekt"
done
echo "Paket geprüft: $(basename "$DEB")"
