#!/usr/bin/env bash
# Installs what is needed, builds the test build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh test
cd build-test
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300 | tee ctest.log || status=$?
echo "Slowest tests:"
grep -E '^ *[0-9]+/[0-9]+ Test +#' ctest.log | sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 s  \1/' \
  | sort -rn | awk 'NR <= 10'  # awk reads to the end: head would cut sort off and fail the run
exit "$status"
