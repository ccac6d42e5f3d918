#!/usr/bin/env bash
# Writes a picture of every window and every page, each with a save file built for it loaded,
# into a folder (default: build/gallery), for a person to look over. Headless: no display needed.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="$(realpath -m "${1:-build/gallery}")"
bash scripts/deps.sh
bash scripts/configure.sh build/test -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/test -j "$(nproc)" --target contract_test
rm -rf "$folder"
mkdir -p "$folder"
# The layout check walks every window and page; with SAVANTIX_GALLERY set it also saves them.
QT_QPA_PLATFORM=offscreen SAVANTIX_GALLERY="$folder" \
  build/test/tests/editors/contract_test --gtest_filter='*DrawnWhole*' >/dev/null 2>&1 || true
echo "$(ls "$folder" | wc -l) pictures in $folder"
