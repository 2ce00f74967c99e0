#!/usr/bin/env bash
# Plays random events (a million by default) through the game's event handlers in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, checking the piles after every event. Prints
# events per second, and on a failure the seed and its last events.
#   scripts/soak.sh [events] [--seed N]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build-soak -DVESK_SANITIZE=ON -DVESK_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build-soak/bin/vesk_soak "$@"
