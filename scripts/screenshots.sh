#!/usr/bin/env bash
# Takes the pictures of the program's windows for the documentation: builds the
# screenshot tool and runs it on a virtual X display at 96 dpi, with Tahoma.
#
#   scripts/screenshots.sh [--dark] [STATE ...]   every state, or the named ones
#
# Writes docs/screenshots/<state>.png (another folder: SCREENSHOT_DIR=...).
# With --dark the desktop is GTK's dark theme, taken through Qt's GTK platform
# theme as a GNOME desktop hands it over, and the pictures are <state>-dark.png.
# The build folder is build/ unless LNC_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."

dark=false
if [ "${1:-}" = --dark ]; then
  dark=true
  shift
fi
build=${LNC_BUILD_DIR:-build}
out=${SCREENSHOT_DIR:-docs/screenshots}

scripts/deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target lnc-screenshots

# The windows are laid out in pixels at 96 dpi (15 twips per pixel): the
# display, Qt and the fonts must agree on it, and no scaling may interfere.
export QT_QPA_PLATFORM=xcb
export QT_FONT_DPI=96
export QT_ENABLE_HIGHDPI_SCALING=0
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE
export LC_ALL=C.UTF-8

# A home of its own: the file dialogs show its documents folder, not yours.
# It knows the project file type, as an installed program's machine does.
home=$(mktemp -d /tmp/engineer.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents" "$home/.local/share/mime/packages"
cp packaging/org.example.Kelvanor.NitrogenCalculator.xml "$home/.local/share/mime/packages/"
update-mime-database "$home/.local/share/mime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_DOCUMENTS_DIR="$home/Documents"
out=$(realpath -m "$out")

if $dark; then
  export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
  shots="$home/shots"
  mkdir "$shots"
else
  unset QT_QPA_PLATFORMTHEME GTK_THEME
  shots=$out
fi

xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
  "$build/bin/lnc-screenshots" "$shots" "$@"

if $dark; then
  for shot in "$shots"/*.png; do
    cp "$shot" "$out/$(basename "$shot" .png)-dark.png"
  done
fi
