#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs the core tests and a short
# soak again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure
scripts/build.sh build-asan -DVESK_SANITIZE=ON -DVESK_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-asan --output-on-failure
build-asan/bin/vesk_soak 50000  # a short run of the soak command (scripts/soak.sh runs 10^6)
