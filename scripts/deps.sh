#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-qpa-plugins
  fonts-wine fontconfig   # fonts-wine: the Tahoma face the build embeds in the program
  cups cups-bsd printer-driver-cups-pdf poppler-utils
  xvfb xdotool imagemagick x11-utils strace openbox git
  desktop-file-utils appstream dpkg-dev lintian
  shared-mime-info xdg-utils libfile-mimeinfo-perl   # the project files' media type, checked as a desktop would
  clang libclang-rt-14-dev libbenchmark-dev
  nlohmann-json3-dev      # the project files' JSON
  qt6-gtk-platformtheme adwaita-qt6 gnome-themes-extra   # the windows tried under GTK's dark theme and Adwaita-Dark
  qt6-wayland weston      # the program started under a headless Wayland compositor
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
