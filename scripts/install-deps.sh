#!/usr/bin/env bash
# Installs the Debian packages the game, its build and its tests need, when they are missing.
set -euo pipefail
packages=(g++ cmake make qt6-base-dev libsdl2-dev libgtest-dev libbenchmark-dev
          xvfb xauth xdotool desktop-file-utils appstream libxcb1-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
