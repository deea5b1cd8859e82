#!/usr/bin/env bash
# Configures and builds one of the two builds with all cores:
#   scripts/build.sh release   -> build/       (the programs; build/bin is the program folder)
#   scripts/build.sh test      -> build-test/  (tests, with AddressSanitizer and UBSan)
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-release}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi

case "$kind" in
  release)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_TESTS=OFF "${launcher[@]}"
    cmake --build build --parallel "$(nproc)"
    ;;
  test)
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DORVANDEL_SANITIZE=ON -DORVANDEL_WERROR=ON -DORVANDEL_BENCH=ON "${launcher[@]}"
    cmake --build build-test --parallel "$(nproc)"
    ;;
  *)
    echo "usage: scripts/build.sh release|test" >&2
    exit 2
    ;;
esac
