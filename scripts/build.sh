#!/usr/bin/env bash
# Configures and builds one of the builds, with every core unless ORVANDEL_JOBS says how many jobs:
#   scripts/build.sh release   -> build/       (the programs; build/bin is the program folder)
#   scripts/build.sh test      -> build-test/  (tests, with AddressSanitizer and UBSan)
#   scripts/build.sh bench     -> build-bench/ (the benchmarks alone, optimised, no sanitizers)
#   scripts/build.sh shipped   -> build-shipped/ (the release build's programs as they ship: the same
#                                 code without the debug information that shipping strips, which
#                                 halves the compile time; for the test run's check of what outputs carry)
# Targets named after the kind are built alone (scripts/build.sh release OVX).
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-release}"
# One job more than cores: while one waits on the disk (the compiler cache, the linker reading its
# archives), the others keep the cores busy.
jobs="${ORVANDEL_JOBS:-$(($(nproc) + 1))}"
targets=()
if (($# > 1)); then
  targets=(--target "${@:2}")
fi
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths inside the clone are hashed relative to it, so another clone of the repository (CI's)
  # finds what this one compiled; the cache holds the release and the test build together.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"
  # The compiler's own list of headers identifies a file's inputs: a file the cache has not seen is
  # not run through the preprocessor a second time (up to a tenth of a cold build's time).
  export CCACHE_DEPEND=true
fi

case "$kind" in
  release)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_TESTS=OFF "${launcher[@]}"
    cmake --build build --parallel "$jobs" "${targets[@]}"
    ;;
  test)
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DORVANDEL_SANITIZE=ON -DORVANDEL_WERROR=ON -DORVANDEL_BENCH=OFF "${launcher[@]}"
    cmake --build build-test --parallel "$jobs" "${targets[@]}"
    ;;
  shipped)
    cmake -S . -B build-shipped -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_TESTS=OFF \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" "${launcher[@]}"
    cmake --build build-shipped --parallel "$jobs" "${targets[@]}"
    ;;
  bench)
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=OFF -DORVANDEL_BENCH=ON "${launcher[@]}"
    cmake --build build-bench --parallel "$jobs" --target benchmarks
    ;;
  *)
    echo "usage: scripts/build.sh release|test|shipped|bench [target...]" >&2
    exit 2
    ;;
esac
