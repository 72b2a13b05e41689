#!/usr/bin/env bash
# Runs a command on a machine without Tahoma, as far as the command can tell:
# fontconfig is told to reject every face of that family, and, where this
# user may make a private mount namespace (root, or unprivileged namespaces),
# the folder Debian's fonts-wine installs into is covered by an empty one for
# this command alone, as if the package were not installed. The program must
# then look the same, from the copy of the face it carries inside itself.
#
#   without_tahoma.sh COMMAND [ARGUMENT ...]
set -euo pipefail

conf=$(mktemp -d "${TMPDIR:-/tmp}/lnc-notahoma.XXXXXX")
trap 'rm -rf "$conf"' EXIT
cat >"$conf/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="family"><string>Tahoma</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
XML
export FONTCONFIG_FILE="$conf/fonts.conf"

if fc-list :family=Tahoma file | grep -q .; then
  echo "FAIL: fontconfig still lists a Tahoma: $(fc-list :family=Tahoma file)" >&2
  exit 1
fi

wine_fonts=/usr/share/wine/fonts
if [ -d "$wine_fonts" ] && unshare -m --propagation private true 2>/dev/null; then
  # The check that the folder is empty runs inside the namespace, before the command.
  exec unshare -m --propagation private bash -c '
    mount -t tmpfs -o size=16k,mode=755 lnc-no-fonts "$0" || exit 1
    [ -z "$(ls -A "$0")" ] || { echo "FAIL: $0 is not empty" >&2; exit 1; }
    echo "no Tahoma: fontconfig rejects it and $0 is empty" >&2
    exec "$@"' "$wine_fonts" "$@"
fi
echo "no Tahoma: fontconfig rejects it (${wine_fonts} $([ -d "$wine_fonts" ] && echo "cannot be hidden here" || echo "does not exist"))" >&2
exec "$@"
