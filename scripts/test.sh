#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless under Xvfb. A test program that
# fails or dies of a signal fails the run; only a test stopped by its time limit runs once more
# (scripts/run-ctest.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
xvfb-run -a -s "-screen 0 1920x1080x24" \
    ../scripts/run-ctest.sh --parallel "$(nproc)" "$@"
