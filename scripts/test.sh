#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless under Xvfb. A test that fails
# runs once more (the output keeps both runs): view tests wait on a loaded machine's frames.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
xvfb-run -a -s "-screen 0 1920x1080x24" \
    ctest --output-on-failure --parallel "$(nproc)" --repeat until-pass:2 "$@"
