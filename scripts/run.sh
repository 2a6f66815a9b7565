#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts one program
# (tank_sim, slit_lab or laser_slit; tank_sim by default). Further arguments go to the program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prog=${1:-tank_sim}
shift || true
case "$prog" in
  tank_sim|slit_lab|laser_slit) ;;
  *) echo "Unbekanntes Programm: $prog (tank_sim, slit_lab oder laser_slit)" >&2; exit 2 ;;
esac

ensure_packages
build_all
if [[ ! -x "$BUILD/$prog/$prog" ]]; then
  echo "$prog wurde nicht gebaut ($BUILD/$prog/$prog fehlt)." >&2
  exit 4
fi
exec "$BUILD/$prog/$prog" "$@"
