#!/usr/bin/env bash
# Runs a command on a machine where another maker's "Tahoma" is installed:
# fontconfig is given a copy of DejaVu Sans under the family name Tahoma (its
# foundry stays that of DejaVu). The program must still draw with the Tahoma it
# carries inside itself.
#
#   with_other_tahoma.sh COMMAND [ARGUMENT ...]
set -euo pipefail

dir=$(mktemp -d "${TMPDIR:-/tmp}/lnc-othertahoma.XXXXXX")
trap 'rm -rf "$dir"' EXIT
face=$(fc-match -f '%{file}' 'DejaVu Sans')
[ -f "$face" ] || { echo "FAIL: no DejaVu Sans to stand in for another Tahoma" >&2; exit 1; }
mkdir "$dir/fonts"
cp "$face" "$dir/fonts/other-tahoma.ttf"
cat >"$dir/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$dir/fonts</dir>
  <cachedir>$dir/cache</cachedir>
  <match target="scan">
    <test name="file"><string>$dir/fonts/other-tahoma.ttf</string></test>
    <edit name="family" mode="assign_replace"><string>Tahoma</string></edit>
  </match>
</fontconfig>
XML
export FONTCONFIG_FILE="$dir/fonts.conf"
installed=$(fc-list :family=Tahoma foundry file)
echo "$installed" | grep -q 'other-tahoma.ttf' || { echo "FAIL: fontconfig does not list the other Tahoma" >&2; exit 1; }
echo "another Tahoma installed: $installed" >&2
"$@"
