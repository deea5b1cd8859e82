#!/usr/bin/env bash
# Installs what is needed, builds the programs and runs the suite's main job on the sample test
# (build/bin/Samples, from data/Samples): the engine builds its test list into a question bank,
# with every dialog answered as the author would, and the exam program opens the bank as the
# engine starts it. Without a display both run offscreen and print where the bank is and what
# the exam program loaded; with one, the exam window then shows the bank.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release

output="$PWD/build/Sample output"
mkdir -p "$output"
display="${DISPLAY:-}${WAYLAND_DISPLAY:-}"
if [ -z "$display" ]; then export QT_QPA_PLATFORM=offscreen; fi

bank="$output/Sample test.ovb"
# openbank takes the exam program's place when the engine starts it, with the engine's arguments.
# The job fails the script whenever it does not make its whole output (build/tools/runengine --help
# lists the exit statuses).
status=0
build/tools/runengine --list "$PWD/build/bin/Samples/Sample test.ovl" --output "$output" --exam build/tools/openbank || status=$?
if [ "$status" -ne 0 ]; then
    echo "The main job failed: runengine ended with exit status $status (build/tools/runengine --help)" >&2
    exit "$status"
fi
echo "The question bank is $bank"
if [ -n "$display" ]; then build/bin/OVX openShellCall "$bank"; fi
