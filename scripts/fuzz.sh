#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and gives each a bounded run.
#
#   scripts/fuzz.sh                 60 s per target
#   LNC_FUZZ_SECONDS=600 scripts/fuzz.sh
#
# Each target starts from its seeds in fuzz/corpus/<target> and keeps what it
# learns in <build>/corpus/<target>, so a later run goes on from there. An
# input that crashes, leaks, trips a sanitizer or runs longer than 5 s is
# saved in <build>/artifacts/ and fails the run; replay it with
#   <build>/<target> <build>/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

build="${LNC_FUZZ_BUILD_DIR:-build-fuzz}"
seconds="${LNC_FUZZ_SECONDS:-60}"
clang="${LNC_FUZZ_CXX:-clang++-14}"
targets=(fuzz_product_database fuzz_numbers fuzz_project_file)

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

mkdir -p "$build/artifacts" "$build/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  # The targets run side by side, one per core; -timeout marks a hang,
  # -rss_limit_mb a runaway allocation.
  "$build/$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="fuzz/$t.dict" -artifact_prefix="$build/artifacts/$t-" \
    "$build/corpus/$t" "fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.log")
    cov=$(grep -o 'cov: [0-9]*' "$build/logs/$t.log" | tail -1)
    echo "fuzz: $t: ${runs:-?} inputs in ${seconds} s, ${cov:-cov: ?}, no finding"
  else
    failed=1
    echo "fuzz: $t FAILED; the end of its log ($build/logs/$t.log):" >&2
    tail -n 60 "$build/logs/$t.log" >&2
  fi
done
exit "$failed"
