#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, and then either starts the program
# (./kordel.sh run) or runs every test (./kordel.sh test). Other verbs: install, build, bench,
# package (the Debian package kordeld_*.deb in build/), fuzz MINUTES (every fuzzer that long).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev
    libshp-dev nlohmann-json3-dev googletest libgtest-dev libbenchmark-dev
    help2man xvfb xauth fonts-dejavu-core fonts-liberation2 poppler-utils locales-all
    # file: CPack's scan of the shared libraries the package needs runs it on each program
    dpkg-dev desktop-file-utils file
    clang-format-14 clang-14 libclang-rt-14-dev
    # fmt: the shortest digits of the numbers kordeld-calc writes, faster than std::to_chars
    libfmt-dev
    # The English interface: lupdate and lrelease (qt6-l10n-tools) and their CMake package
    # Qt6LinguistTools (qt6-tools-dev), which read the window texts into translations/kordeld_en.ts
    # and make the .qm built into the program
    qt6-l10n-tools qt6-tools-dev
    # The status bar as a screen reader hears it, tested over the real accessibility bus: the bus
    # (at-spi2-core on a session bus of dbus-daemon) and the client Orca reads it with
    at-spi2-core dbus-daemon python3-pyatspi
    # hyperfine: the whole-process benchmarks (bench/floor/run.sh, bench/startup/run.sh)
    hyperfine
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
    # The house rules first: includes point down the layers, every source in the house format.
    tools/check-layers.sh
    tools/check-format.sh
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
    # The core once more: built without Qt, with the address and undefined-behaviour sanitizers.
    cmake -S . -B "$SAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORDEL_WITH_QT=OFF \
        -DKORDEL_SANITIZE=ON -DKORDEL_BENCH=OFF -DKORDEL_WERROR=ON
    cmake --build "$SAN_BUILD" -j "$JOBS"
    run_fuzzer
    ctest --test-dir "$SAN_BUILD" --output-on-failure -j "$JOBS"
}

# The libFuzzer targets, one a line: the target's name and the longest input tried. Seeds are kept
# under tests/fuzz/corpus/<name>/; what a run adds to them stays in build-fuzz/corpus/<name>/ for
# the next run. The test command runs each for FUZZ_SECONDS; ./kordel.sh fuzz MINUTES runs them all
# at once for that long (a night's run), from and into the same corpus.
FUZZ_TARGETS=(
    "kordel_fuzz_shaftfile 900"
    "kordel_fuzz_shaftcalc 1100"
    "kordel_fuzz_materialtable 2048"
    "kordel_fuzz_shaftjson 2000"
    "kordel_fuzz_shaftjsonfile 2000"
    "kordel_fuzz_calcmain 1200"
)
FUZZ_SECONDS=${FUZZ_SECONDS:-10}

# Builds the fuzz targets where clang's libFuzzer is at hand; false (with a note) where it is not.
# The clang that builds the fuzz targets, when it can link libFuzzer; nothing otherwise.
fuzzing_clang() {
    local clang
    clang=$(command -v clang++-14 || command -v clang++ || true)
    if [ -n "$clang" ] && echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long){return 0;}' \
            | "$clang" -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
        echo "$clang"
    fi
}

# Builds the fuzz targets with clang `$1`; a target that does not build fails the test command
# (only a machine without libFuzzer skips the fuzzing).
build_fuzzers() {
    CXX="$1" cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORDEL_WITH_QT=OFF -DKORDEL_BENCH=OFF -DKORDEL_SANITIZE=ON -DKORDEL_FUZZ=ON || return 1
    local entry names=()
    for entry in "${FUZZ_TARGETS[@]}"; do names+=("${entry%% *}"); done
    cmake --build build-fuzz -j "$JOBS" --target "${names[@]}" || return 1
}

# The fuzz targets built, or why not: 0 built, 1 not available (skipped), 2 failed to build.
prepare_fuzzers() {
    local clang
    clang=$(fuzzing_clang)
    if [ -z "$clang" ]; then
        echo "libFuzzer not available: the fuzz run is skipped."
        return 1
    fi
    if ! build_fuzzers "$clang"; then
        echo "the fuzz targets do not build" >&2
        return 2
    fi
}

# Fuzzes one target ("name max_len") for $2 seconds from its corpus; its log is
# build-fuzz/<name>.log. A failure it finds is reported (the input kept in build-fuzz/) and fails.
fuzz_one() {
    local name=${1%% *} max_len=${1##* } seconds=$2
    local binary work=build-fuzz/corpus/$name log=build-fuzz/$name.log
    binary=$(find build-fuzz -type f -name "$name" -perm -u+x | head -n 1)
    local dirs=("$work")
    [ -d "tests/fuzz/corpus/$name" ] && dirs+=("tests/fuzz/corpus/$name")
    mkdir -p "$work"
    # An input that takes a minute is a hang, and a finding.
    if ! "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=60 -print_final_stats=1 \
            -artifact_prefix=build-fuzz/ "${dirs[@]}" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$name: the fuzzer found a failure; the input is kept in build-fuzz/" >&2
        return 1
    fi
    local runs edges
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    echo "$name: ${edges:-?} edges after ${runs:-?} runs in ${seconds} s"
}

# The test command's short run: each target in turn.
run_fuzzer() {
    local prepared=0
    prepare_fuzzers || prepared=$?
    [ "$prepared" -eq 1 ] && return 0
    [ "$prepared" -eq 2 ] && return 1
    local entry
    for entry in "${FUZZ_TARGETS[@]}"; do fuzz_one "$entry" "$FUZZ_SECONDS" || return 1; done
}

# The long run: every target at once, one process each, for $1 minutes.
fuzz_long() {
    local minutes=$1
    if ! [[ $minutes =~ ^[1-9][0-9]*$ ]]; then
        echo "usage: $0 fuzz MINUTES" >&2
        exit 2
    fi
    local prepared=0
    prepare_fuzzers || prepared=$?
    [ "$prepared" -eq 1 ] && return 0
    [ "$prepared" -eq 2 ] && return 1
    local entry pids=() failed=0
    for entry in "${FUZZ_TARGETS[@]}"; do
        fuzz_one "$entry" $((minutes * 60)) &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    return $failed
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
    fuzz) install_missing; fuzz_long "${2:-}" ;;
    bench)
        install_missing; build
        # Programs only: the build's folders beside them (kordel_bench_*_autogen) match the name.
        for b in "$BUILD"/bench/*/kordel_bench_*; do
            if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi
        done ;;
    package)
        install_missing; build
        (cd "$BUILD" && cpack -G DEB)
        ls "$BUILD"/kordeld_*.deb ;;
    *) echo "usage: $0 [run|test|install|build|bench|package|fuzz MINUTES]" >&2; exit 2 ;;
esac
