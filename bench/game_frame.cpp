// A steady frame of the shipped game, headless: the app's boot scene ("Boot", which loads "Game"), left
// idle for 10 s of game time, then stepped at 60 Hz. Reports the frame time and "allocs_per_frame", the
// heap allocations a frame makes after the warm-up (the aim is none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "alloc_count.h"
#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/register_all_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/settings/data_folder.h"
#include "game/RegisterAllTypes.h"

namespace {

using namespace engine;

void BM_IdleGameFrame(benchmark::State& state) {
    setenv("PP_CONTENT_DIR", PP_SOURCE_DIR "/content", 0);
    const auto data = std::filesystem::temp_directory_path() / "pp-bench-game-frame";
    std::filesystem::create_directories(data);
    setDataFolder(data);
    // The start-up of the app's main.
    registerAllTypes();
    game::registerAllTypes();
    CanvasRenderer::install();
    Engine engine;
    installContentScenes(engine.scenes());
    if (!engine.scenes().loadScene("Boot")) {
        state.SkipWithError("no content scene \"Boot\"");
        return;
    }
    engine.runFrames(600);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = bench_alloc::allocations();
        engine.step(1.f / 60.f);
        allocations += bench_alloc::allocations() - before;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["roots"] = engine.scenes().activeScene().rootCount();
    state.SetLabel("scene " + engine.scenes().activeScene().name());
}

BENCHMARK(BM_IdleGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
