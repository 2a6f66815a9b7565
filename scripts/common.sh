# Shared by run.sh and test.sh: install what is missing, configure and build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev qt6-qpa-plugins qt6-charts-dev
  xvfb xauth x11-utils libxcb1-dev libgl1-mesa-dri fonts-liberation fonts-dejavu-core
  googletest libgtest-dev libbenchmark-dev
  shared-mime-info desktop-file-utils appstream xdotool dpkg-dev lintian man-db groff-base
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev poppler-utils locales
  clang libclang-rt-14-dev ccache
)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  if [[ $(id -u) -ne 0 ]]; then
    echo "Fehlende Pakete: ${missing[*]}" >&2
    echo "Bitte einmal als root ausführen, damit sie installiert werden (z. B. su -c '$0 $*')." >&2
    exit 3
  fi
  echo "Installiere: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_all() {
  # The package is made from this build, so it gets Debian's hardening flags.
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_HARDENING=ON
  cmake --build "$BUILD" -j "$(nproc)"
}

# The checked build: everything (without the benchmarks) with AddressSanitizer and
# UndefinedBehaviorSanitizer, by gcc, into build-asan/.
build_sanitized() {
  cmake -S "$ROOT" -B "$ROOT/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSUITE_SANITIZE=ON -DSUITE_BENCH=OFF
  cmake --build "$ROOT/build-asan" -j "$(nproc)"
}

# The fuzz targets of the outside inputs, by clang with libFuzzer, into build-fuzz/.
build_fuzz() {
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build-fuzz" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_FUZZ=ON -DSUITE_BENCH=OFF \
    -DSUITE_FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
  local ziele
  ziele=$(cmake --build "$ROOT/build-fuzz" --target help | sed -n 's/^\(fuzz_[a-z_]*\):.*/\1/p')
  # shellcheck disable=SC2086
  cmake --build "$ROOT/build-fuzz" -j "$(nproc)" --target $ziele
}
