#!/usr/bin/env bash
# configure.sh <build folder> [cmake options...]: configures a build of Savantix there with Ninja.
# A folder set up earlier with another generator is set up afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="$1"
shift
cache="$folder/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  rm -rf "$cache" "$folder/CMakeFiles"
fi
cmake -S . -B "$folder" -G Ninja "$@"
