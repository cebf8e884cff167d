#!/usr/bin/env bash
# Builds the rules and model tests again with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs them headless: any invalid memory access, leak or undefined behaviour
# fails the test that met it. View tests, benchmarks and the application are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1" \
    -DDIVOZIZ_SANITIZE=address,undefined -DDIVOZIZ_BUILD_VIEW_TESTS=OFF \
    -DDIVOZIZ_BUILD_BENCHMARKS=OFF "${launcher[@]}"
cmake --build build-sanitize --parallel "$(nproc)" --target rules_and_model_tests
cd build-sanitize
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/../tests/support/lsan.supp
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
# The GL driver unloads itself before the leak check runs, so what it keeps cannot be told from a
# leak of ours: the tests that draw run without the leak check (every other check stays on).
xvfb-run -a -s "-screen 0 1920x1080x24" \
    ../scripts/run-ctest.sh --parallel "$(nproc)" -L "rules|model" -LE gpu "$@"
ASAN_OPTIONS=detect_leaks=0:check_initialization_order=1 xvfb-run -a -s "-screen 0 1920x1080x24" \
    ../scripts/run-ctest.sh --parallel "$(nproc)" -L gpu "$@"
