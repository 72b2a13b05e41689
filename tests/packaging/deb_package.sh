#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no error and no warning
# may remain), unpacks it into a temporary root (dpkg -x) and runs the
# unpacked program the way a user would, to see that it finds its
# product database where the package put it, and that it runs as a Wayland
# client under a headless weston. The program reads no setting, so the proof
# of the database is what it opens: on a virtual X
# display, under strace, the test accepts the terms, ticks "Residence Time",
# presses "Next", goes to the Product page and presses the "??" button of
# row 1, which opens the add-product dialog and reads the database. The
# strace log must then show <root>/usr/share/nitrogen-calculator/ProductsEnc.dat
# opened successfully.
#
#   deb_package.sh BUILD-DIR APP-ID PROGRAM DATA-SUBDIR
set -euo pipefail

build=$1 id=$2 program=$3 datadir=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/lnc-deb.XXXXXX")
xvfb_pid="" strace_pid="" app_pid="" weston_pid="" wayland_pid=""

cleanup() {
  # Only the processes this script started, by their ids.
  [ -n "$wayland_pid" ] && kill -KILL "$wayland_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill -TERM "$weston_pid" 2>/dev/null || true
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
  [ -n "$strace_pid" ] && kill -KILL "$strace_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in cpack.log program.log weston.log wayland.log; do
    [ -s "$work/$log" ] && { echo "--- $log" >&2; tail -n 30 "$work/$log" >&2; }
  done
  [ -s "$work/strace.log" ] && { echo "--- files the program tried to open (last 20)" >&2; grep -a openat "$work/strace.log" | tail -n 20 >&2; }
  exit 1
}

. "$(dirname "$0")/x_display.sh"

# --- The package -------------------------------------------------------------

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || fail "cpack -G DEB failed"
debs=("$work"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}

# lintian, as Debian's archive would run it: an error or a warning fails the
# test; what it says is printed in any case.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps.sh installs it)"
lintian_status=0
lintian --info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.log" >"$work/lintian.tags" || true
echo "lintian $(lintian --print-version) on $(basename "$deb"): $([ -s "$work/lintian.tags" ] && echo || echo "no tags")"
cat "$work/lintian.tags"
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings (exit status $lintian_status)"
! grep -Eq '^[EW]: ' "$work/lintian.tags" || fail "lintian reports errors or warnings"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$program" ] || fail "package name is $(field Package), not $program"
[ -n "$(field Version)" ] || fail "the package has no version"
field Maintainer | grep -q '@example\.org>' || fail "maintainer $(field Maintainer) has no address at example.org"
case "$(field Section)" in science | misc) ;; *) fail "section is $(field Section)" ;; esac
field Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt 6 Widgets: $(field Depends)"
# The typeface is inside the program: the package needs no font package.
! dpkg-deb --field "$deb" Depends Recommends | grep -q 'fonts-wine' || fail "the package still asks for fonts-wine"

root="$work/root"
dpkg -x "$deb" "$root"
for f in "usr/bin/$program" "usr/$datadir/ProductsEnc.dat" "usr/share/applications/$id.desktop" \
         "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "usr/share/icons/hicolor/48x48/apps/$id.png" "usr/share/doc/$program/copyright" \
         "usr/share/doc/$program/changelog.gz" "usr/share/man/man1/$program.1.gz" "usr/share/mime/packages/$id.xml"; do
  [ -e "$root/$f" ] || fail "the package does not hold /$f"
done

# The program hardened and stripped: a position-independent executable, its
# global offset table read-only after start (RELRO with BIND_NOW), no symbol
# table and none of the compiler's .comment and .note sections.
binary="$root/usr/bin/$program"
readelf -h "$binary" | grep -q 'Type:.*DYN' || fail "the program is not a position-independent executable"
readelf -d "$binary" | grep -q 'FLAGS_1.*PIE' || fail "the program is not flagged PIE"
readelf -d "$binary" | grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' || fail "the program is not linked with BIND_NOW"
readelf -lW "$binary" | grep -q 'GNU_RELRO' || fail "the program has no RELRO segment"
sections=$(readelf -SW "$binary")
! grep -Eq ' \.(symtab|comment|note) ' <<<"$sections" || fail "the program is not stripped: $(grep -E ' \.(symtab|comment|note) ' <<<"$sections")"
# The package's dependencies bring the Qt libraries the program links.
for lib in libqt6svg6 libqt6printsupport6; do
  field Depends | grep -q "$lib" || fail "the package does not depend on $lib: $(field Depends)"
done

# --- The unpacked program, run as a user runs it -----------------------------

start_xvfb

# Started from another folder, so that nothing is found by accident.
(cd "$work" && exec env DISPLAY="$display" QT_QPA_PLATFORM=xcb \
  strace -f -qq -e trace=openat -o "$work/strace.log" "$root/usr/bin/$program") >"$work/program.log" 2>&1 &
strace_pid=$!

intro=$(wait_window 20 "Kelvanor - Terms Of Use") || fail "the introduction dialog did not appear"
app_pid=$(DISPLAY=$display xdotool getwindowpid "$intro" 2>/dev/null || true)
x() { DISPLAY=$display xdotool "$@"; }

# Accept (the focused default button), tick "Residence Time" (focused after
# Accept) with the space bar, then "Next" (the default button) with Enter.
x windowfocus --sync "$intro"
x key --delay 100 Return
sleep 0.3
x key --delay 100 space
sleep 0.3
x key --delay 100 Return

main=$(wait_window 10 "Kelvanor - Nitrogen Calculator") || fail "the main window did not appear after Next"
[ -n "$app_pid" ] || app_pid=$(x getwindowpid "$main" 2>/dev/null || true)
x windowfocus --sync "$main"
# The " Product" tab header, then the "??" button of row 1 (positions in the
# window's client area, below its menu bar of 16 pixels, at the program's Tahoma
# 8.25 pt).
x mousemove --window "$main" 122 38 click 1
sleep 0.5
x mousemove --window "$main" 34 110 click 1
wait_window 10 "Add Product" >/dev/null || fail "the add-product dialog did not open"

# The database: opened from where the package put it, and nothing failed.
expected=$(realpath "$root/usr/$datadir/ProductsEnc.dat")
opened=""
while IFS= read -r line; do
  path=${line#*openat(*\"}
  path=${path%%\"*}
  [ -e "$path" ] && [ "$(realpath "$path")" = "$expected" ] && opened=$line
done < <(grep -a 'ProductsEnc\.dat' "$work/strace.log" | grep -av ' = -1 ')
[ -n "$opened" ] || fail "the program did not open $expected"
echo "opened: $opened"
! grep -a 'ProductsEnc\.dat' "$work/strace.log" | grep -a ' = -1 ' | grep -aqv "/usr/bin/ProductsEnc.dat" ||
  fail "a failed attempt to open the database: $(grep -a 'ProductsEnc\.dat' "$work/strace.log" | grep -a ' = -1 ')"
# No message about the database (it would be a second window besides the dialog).
if x search --onlyvisible --name "^Kelvanor - Nitrogen Calculator\$" | grep -qv "^$main\$"; then
  fail "the program showed a message besides the add-product dialog"
fi

# Close the program: it has no command for it that a script can reach
# without a window manager, so it is ended by its process id (strace writes
# the traced program's id first on every line).
[ -n "$app_pid" ] || app_pid=$(awk 'NR == 1 { print $1 }' "$work/strace.log")
[ -n "$app_pid" ] && kill -TERM "$app_pid" 2>/dev/null || true
for ((i = 0; i < 50; i++)); do
  kill -0 "$strace_pid" 2>/dev/null || break
  sleep 0.1
done

# --- The unpacked program under a Wayland compositor --------------------------

# Qt's Wayland plugin comes recommended: without it a Wayland session runs
# the program through XWayland. Under a headless weston, the program opens
# its introduction dialog as a Wayland window and tells the compositor its
# desktop entry's id, by which the window is matched to the menu entry and
# the icon (read from the client's protocol log).
field Recommends | grep -q 'qt6-wayland' || fail "the package does not recommend qt6-wayland: $(field Recommends)"
command -v weston >/dev/null || fail "weston is not installed (scripts/deps.sh installs it)"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=lnc-wayland --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for ((i = 0; i < 100; i++)); do
  [ -S "$runtime/lnc-wayland" ] && break
  sleep 0.1
done
[ -S "$runtime/lnc-wayland" ] || fail "weston did not start"
(cd "$work" && exec env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=lnc-wayland QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=1 "$root/usr/bin/$program") >"$work/wayland.log" 2>&1 &
wayland_pid=$!
for ((i = 0; i < 200; i++)); do
  grep -aq 'set_title("Kelvanor - Terms Of Use")' "$work/wayland.log" && break
  kill -0 "$wayland_pid" 2>/dev/null || break
  sleep 0.1
done
grep -aq 'set_title("Kelvanor - Terms Of Use")' "$work/wayland.log" ||
  fail "the introduction dialog did not appear as a Wayland window"
grep -aq "set_app_id(\"$id\")" "$work/wayland.log" ||
  fail "the program did not tell the compositor its desktop file name $id: $(grep -a set_app_id "$work/wayland.log" | head -n 1)"
echo "wayland: $(grep -a 'set_app_id' "$work/wayland.log" | head -n 1 | sed 's/^.*-> //')"
kill -TERM "$wayland_pid" 2>/dev/null || true
wait "$wayland_pid" 2>/dev/null || true
wayland_pid=""

echo "deb package: ok ($(basename "$deb"))"
