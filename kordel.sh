#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, and then either starts the program
# (./kordel.sh run) or runs every test (./kordel.sh test). Other verbs: install, build, bench.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev
    libshp-dev nlohmann-json3-dev googletest libgtest-dev libbenchmark-dev
    help2man xvfb xauth fonts-dejavu-core fonts-liberation2 poppler-utils locales-all
)
BUILD=build
SAN_BUILD=build-san
JOBS=${JOBS:-$(nproc)}

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORDEL_WERROR=ON
    cmake --build "$BUILD" -j "$JOBS"
}

run_tests() {
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
    # The core once more: built without Qt, with the address and undefined-behaviour sanitizers.
    cmake -S . -B "$SAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORDEL_WITH_QT=OFF \
        -DKORDEL_SANITIZE=ON -DKORDEL_BENCH=OFF -DKORDEL_WERROR=ON
    cmake --build "$SAN_BUILD" -j "$JOBS"
    run_fuzzer
    ctest --test-dir "$SAN_BUILD" --output-on-failure -j "$JOBS"
}

# Where clang's libFuzzer is at hand, the shaft file reader is fuzzed for a short while.
run_fuzzer() {
    local clang
    clang=$(command -v clang++-14 || command -v clang++ || true)
    if [ -z "$clang" ] || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long){return 0;}' \
            | "$clang" -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
        echo "libFuzzer not available: the fuzz run is skipped."
        return 0
    fi
    CXX="$clang" cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORDEL_WITH_QT=OFF -DKORDEL_BENCH=OFF -DKORDEL_SANITIZE=ON -DKORDEL_FUZZ=ON
    cmake --build build-fuzz -j "$JOBS" --target kordel_fuzz_shaftfile
    mkdir -p build-fuzz/corpus
    build-fuzz/tests/files/kordel_fuzz_shaftfile -max_total_time=20 -max_len=600 \
        -print_final_stats=1 build-fuzz/corpus 2>&1 | tail -n 3
    # The JSON shaft reader, from the committed seeds (new finds go to the build's corpus only).
    cmake --build build-fuzz -j "$JOBS" --target kordel_fuzz_shaftjson
    mkdir -p build-fuzz/corpus-json
    build-fuzz/tests/files/kordel_fuzz_shaftjson -max_total_time=20 -max_len=2000 \
        -print_final_stats=1 build-fuzz/corpus-json tests/files/fuzz-shaftjson 2>&1 | tail -n 3
}

start_program() {
    if [ -x "$BUILD/app/kordeld" ]; then
        exec "$BUILD/app/kordeld"
    elif [ -x "$BUILD/cli/kordeld-calc" ]; then
        echo "The desktop program is not built yet; starting the calculator on sample shaft 1."
        exec "$BUILD/cli/kordeld-calc" --sample 1 --modulus 210000
    else
        echo "Built the engineering core; no program exists yet to start."
    fi
}

case "${1:-run}" in
    install) install_missing ;;
    build) install_missing; build ;;
    run) install_missing; build; start_program ;;
    test) install_missing; build; run_tests ;;
    bench)
        install_missing; build
        for b in "$BUILD"/bench/*/kordel_bench_*; do [ -x "$b" ] && "$b"; done ;;
    *) echo "usage: $0 [run|test|install|build|bench]" >&2; exit 2 ;;
esac
