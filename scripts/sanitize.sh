#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (g++,
# -DLNC_SANITIZE=ON) in a build folder of its own and runs them with CTest.
# Any finding fails the test that made it: ASan stops at the first error, UBSan
# is built with -fno-sanitize-recover and halts, and LeakSanitizer (part of
# ASan) fails a test whose process ends with memory it never freed.
#
# Leak checking stays on for every test, the Qt window tests included. A leak
# inside a third-party library (libdbus, when a tool runs under a real X
# display; GLib, under Qt's GTK platform theme) is suppressed by its library's
# name in scripts/lsan.supp, never by turning the leak check off.
#
#   scripts/sanitize.sh                       build-asan, RelWithDebInfo
#   LNC_ASAN_BUILD_DIR=build-x scripts/sanitize.sh -R monkey   (extra args go to ctest)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${LNC_ASAN_BUILD_DIR:-build-asan}"
jobs="${LNC_JOBS:-$(nproc)}"

# Optimised with debug info: the sanitizers' reports keep their file and line,
# and the window tests run at a usable speed. Benchmarks are not tests.
# g++ leaves one check of undefined behaviour out of -fsanitize=undefined: a
# double converted to an integer type that cannot hold it. Our numbers come
# from what users type, so that one is added here. (Division of a double by
# zero is not undefined for us: it gives inf, which the calculations catch.)
extra="-fsanitize=float-cast-overflow"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLNC_WERROR=ON -DLNC_SANITIZE=ON \
  -DLNC_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$extra -fno-sanitize-recover=float-cast-overflow" \
  -DCMAKE_EXE_LINKER_FLAGS="$extra" -DCMAKE_SHARED_LINKER_FLAGS="$extra" \
  -DCMAKE_MODULE_LINKER_FLAGS="$extra" >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The monkey test runs another seed here than in the normal build (each run
# prints its seed), with fewer actions, as every action is slower.
export LNC_MONKEY_SEED="${LNC_MONKEY_SEED:-7}"
export LNC_MONKEY_ACTIONS="${LNC_MONKEY_ACTIONS:-6000}"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
