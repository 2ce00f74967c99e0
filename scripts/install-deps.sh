#!/usr/bin/env bash
# Installs the Debian packages the game, its build and its tests need, when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh g++ cmake make qt6-base-dev libsdl2-dev libgtest-dev libbenchmark-dev \
  xvfb xauth xdotool x11-utils desktop-file-utils appstream libxcb1-dev clang-14 libclang-rt-14-dev
