#!/usr/bin/env bash
# Checks formatting, sets up the machine, builds everything warning-free and runs the whole test suite,
# then again under AddressSanitizer and UndefinedBehaviorSanitizer, the threaded modules (the settings
# writer, the rasteriser's workers) under ThreadSanitizer, then the fuzz targets briefly. The release suite
# runs with an empty HOME of its own and fails when a test writes anything there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The cheap checks first: formatting of every tracked source file.
bash scripts/check_format.sh
# The game folders depend on each other in one direction only (cheap: it reads #include lines).
python3 scripts/check_layers.py
jobs=$(nproc)
# Files and lines only: every test executable carries its own copy of the libraries' debug information,
# and the four builds with full debug information take over 30 GB.
debug_info=-DPP_DEBUG_INFO=lines

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPP_WERROR=ON $debug_info
cmake --build build/release -j "$jobs"
# With a HOME of its own, and no XDG folders pointing elsewhere: the suite never writes into a player's
# folders (each test makes a temporary data folder of its own, the app's tests pass --data), so that HOME
# has to be empty afterwards.
test_home=$(mktemp -d)
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$test_home" \
  ctest --test-dir build/release -j "$jobs" --output-on-failure --timeout 300
if [ -n "$(ls -A "$test_home")" ]; then
  echo "The tests wrote into their empty HOME ($test_home):" >&2
  find "$test_home" -mindepth 1 >&2
  exit 1
fi
rmdir "$test_home"
du -sh build/release && df -h build

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPP_WERROR=ON -DPP_SANITIZE=ON -DPP_BENCH=OFF \
  $debug_info
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize -j "$jobs" --output-on-failure --timeout 600
du -sh build/sanitize && df -h build

# The threaded modules under ThreadSanitizer: the settings store's writer thread and the rasteriser's
# worker threads (the UI overlay draws on them too), a small build of their tests only (one test
# executable per module, so the rest of the engine's tests stay unbuilt).
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPP_WERROR=ON -DPP_TSAN=ON -DPP_BENCH=OFF \
  -DPP_TESTS_PER_MODULE=ON $debug_info
cmake --build build/tsan -j "$jobs" --target test_engine_settings test_engine_render test_engine_canvas_render
TSAN_OPTIONS="halt_on_error=1 die_after_fork=0" build/tsan/engine/settings/test_engine_settings
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan -j "$jobs" --output-on-failure --timeout 600 \
  -R '^(RasterThreads|RasterizerTest|GoldenScenes|RenderSystemTest|CameraTest|Draw|CanvasRendererTest)'

if [ -d fuzz ]; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DPP_FUZZ=ON -DPP_BENCH=OFF $debug_info
  cmake --build build/fuzz -j "$jobs" --target fuzz_all
  bash fuzz/run.sh build/fuzz 120
fi
