#!/usr/bin/env bash
# Builds the game with its demo data and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

BUILD=${ZS_GAME_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZS_BUILD_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)"

if [ ! -x "$BUILD/bin/Velas3" ]; then
  echo "The game program is not built yet."
  exit 0
fi
# The game folder is the current directory: the program, its libraries and data.zip live in bin/.
cd "$BUILD/bin"
exec ./Velas3 "$@"
