#!/usr/bin/env bash
# Builds the benchmarks optimised, in their own build folder, and runs them:
# the core's hot paths (lnc-bench-core, Google Benchmark) and the start-up
# against a minimal Qt program (lnc-bench-startup). docs/performance.md
# explains the figures.
#
#   scripts/bench.sh [BUILD-DIR]    default: build-bench
#
# Exit status 1 when a figure misses its mark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${1:-build-bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLNC_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target lnc-bench-core lnc-bench-startup lnc-startup-phases

echo "== Machine"
echo "$(nproc) CPUs: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

status=0
echo "== Core (lnc-bench-core)"
"$build/bin/lnc-bench-core" --benchmark_color=false || status=1
echo
echo "== Start-up (lnc-bench-startup)"
"$build/bin/lnc-bench-startup" 21 || status=1
echo
echo "== Where the start-up time goes (lnc-startup-phases, one run)"
QT_QPA_PLATFORM=offscreen "$build/bin/lnc-startup-phases" 2>&1 >/dev/null | grep -v '^QStandardPaths'
exit $status
