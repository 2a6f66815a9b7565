#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop and a user find there:
# the three programs, their data, desktop entries, metainfo, icons and file types (validated
# with desktop-file-validate and appstreamcli), and that each installed program starts from the
# prefix and finds its data there (under Xvfb, with XDG_DATA_DIRS pointing into the prefix and a
# home of its own, so nothing of this machine's user is read or written).
#   scripts/install_check.sh <build folder> <source folder>
set -euo pipefail

BUILD=$(cd "$1" && pwd)
SRC=$(cd "$2" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PREFIX=$WORK/prefix

fail() {
  echo "FEHLER: $*" >&2
  exit 1
}

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

need() {
  [[ -f "$PREFIX/$1" ]] || fail "nicht installiert: $1"
}

for prog in tank_sim slit_lab laser_slit; do
  need "bin/$prog"
  [[ -x "$PREFIX/bin/$prog" ]] || fail "nicht ausführbar: bin/$prog"
done
# The desktop ids under the build's configured reverse-DNS prefix.
PRAEFIX=$(sed -n 's/^SUITE_ID_PREFIX:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
[[ -n "$PRAEFIX" ]] || fail "SUITE_ID_PREFIX fehlt in $BUILD/CMakeCache.txt"
declare -A ID=([tank_sim]=$PRAEFIX.Ondrivalsen [slit_lab]=$PRAEFIX.Zarvoneltik
               [laser_slit]=$PRAEFIX.Zavuveduvi)
for prog in tank_sim slit_lab laser_slit; do
  id=${ID[$prog]}
  need "share/applications/$id.desktop"
  need "share/metainfo/$id.metainfo.xml"
  need "share/icons/hicolor/scalable/apps/$id.svg"
  for s in 48 128 256; do
    need "share/icons/hicolor/${s}x${s}/apps/$id.png"
    # Width and height of a PNG: big-endian words at bytes 16 and 20 of its header.
    read -r -a ihdr < <(od -An -tu1 -j16 -N8 "$PREFIX/share/icons/hicolor/${s}x${s}/apps/$id.png")
    (( (ihdr[2] << 8 | ihdr[3]) == s && (ihdr[6] << 8 | ihdr[7]) == s )) ||
      fail "Symbol $id.png ist nicht $s x $s Pixel groß"
  done
  desktop-file-validate "$PREFIX/share/applications/$id.desktop" ||
    fail "desktop-file-validate: $id.desktop"
  appstreamcli validate --no-net "$PREFIX/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate: $id.metainfo.xml"
done
need share/mime/packages/ondrivalsen.xml
need share/mime/packages/zarvoneltik.xml
grep -q 'application/x-ondrivalsen-szenario' "$PREFIX/share/applications/${ID[tank_sim]}.desktop" ||
  fail "tank_sim öffnet keine .oxq-Dateien"
grep -q 'application/x-zarvoneltik-versuch' "$PREFIX/share/applications/${ID[slit_lab]}.desktop" ||
  fail "slit_lab öffnet keine .zmk-Dateien"

# Data: every language file, the empty experiment, the example scenarios (when there are any).
for f in "$SRC"/slit_lab/languages/*.txt; do
  need "share/slit_lab/languages/$(basename "$f")"
done
need share/slit_lab/leer.zmk
shopt -s nullglob
for f in "$SRC"/tank_sim/examples/*.oxq; do
  need "share/tank_sim/examples/$(basename "$f")"
done
for f in "$SRC"/slit_lab/examples/*.zm[kdl]; do
  need "share/slit_lab/examples/$(basename "$f")"
done
shopt -u nullglob

# No path of the build machine in what was installed beside the programs.
if grep -rlF "$BUILD" "$PREFIX/share" >/dev/null; then
  fail "installierte Daten nennen den Build-Ordner: $(grep -rlF "$BUILD" "$PREFIX/share" | head -1)"
fi

# The file type database of the prefix knows both types.
update-mime-database "$PREFIX/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q '\*\.zmk' "$PREFIX/share/mime/globs2" || fail "*.zmk fehlt in der MIME-Datenbank"
grep -q '\*\.oxq' "$PREFIX/share/mime/globs2" || fail "*.oxq fehlt in der MIME-Datenbank"

# Start each installed program and look for its window (the intro's title is a language text,
# so finding it proves the language files were found in the prefix).
mkdir -p "$WORK/home/daten"
cat >"$WORK/start.sh" <<'INNER'
set -u
PREFIX=$1
warte_auf() { # program, window name[, expected Motif hint of that window]
  "$PREFIX/bin/$1" >"$WORK/$1.log" 2>&1 &
  local pid=$! gefunden=1 fenster
  for _ in $(seq 1 60); do
    if fenster=$(xdotool search --name "$2" 2>/dev/null); then gefunden=0; break; fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
  done
  if xdotool search --name '^FEHLER$' >/dev/null 2>&1; then gefunden=2; fi
  if [[ $gefunden == 0 && -n "${3:-}" ]]; then
    local hinweis
    hinweis=$(xprop -id "$(head -1 <<<"$fenster")" _MOTIF_WM_HINTS 2>&1)
    [[ "$hinweis" == "$3" ]] || { echo "FEHLER: $1: $hinweis statt $3" >&2; gefunden=3; }
  fi
  kill $pid 2>/dev/null; sleep 0.5; kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  case $gefunden in
    0) echo "gestartet: $1" ;;
    1) echo "FEHLER: kein Fenster \"$2\" von $1" >&2; cat "$WORK/$1.log" >&2; exit 1 ;;
    2) echo "FEHLER: $1 meldet einen Fehler beim Start" >&2; exit 1 ;;
    3) exit 1 ;;
  esac
}
# slit_lab's intro has a title bar without buttons, also for window managers that read the
# Motif decoration hint: move only; border and title.
warte_auf slit_lab 'Der quantenmechanische Zarvoneltikversuch' \
  '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x4, 0xa, 0x0, 0x0'
warte_auf laser_slit 'Zavuveduvi'
warte_auf tank_sim 'Ondrivalsen'
INNER
HOME=$WORK/home XDG_DATA_HOME=$WORK/home/daten XDG_CONFIG_HOME=$WORK/home/config \
  XDG_DATA_DIRS=$PREFIX/share WORK=$WORK \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$WORK/start.sh" "$PREFIX"

# The installed tank_sim found its own desktop entry and left the user's folders alone.
[[ ! -e "$WORK/home/daten/applications/ondrivalsen.desktop" ]] ||
  fail "tank_sim hat trotz installiertem Eintrag eine Benutzer-Verknüpfung geschrieben"
echo "Installation geprüft: $PREFIX"
