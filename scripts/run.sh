#!/usr/bin/env bash
# Installs what is missing, builds Savantix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=Release -DSAVANTIX_TESTS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/shell/savantix
