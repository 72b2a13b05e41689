#!/usr/bin/env bash
# Checks where the windows open on a virtual X display with a window manager
# (openbox, which centres a window that does not place itself), for the screen
# sizes the program must fit: as start-up places the main window, and with the
# user's main window at the screen's left and right edge. The frames are read
# from the X server. Keeps a picture of each screen in
# docs/screenshots/results-placement-*.png.
#
#   scripts/placement-screenshots.sh
#
# The build folder is build/ unless LNC_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${LNC_BUILD_DIR:-build}
out=$(realpath -m "${SCREENSHOT_DIR:-docs/screenshots}")
test_bin="$build/bin/results_ui_test_results_placement"

scripts/deps.sh
cmake --build "$build" --target results_ui_test_results_placement
mkdir -p "$out"

export QT_QPA_PLATFORM=xcb
export QT_FONT_DPI=96
export QT_ENABLE_HIGHDPI_SCALING=0
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE
export LC_ALL=C.UTF-8

# screen size, where the user puts the main window after start-up ("" leaves
# it where start-up put it), picture name. Side by side the two windows need
# 1273 pixels under openbox: on 1280 pixels start-up leaves room beside the
# main window; on 1024 there is none (nor beside a main window the user put in
# the middle of the screen), and the results must keep clear of "Calculate".
cases=(
  "1280x1024||results-placement-1280x1024"
  "1280x1024|left|results-placement-1280x1024-main-left"
  "1280x1024|right|results-placement-1280x1024-main-right"
  "1280x1024|middle|results-placement-1280x1024-main-middle"
  "1024x768||results-placement-1024x768"
  "1024x768|left|results-placement-1024x768-main-left"
  "1024x768|right|results-placement-1024x768-main-right"
)
status=0
for c in "${cases[@]}"; do
  IFS='|' read -r size main name <<<"$c"
  echo "== $size ${main:+main window moved: $main}"
  if ! LNC_PLACEMENT_MAIN="$main" LNC_PLACEMENT_SHOT="$out/$name.png" \
      xvfb-run -a -s "-screen 0 ${size}x24 -dpi 96 -nolisten tcp" \
      bash -c 'openbox & wm=$!; sleep 1; "$0" -o -,txt; rc=$?; kill $wm; exit $rc' "$test_bin"; then
    status=1
  fi
done
exit $status
