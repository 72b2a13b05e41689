#!/usr/bin/env bash
# Runs the test program given with a home, a configuration, cache, data and
# state folder of its own, all empty, and fails when any of them holds
# anything once the program has ended.
#
#   test_nothing_written.sh TEST-PROGRAM
set -euo pipefail

top=$(mktemp -d "${TMPDIR:-/tmp}/lnc-home.XXXXXX")
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/home" "$top/config" "$top/cache" "$top/data" "$top/state"

status=0
env HOME="$top/home" XDG_CONFIG_HOME="$top/config" XDG_CACHE_HOME="$top/cache" XDG_DATA_HOME="$top/data" \
  XDG_STATE_HOME="$top/state" LNC_EMPTY_HOME=1 "$1" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the test program failed ($status)" >&2; exit 1; }

written=$(find "$top/home" "$top/config" "$top/cache" "$top/data" "$top/state" -mindepth 1)
if [ -n "$written" ]; then
  echo "FAIL: the program wrote files nobody asked for:" >&2
  echo "$written" >&2
  exit 1
fi
echo "nothing written: ok"
