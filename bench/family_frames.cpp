// Each family's bot run drawn as in a window: the app's start-up (boot scene, then the family's scene),
// the family's own bot playing through touches (the app's --levels bots), every frame drawn into the
// screen buffer at 540 x 960 and at 1080 x 1920, with one raster thread and with the app's default
// count. Per frame it reports the mean, p95 and p99 of the whole frame (logic and drawing), next to the
// bare cost of the same pixels: clearing the screen buffer and copying it out (what presenting costs);
// "ratio" is the mean frame over that bare mean. "over_16ms" is the share of frames over 16.7 ms.
// "allocs_per_frame" counts the heap allocations of a whole frame after the warm-up, "draw_allocs" those
// of drawing one steady frame again (RenderSystem::renderFrame by hand, every 16th frame); the aim for
// the drawing is none. "hidden" is the share of frames whose cameras were not drawn, hidden under an
// opaque full-screen screen.
//
// The second benchmark measures the pixel loop: a full-screen flat, a blended and a textured quad drawn
// by the rasteriser against memset over the same bytes ("ratio" = fill / memset).
//
// PP_BENCH_LEVELS (default 2) sets the levels each bot plays, PP_BENCH_FRAMES (default 1500) the most
// frames a run takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "app/balance_bot.h"
#include "app/hexa_bot.h"
#include "app/level_bot.h"
#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/input/screen.h"
#include "engine/random/guid.h"
#include "engine/register_all_types.h"
#include "engine/render/display.h"
#include "engine/render/rasterizer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameLoader.h"
#include "game/services/RegisterGameServices.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 1.f / 60.f;

int envInt(const char* name, int fallback, int lo, int hi) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    return std::clamp(std::atoi(v), lo, hi);
}

enum Family { kMainRoad, kRoad, kBalance, kHexa };
const char* const kFamilyNames[] = {"main_road", "road", "balance", "hexa"};
const char* const kFamilyScenes[] = {"", "RoadSort", "BalanceScale", "Hexa"};

// One bot of the app, stepped after each frame.
struct AnyBot {
    std::unique_ptr<LevelBot> level;
    std::unique_ptr<HexaBot> hexa;
    std::unique_ptr<BalanceBot> balance;
    void step() {
        if (level) level->step();
        if (hexa) hexa->step();
        if (balance) balance->step();
    }
    bool done() const {
        return level ? level->done() : hexa ? hexa->done() : balance ? balance->done() : true;
    }
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

void setUpProcess() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("PP_CONTENT_DIR", PP_SOURCE_DIR "/content", 0);
    registerAllTypes();
    game::registerAllTypes();
}

void BM_FamilyFrames(benchmark::State& state) {
    const auto family = Family(state.range(0));
    const int width = int(state.range(1)), height = width * 16 / 9;
    const int threads = state.range(2) == 0 ? RenderSystem::defaultRasterThreads() : int(state.range(2));
    const int levels = envInt("PP_BENCH_LEVELS", 2, 1, 100);
    const int frameLimit = envInt("PP_BENCH_FRAMES", 1500, 60, 1000000);
    setUpProcess();

    for (auto _ : state) {
        // A fresh player: a data folder and settings store of its own, the bots' pinned boards.
        const auto data =
            std::filesystem::temp_directory_path() / ("pp-bench-family-frames-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        setDataFolder(data);
        (void)Settings::setInstance(std::make_unique<Settings>(data / "settings.json"));
        Guid::seedSource(HexaBot::kDefaultSeed);
        Common::GameLoader::setFamilyScene(kFamilyScenes[family]);

        std::FILE* quiet = std::fopen("/dev/null", "w");
        {
            Engine engine;
            CanvasRenderer::install();
            registerGameServices();
            Screen::setSize(width, height);
            Display::setWantFrames(true);
            RenderSystem::setRasterThreads(threads);
            installContentScenes(engine.scenes());
            if (!engine.scenes().loadScene("Boot")) {
                state.SkipWithError("no content scene \"Boot\"");
                break;
            }
            AnyBot bot;
            if (family == kHexa)
                bot.hexa = std::make_unique<HexaBot>(levels, quiet);
            else if (family == kBalance)
                bot.balance = std::make_unique<BalanceBot>(std::max(1, levels / 2), quiet);
            else
                bot.level = std::make_unique<LevelBot>(levels, quiet);

            std::vector<double> frameMs;
            frameMs.reserve(size_t(frameLimit));
            double bareMs = 0;
            int64_t allocations = 0, drawAllocations = 0, drawSamples = 0, hidden = 0;
            FrameBuffer presented(width, height);
            constexpr int kWarmUp = 30;
            for (int frame = 0; frame < frameLimit && !bot.done(); ++frame) {
                const int64_t before = bench_alloc::allocations();
                const auto start = Clock::now();
                engine.runFrames(1, kStep);
                const auto middle = Clock::now();
                const int64_t after = bench_alloc::allocations();
                // The bare cost of the same pixels: a clear and a copy out.
                FrameBuffer& screen = Display::screen();
                std::memcpy(presented.pixels(), screen.pixels(), size_t(width) * size_t(height) * 4);
                benchmark::DoNotOptimize(presented.pixels());
                presented.clearColor(Color32{0, 0, 0, 255});
                benchmark::ClobberMemory();
                const auto end = Clock::now();
                bot.step();
                if (frame < kWarmUp) continue;
                frameMs.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
                hidden += RenderSystem::stats().camerasDrawn == 0 ? 1 : 0;
                bareMs += std::chrono::duration<double, std::milli>(end - middle).count();
                allocations += after - before;
                if (frame % 16 == 0) {
                    const int64_t drawBefore = bench_alloc::allocations();
                    RenderSystem::renderFrame();
                    drawAllocations += bench_alloc::allocations() - drawBefore;
                    ++drawSamples;
                }
            }
            const double n = double(std::max<size_t>(1, frameMs.size()));
            double sum = 0;
            int over = 0;
            for (double ms : frameMs) {
                sum += ms;
                over += ms > 1000.0 / 60.0 ? 1 : 0;
            }
            const double mean = sum / n, bare = bareMs / n;
            state.counters["frames"] = double(frameMs.size());
            state.counters["mean_ms"] = mean;
            state.counters["p95_ms"] = percentile(frameMs, 0.95);
            state.counters["p99_ms"] = percentile(frameMs, 0.99);
            state.counters["bare_ms"] = bare;
            state.counters["ratio"] = bare > 0 ? mean / bare : 0;
            state.counters["over_16ms"] = double(over) / n;
            state.counters["allocs_per_frame"] = double(allocations) / n;
            state.counters["draw_allocs"] = drawSamples ? double(drawAllocations) / double(drawSamples) : 0;
            state.counters["threads"] = threads;
            state.counters["hidden"] = double(hidden) / n;
            state.SetLabel(std::string(kFamilyNames[family]) + (bot.done() ? "" : " (frame limit)"));
            Display::reset();
            RenderSystem::setRasterThreads(1);
        }
        std::fclose(quiet);
        std::filesystem::remove_all(data);
    }
}

BENCHMARK(BM_FamilyFrames)
    ->ArgNames({"family", "width", "threads"})
    ->ArgsProduct({{kMainRoad, kRoad, kBalance, kHexa}, {540, 1080}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Full-screen quads through the rasteriser against memset of the same bytes.
void BM_FillBandwidth(benchmark::State& state) {
    const int kind = int(state.range(0));  // 0 flat, 1 blended, 2 textured, 3 flat with depth
    constexpr int kWidth = 1080, kHeight = 1920;
    FrameBuffer target(kWidth, kHeight);
    target.clear(Color32{10, 20, 30, 255});
    Texture2D texture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture.setPixel32(x, y, Color32{uint8_t(x * 4), uint8_t(y * 4), 128, 255});
    Rasterizer r;
    RasterState s;
    s.depthTest = kind == 3;
    s.depthWrite = kind == 3;
    s.cullBackFaces = false;
    s.blend = kind == 1;
    s.texture = kind == 2 ? &texture : nullptr;
    const float alpha = kind == 1 ? 128 : 255;
    auto vertex = [&](float x, float y, float u, float v) {
        return RasterVertex{x, y, 0, 1, 200, 120, 40, alpha, u, v};
    };
    double fillSeconds = 0, memsetSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        r.begin(target, target.bounds());
        r.drawTriangle(vertex(-1, -1, 0, 0), vertex(-1, 1, 0, 1), vertex(1, 1, 1, 1), s);
        r.drawTriangle(vertex(-1, -1, 0, 0), vertex(1, 1, 1, 1), vertex(1, -1, 1, 0), s);
        r.finish();
        if (kind == 3) target.clearDepth();
        benchmark::DoNotOptimize(target.pixels());
        const auto middle = Clock::now();
        std::memset(static_cast<void*>(target.pixels()), 0x40, size_t(kWidth) * kHeight * 4);
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        fillSeconds += std::chrono::duration<double>(middle - start).count();
        memsetSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double n = double(state.iterations());
    state.counters["fill_ms"] = fillSeconds * 1000 / n;
    state.counters["memset_ms"] = memsetSeconds * 1000 / n;
    state.counters["ratio"] = memsetSeconds > 0 ? fillSeconds / memsetSeconds : 0;
    state.counters["fill_GBps"] = fillSeconds > 0 ? double(kWidth) * kHeight * 4 * n / fillSeconds / 1e9 : 0;
    const char* const names[] = {"flat", "blended", "textured", "flat+depth"};
    state.SetLabel(names[kind]);
}

BENCHMARK(BM_FillBandwidth)->ArgName("kind")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
