#!/usr/bin/env bash
# Builds the benchmarks optimised, in their own build folder, and runs them:
# the core's hot paths (lnc-bench-core, Google Benchmark) and the start-up
# against a minimal Qt program (lnc-bench-startup), offscreen and under xcb on
# a private Xvfb. Ends with one table of every judged figure against its mark.
# docs/performance.md explains the figures.
#
#   scripts/bench.sh [BUILD-DIR] [ROUNDS]   defaults: build-bench, 41 start-up rounds
#
# Exit status 1 when a figure misses its mark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${1:-build-bench}
rounds=${2:-41}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLNC_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target lnc-bench-core lnc-bench-startup lnc-startup-phases

verdicts=$(mktemp)
trap 'rm -f "$verdicts"' EXIT
export LNC_BENCH_VERDICTS=$verdicts

echo "== Machine"
echo "$(nproc) CPUs: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

status=0
echo "== Core (lnc-bench-core)"
"$build/bin/lnc-bench-core" --benchmark_color=false || status=1
echo
echo "== Start-up (lnc-bench-startup, $rounds rounds; offscreen, then xcb on Xvfb without a window manager)"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$build/bin/lnc-bench-startup" "$rounds" || status=1
echo
echo "== Where the start-up time goes (lnc-startup-phases, one run, offscreen)"
QT_QPA_PLATFORM=offscreen "$build/bin/lnc-startup-phases" 2>&1 >/dev/null | grep -v '^QStandardPaths'
echo
echo "== Verdicts (load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
{
  echo "figure|measured|set against|ratio|target|verdict"
  cat "$verdicts"
} | column -t -s '|'
exit $status
