#!/usr/bin/env bash
# Installs what is needed, builds the programs and runs the suite's main job on the sample test
# (build/bin/Samples, from data/Samples): the engine builds its test list into a question bank,
# with every dialog answered as the author would, and the exam program opens the bank through
# the launch file the engine leaves. Without a display both run offscreen and print where the
# bank is and what the exam program loaded; with one, the exam window then shows the bank.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release

output="$PWD/build/Sample output"
mkdir -p "$output"
display="${DISPLAY:-}${WAYLAND_DISPLAY:-}"
if [ -z "$display" ]; then export QT_QPA_PLATFORM=offscreen; fi

build/tools/runengine --list "$PWD/build/bin/Samples/Sample test.ovl" --output "$output"
echo "The question bank is $output/Sample test.ovb"
build/tools/openbank
if [ -n "$display" ]; then build/bin/OVX openShellCall "$output/Sample test.ovb"; fi
