#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# the test suite in the normal build, the same suite built with the address
# and undefined-behaviour sanitizers, and a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLNC_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
# LNC_FRESH_CLONE_TEST: also ./run.sh in a clean clone (packaging_fresh_clone_run).
LNC_FRESH_CLONE_TEST=1 ctest --test-dir build --output-on-failure -j "$jobs"

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan).
scripts/sanitize.sh
# libFuzzer: 60 s for each target, side by side (build-fuzz).
scripts/fuzz.sh
