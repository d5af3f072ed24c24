#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it: in a window when a display exists, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target puzzle_parade
exec build/release/app/puzzle_parade "$@"
