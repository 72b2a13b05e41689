#!/usr/bin/env bash
# Checks where the results window opens on a virtual X display with a window
# manager (openbox), for the screen sizes the program must fit, and keeps a
# picture of each screen in docs/screenshots/results-placement-*.png.
#
#   scripts/placement-screenshots.sh
#
# The build folder is build/ unless LNC_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${LNC_BUILD_DIR:-build}
out=${SCREENSHOT_DIR:-docs/screenshots}
test_bin="$build/bin/results_ui_test_results_placement"

scripts/deps.sh
cmake --build "$build" --target results_ui_test_results_placement
mkdir -p "$out"

export QT_QPA_PLATFORM=xcb
export QT_FONT_DPI=96
export QT_ENABLE_HIGHDPI_SCALING=0
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE
export LC_ALL=C.UTF-8

# screen size, where the main window stands ("" lets the window manager place
# it, in the middle of the screen), picture name. Side by side the two windows
# need 1273 pixels: on 1280 pixels there is room beside a main window near
# either edge, not beside one in the middle.
cases=(
  "1280x1024|0,40|results-placement-1280x1024-right"
  "1280x1024|652,40|results-placement-1280x1024-left"
  "1280x1024||results-placement-1280x1024-middle"
  "1024x768||results-placement-1024x768"
)
status=0
for c in "${cases[@]}"; do
  IFS='|' read -r size main name <<<"$c"
  echo "== $size ${main:+main at $main}"
  if ! LNC_PLACEMENT_MAIN="$main" LNC_PLACEMENT_SHOT="$PWD/$out/$name.png" \
      xvfb-run -a -s "-screen 0 ${size}x24 -dpi 96 -nolisten tcp" \
      bash -c 'openbox & wm=$!; sleep 1; "$0" -o -,txt; rc=$?; kill $wm; exit $rc' "$test_bin"; then
    status=1
  fi
done
exit $status
