#!/usr/bin/env bash
# Installs what is needed, builds the programs and runs the main job on the sample.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release
build/bin/tagdump build/bin/Samples/sample-page.txt
