#!/usr/bin/env bash
# Writes a picture of every screen and panel of the demo game, as the screen check walks them
# through the real game, into a folder for a human look (default: screens/ in the build folder).
# Usage: tools/screens.sh [folder]
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${ZS_TEST_BUILD_DIR:-build-tests}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZS_SANITIZE=ON -DZS_BUILD_TESTS=ON >/dev/null
cmake --build "$BUILD" --target test_app zs_data zs_loose_pages

OUT=$(realpath -m "${1:-$BUILD/screens}")
mkdir -p "$OUT"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The check fails on a screen a player cannot read, but its pictures are written all the same.
status=0
ZS_SCREENS_DIR="$OUT" "$BUILD/tests/test_app" --gtest_filter='ReadableScreens.*' || status=$?
echo "screens written to $OUT"
exit $status
