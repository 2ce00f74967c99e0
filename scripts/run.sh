#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on its default data directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
exec build/bin/vesksol "$@"
