#!/usr/bin/env bash
# Installs what is missing, builds the suite with its tests and benchmarks, and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build_all
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)"
