#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs every test again, and a short
# soak, in a build of the whole program with AddressSanitizer and UndefinedBehaviorSanitizer, and
# fuzzes each of the readers of the files a player gives the game for half a minute. Between the
# first two, the real game on a bare X server and under mutter as the X11 window manager
# (scripts/desktops.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure
scripts/desktops.sh --quick  # the real game on a bare X server and under mutter's X11 session
scripts/build.sh build-asan -DVESK_SANITIZE=ON -DVESK_CORE_ONLY=OFF -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-asan --output-on-failure
build-asan/bin/vesk_soak 50000  # a short run of the soak command (scripts/soak.sh runs 10^6)
scripts/fuzz.sh 30  # a short run of each fuzz target (scripts/fuzz.sh alone: 10 minutes each)
