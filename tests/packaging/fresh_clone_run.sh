#!/usr/bin/env bash
# The README's first command as a new user meets it: a clean clone of the
# repository, ./run.sh on an X display with a window manager, the terms
# accepted, "Residence Time" ticked, the Product page, "??" of row 1. The
# add-product dialog must then have read the shipped database: run.sh builds
# only the program's target, so this shows that target brings the database.
#
#   fresh_clone_run.sh SOURCE-DIR [PICTURE.png]
#
# Proof: the clone's build/bin/ProductsEnc.dat exists and the program opened
# it (strace), and the dialog has its plain size (it grows to tell a problem).
# PICTURE.png, when named, is the screen with the category list dropped down.
#
# It builds the program from nothing, which takes minutes, so it runs only
# when LNC_FRESH_CLONE_TEST=1 (test.sh sets it) and is reported as skipped
# otherwise.
set -euo pipefail

src=$1 picture=${2:-}
if [ "${LNC_FRESH_CLONE_TEST:-0}" != 1 ]; then
  echo "skipped: builds the program in a fresh clone (minutes); set LNC_FRESH_CLONE_TEST=1 to run it"
  exit 77
fi
if ! git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
  echo "skipped: $src is not a git checkout, so there is nothing to clone"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lnc-clone.XXXXXX")
xvfb_pid="" wm_pid="" run_pid="" app_pid=""

cleanup() {
  # Only the processes this script started, by their ids.
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
  [ -n "$run_pid" ] && kill -KILL "$run_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill -TERM "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/run.log" ] && { echo "--- run.sh (last 30 lines)" >&2; tail -n 30 "$work/run.log" >&2; }
  exit 1
}

. "$(dirname "$0")/x_display.sh"

git clone -q "$src" "$work/clone" || fail "git clone $src failed"
clone=$work/clone
[ ! -e "$clone/build" ] || fail "the clone already has a build folder"

start_xvfb

# A window manager, as on a desktop: it places, frames and focuses windows.
DISPLAY=$display openbox >"$work/wm.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 100; i++)); do
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

# run.sh exactly as the README gives it; strace records what is opened (the
# filter keeps the build under it at nearly full speed).
(cd "$clone" && exec env -u QT_QPA_PLATFORM DISPLAY="$display" \
  strace --seccomp-bpf -f -qq -e trace=openat -o "$work/strace.log" ./run.sh) >"$work/run.log" 2>&1 &
run_pid=$!

intro=$(wait_window 1800 "Kelvanor - Terms Of Use" "$run_pid") || fail "the introduction dialog did not appear"
app_pid=$(DISPLAY=$display xdotool getwindowpid "$intro" 2>/dev/null || true)
x() { DISPLAY=$display xdotool "$@"; }

[ -f "$clone/build/bin/ProductsEnc.dat" ] || fail "building the program did not make build/bin/ProductsEnc.dat"

x windowactivate --sync "$intro"
x key --delay 100 Return  # Accept
sleep 0.3
x key --delay 100 space   # Residence Time
sleep 0.3
x key --delay 100 Return  # Next
main=$(wait_window 20 "Kelvanor - Nitrogen Calculator" "$run_pid") || fail "the main window did not appear after Next"
x windowactivate --sync "$main"
# The " Product" tab header, then the "??" button of row 1 (client-area
# positions, below the menu bar of 16 pixels).
x mousemove --window "$main" 122 38 click 1
sleep 0.5
x mousemove --window "$main" 34 110 click 1
dialog=$(wait_window 20 "Add Product" "$run_pid") || fail "the add-product dialog did not open"
sleep 0.3

# The dialog read the database: opened from the build folder, no problem told.
expected=$(realpath "$clone/build/bin/ProductsEnc.dat")
grep -a 'ProductsEnc\.dat' "$work/strace.log" | grep -av ' = -1 ' | grep -aq "\"$expected\"" ||
  fail "the program did not open $expected"
size=$(x getwindowgeometry "$dialog" | awk '/Geometry:/ { print $2 }')
[ "$size" = "402x216" ] || fail "the add-product dialog is $size, not 402x216: it tells a problem"

# The category list, dropped down (cmbCategorie).
x mousemove --window "$dialog" 250 18 click 1
sleep 0.5
if [ -n "$picture" ]; then
  import -display "$display" -window root "$picture" || fail "no picture of the screen"
  echo "picture: $picture"
fi
echo "fresh clone: ./run.sh built $(basename "$expected") with the program; \"??\" read it ($size dialog)"
