#!/usr/bin/env bash
# Installs what is missing, builds the suite with its tests and benchmarks, and runs every test:
#   1. the normal build (build/),
#   2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
#   3. each fuzz target of an outside input for a short while, from its seed corpus (build-fuzz/).
# `scripts/test.sh --schnell` runs only the first stage.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build_all
(cd "$BUILD" && ctest --output-on-failure -j "$(nproc)")
if [[ "${1:-}" == "--schnell" ]]; then
  exit 0
fi

echo "== Tests mit AddressSanitizer und UndefinedBehaviorSanitizer"
build_sanitized
(cd "$ROOT/build-asan" && ctest --output-on-failure -j "$(nproc)")

echo "== Fuzzing der Eingabedateien"
build_fuzz
(cd "$ROOT/build-fuzz" && ctest --output-on-failure -L fuzz -j "$(nproc)")
