#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it: in a window when a display exists, headless otherwise.
# The build keeps files and lines only of the debug information (enough for a crash's stack trace, a small
# fraction of the disk and the link time); PP_DEBUG_INFO=full bash scripts/play.sh builds with all of it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPP_DEBUG_INFO="${PP_DEBUG_INFO:-lines}"
cmake --build build/release -j "$(nproc)" --target puzzle_parade
exec build/release/app/puzzle_parade "$@"
