#!/usr/bin/env bash
# Installs what is missing, builds the suite with its tests and benchmarks, and runs every test:
#   1. the normal build (build/),
#   2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
#   3. each fuzz target of an outside input for a short while, from its seed corpus (build-fuzz/).
# `scripts/test.sh --schnell` runs only the first stage. Each stage says how long it took.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

beginn=$SECONDS
stufe_fertig() {
  local dauer=$((SECONDS - beginn))
  printf '== %s: %d min %02d s\n' "$1" $((dauer / 60)) $((dauer % 60))
  beginn=$SECONDS
}

ensure_packages
stufe_fertig "Pakete"
build_all
stufe_fertig "Stufe 1, Bau"
(cd "$BUILD" && ctest --output-on-failure -j "$(nproc)")
stufe_fertig "Stufe 1, Tests"
if [[ "${1:-}" == "--schnell" ]]; then
  exit 0
fi

echo "== Tests mit AddressSanitizer und UndefinedBehaviorSanitizer"
build_sanitized
stufe_fertig "Stufe 2, Bau mit Sanitizern"
(cd "$ROOT/build-asan" && ctest --output-on-failure -j "$(nproc)")
stufe_fertig "Stufe 2, Tests mit Sanitizern"

echo "== Fuzzing der Eingabedateien"
build_fuzz
stufe_fertig "Stufe 3, Bau der Fuzz-Ziele"
(cd "$ROOT/build-fuzz" && ctest --output-on-failure -L fuzz -j "$(nproc)")
stufe_fertig "Stufe 3, Fuzzing"
