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
build/tools/runengine --list "$PWD/build/bin/Samples/Sample test.ovl" --output "$output"
echo "The question bank is $bank"
# The engine leaves the launch file beside the exam program, or names the bank to it when the
# bank file type is registered (the editor registers it at its first start).
if [ -f build/bin/OVX.txt ]; then build/tools/openbank; else build/tools/openbank openShellCall "$bank"; fi
if [ -n "$display" ]; then build/bin/OVX openShellCall "$bank"; fi
