#!/usr/bin/env bash
# Installs what is needed, builds the test build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# The exam program as it ships (the release build's code), which the engine copies into every
# standalone test program and contents program, builds beside the test build and the tests on what
# they leave of the machine; the case of the outputs' test that checks those programs (their size,
# what they name) runs on it once the tests are done, in place of the sanitized test build's.
shippedExam="$PWD/build-shipped/bin/OVX"
shippedCase="ShippedOutputs.TheProgramsAnOutputCarriesAreLeanAndNameNoBuild"
mkdir -p build-test
( nice -n 19 scripts/build.sh shipped OVX > build-test/shipped-exam.log 2>&1 ) &
shippedBuild=$!
scripts/build.sh test
status=0
# The code under test keeps the sanitizers' checks in every test program; counted beside the tests.
( python3 scripts/uninstrumented.py build-test > build-test/uninstrumented.log 2>&1 ) &
uninstrumented=$!
cd build-test
# The sanitized programs keep 32 MB of freed memory aside to catch its use (not the default 256 MB)
# and keep what they free rather than hand it back to the system and fault it in again: a third of
# the tests' time went to the kernel, much of it on such page faults. A caller's own options win.
export ASAN_OPTIONS="quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Every program the tests start inherits this mark, so that whatever of them is left once the
# tests have run can be found (and only that).
export ORVANDEL_TEST_RUN="test-$$-$(date +%s%N)"
rm -rf tests/reports  # each entry's GoogleTest report, read back below
# The window tests (label "window") mostly wait for their X servers: they run in a queue of their
# own, one per four cores (at least one), beside a queue of the others with a core each.
cores="$(nproc)"
( GTEST_FILTER="-$shippedCase" QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L window \
    --parallel $(((cores + 3) / 4)) --timeout 300 > ctest-window.log 2>&1 ) &
windows=$!
GTEST_FILTER="-$shippedCase" QT_QPA_PLATFORM=offscreen ctest --output-on-failure -LE window --parallel "$cores" \
  --timeout 300 | tee ctest.log || status=$?
wait "$windows" || status=$?
tee -a ctest.log < ctest-window.log
wait "$uninstrumented" || status=1
tee -a ctest.log < uninstrumented.log
if wait "$shippedBuild"; then
  ORVANDEL_SHIPPED_EXAM="$shippedExam" GTEST_OUTPUT="xml:tests/reports/shipped_exam.xml" QT_QPA_PLATFORM=offscreen \
    tests/engine_tests --gtest_filter="$shippedCase" 2>&1 | tee -a ctest.log || status=1
  # A filter that matches no case runs nothing and passes: the case must have run to its end.
  if ! grep -Eq "<testcase name=\"${shippedCase#*.}\"[^>]* result=\"completed\"[^>]* classname=\"${shippedCase%%.*}\"" \
      tests/reports/shipped_exam.xml 2>/dev/null; then
    echo "The lean-programs check ran no test: $shippedCase is not a case of engine_tests, or was skipped" | tee -a ctest.log
    status=1
  fi
else
  tee -a ctest.log < shipped-exam.log
  status=1
fi
python3 ../scripts/testreport.py tests/reports ctest.log

# Servers and browsers that the tests started and did not end fail the run, and are ended here.
left=()
for folder in /proc/[0-9]*; do
  pid="${folder#/proc/}"
  name="$(cat "$folder/comm" 2>/dev/null)" || continue
  case "$name" in
    php* | chrom* | firefox* | GeckoMain | Web* | Isolated* | RDD* | Socket* | Utility* | Privileged* | forkserver | node) ;;
    *) continue ;;
  esac
  if tr '\0' '\n' < "$folder/environ" 2>/dev/null | grep -qxF "ORVANDEL_TEST_RUN=$ORVANDEL_TEST_RUN"; then
    left+=("$pid")
    echo "Left running by the tests: $pid $(tr '\0' ' ' < "$folder/cmdline" 2>/dev/null | cut -c1-120)"
  fi
done
if ((${#left[@]} > 0)); then
  kill -KILL "${left[@]}" 2>/dev/null || true
  status=1
fi
exit "$status"
