#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the program, its product database where the program looks for it
# (<prefix>/bin/../<data folder>), the desktop entry, the icon as SVG and in
# every PNG size, and the AppStream metainfo, valid and naming each other.
#
#   install_layout.sh BUILD-DIR APP-ID PROGRAM DATA-SUBDIR
set -euo pipefail

build=$1 id=$2 program=$3 datadir=$4
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lnc-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need_file() { [ -f "$prefix/$1" ] || fail "$1 is not installed"; }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || { cat "$prefix/install.log" >&2; exit 1; }

[ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"

# The database: the very file the build made, found from the program's folder.
need_file "$datadir/ProductsEnc.dat"
if [ -f "$prefix/bin/../$datadir/ProductsEnc.dat" ]; then
  cmp -s "$build/bin/ProductsEnc.dat" "$prefix/$datadir/ProductsEnc.dat" || fail "the installed database differs from the built one"
else
  fail "bin/../$datadir/ProductsEnc.dat does not lead to the database"
fi

# What the program is, and under which licences: the program's own and that
# of the typeface it carries. Changelog and manual page compressed.
need_file "share/doc/$program/copyright"
need_file "share/doc/$program/changelog.gz"
need_file "share/man/man1/$program.1.gz"
if [ -f "$prefix/share/doc/$program/copyright" ]; then
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$prefix/share/doc/$program/copyright" || fail "the copyright file is not machine-readable"
  grep -q '^Files: fonts/tahoma.ttf' "$prefix/share/doc/$program/copyright" || fail "the copyright file leaves out the typeface"
fi
if [ -f "$prefix/share/man/man1/$program.1.gz" ]; then
  out=$(zcat "$prefix/share/man/man1/$program.1.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null) ||
    fail "man cannot format the manual page: $out"
  [ -z "$out" ] || fail "man warns about the manual page: $out"
fi

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
need_file "$desktop"
need_file "$metainfo"
need_file "share/icons/hicolor/scalable/apps/$id.svg"

# PNG: the signature, then width and height as the first fields of IHDR.
for size in 16 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  need_file "$png" || continue
  [ -f "$prefix/$png" ] || continue
  signature=$(od -An -tx1 -N8 "$prefix/$png" | tr -d ' \n')
  [ "$signature" = "89504e470d0a1a0a" ] || { fail "$png is not a PNG file"; continue; }
  width=$(od -An -tu1 -j16 -N4 "$prefix/$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  height=$(od -An -tu1 -j20 -N4 "$prefix/$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done

# The project files' media type: installed, valid, and what a saved project
# is taken for (by its name, and by its content without one).
mime=share/mime/packages/$id.xml
need_file "$mime"
if [ -f "$prefix/$mime" ]; then
  out=$(XDG_DATA_DIRS="$prefix/share:/usr/share" update-mime-database "$prefix/share/mime" 2>&1) || fail "update-mime-database: $out"
  [ -z "$out" ] || fail "update-mime-database reports: $out"
  project=$(mktemp -d "${TMPDIR:-/tmp}/lnc-mime.XXXXXX")
  cp "$(dirname "$0")/../../fuzz/corpus/fuzz_project_file/worked-example.ncproj" "$project/Northport Foods.ncproj"
  cp "$project/Northport Foods.ncproj" "$project/renamed"
  for file in "$project/Northport Foods.ncproj" "$project/renamed"; do
    type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$project/none" xdg-mime query filetype "$file" 2>&1)
    [ "$type" = "application/x-nitrogen-calculator-project" ] || fail "xdg-mime takes $(basename "$file") for $type"
  done
  rm -rf "$project"
fi

# Validators: warnings count as failures.
if [ -f "$prefix/$desktop" ]; then
  out=$(desktop-file-validate "$prefix/$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate reports: $out"
  grep -qx "Exec=$program %f" "$prefix/$desktop" || fail "the desktop entry does not start $program with a file"
  grep -qx "MimeType=application/x-nitrogen-calculator-project;" "$prefix/$desktop" ||
    fail "the desktop entry does not open project files"
  grep -qx "Icon=$id" "$prefix/$desktop" || fail "the desktop entry's icon is not $id"
fi
if [ -f "$prefix/$metainfo" ]; then
  out=$(appstreamcli validate --no-net --strict "$prefix/$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q "<id>$id</id>" "$prefix/$metainfo" || fail "the metainfo's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  grep -q "<binary>$program</binary>" "$prefix/$metainfo" || fail "the metainfo does not name the program $program"
  grep -q '<release version="[0-9]' "$prefix/$metainfo" || fail "the metainfo has no release version"
  grep -q '@[A-Z_]*@' "$prefix/$metainfo" && fail "the metainfo has unfilled placeholders"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install layout: ok"
