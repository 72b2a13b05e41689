#!/usr/bin/env bash
# The windows look the same with and without a Tahoma on the machine: the
# screenshot tool draws the introduction dialog (the terms, and the choice)
# and the Installation page on a virtual X display at 96 dpi, once as the
# machine is and once with Tahoma hidden (without_tahoma.sh), and every pixel
# must match.
#
#   screenshots_without_tahoma.sh SCREENSHOT-TOOL
set -euo pipefail

tool=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lnc-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT
states=(intro-terms intro-choice main-installation)

export QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 QT_ENABLE_HIGHDPI_SCALING=0 LC_ALL=C.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE
shoot() {  # FOLDER [WRAPPER ...]
  local out=$1
  shift
  "$@" xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$tool" "$out" "${states[@]}" >"$out.log" 2>&1 ||
    { cat "$out.log" >&2; echo "FAIL: the screenshot tool failed" >&2; exit 1; }
}
shoot "$work/as-is"
shoot "$work/no-tahoma" bash "$here/without_tahoma.sh"
grep -h '^no Tahoma' "$work/no-tahoma.log" || true

failures=0
for state in "${states[@]}"; do
  differing=$(compare -metric AE "$work/as-is/$state.png" "$work/no-tahoma/$state.png" null: 2>&1) || true
  echo "$state: $differing pixels differ"
  [ "$differing" = "0" ] || failures=$((failures + 1))
done
[ "$failures" -eq 0 ] || { echo "FAIL: $failures picture(s) differ without Tahoma" >&2; exit 1; }
