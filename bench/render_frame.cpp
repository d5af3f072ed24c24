// One 540 x 960 frame of a typical level: 200 meshes (about 20,000 triangles: a ground plane, spheres,
// cylinders and cubes on a board, lit by a sun), 10 lines of 20 points and a full-screen UI (a
// translucent panel over the whole screen plus text), drawn by the software renderer into the screen
// buffer. The bare operation is the floor every frame pays anyway: clearing the same frame buffer and
// copying it out (what presenting costs). Both run in each iteration; "ratio" is frame / floor, and
// "fps" is frames per second of the frame alone. The argument is the number of raster threads (1, 2, 4
// and every hardware thread); "speedup" is the one-thread frame time over this one's (the one-thread
// case runs first). On a shared, loaded machine the mean of a frame's time mostly measures how long the
// threads waited for a core; "best_ms" is the quickest single frame and "best_speedup" the ratio of the
// quickest frames, the figures to compare there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw2d.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Level {
    int triangles = 0;

    void add(PrimitiveType type, Vector3 position, Vector3 scale, Color color) {
        GameObject* go = createPrimitive(type);
        go->transform().setPosition(position);
        go->transform().setLocalScale(scale);
        auto m = Material::create("Standard", "Piece");
        m->setColor(color);
        auto* r = go->getComponent<MeshRenderer>();
        r->setSharedMaterial(m);
        triangles += int(primitives::shared(type)->triangles().size() / 3);
    }

    Level() {
        Screen::setSize(540, 960);
        GameObject* cam = GameObject::create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().setPosition({0, 14, -12});
        cam->transform().lookAt({0, 0, 1});
        auto* camera = cam->addComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
        GameObject* sun = GameObject::create("Sun");
        sun->transform().setEulerAngles({50, -30, 0});
        sun->addComponent<Light>();

        add(PrimitiveType::Plane, {0, 0, 0}, {1.4f, 1, 1.4f}, {0.4f, 0.7f, 0.35f, 1});
        const Color palette[] = {{0.9f, 0.3f, 0.3f, 1},
                                 {0.3f, 0.5f, 0.9f, 1},
                                 {0.95f, 0.8f, 0.2f, 1},
                                 {0.6f, 0.4f, 0.8f, 1},
                                 {0.9f, 0.55f, 0.2f, 1}};
        int k = 0;
        for (int i = 0; i < 15; ++i, ++k)
            add(PrimitiveType::Sphere, {-6.0f + float(i % 5) * 3, 0.6f, -3.0f + float(i / 5) * 3},
                {1.2f, 1.2f, 1.2f}, palette[k % 5]);
        for (int i = 0; i < 80; ++i, ++k)
            add(PrimitiveType::Cylinder, {-6.3f + float(i % 10) * 1.4f, 0.5f, 5.0f + float(i / 10) * 0.9f},
                {0.5f, 0.5f, 0.5f}, palette[k % 5]);
        for (int i = 0; i < 104; ++i, ++k)
            add(PrimitiveType::Cube, {-6.5f + float(i % 13) * 1.05f, 0.4f, -8.0f + float(i / 13) * 0.6f},
                {0.8f, 0.8f, 0.5f}, palette[k % 5]);

        for (int l = 0; l < 10; ++l) {
            auto* line = GameObject::create("Line")->addComponent<LineRenderer>();
            std::vector<Vector3> points;
            for (int p = 0; p < 20; ++p)
                points.push_back({-6.0f + float(p) * 0.65f, 0.1f + 0.05f * float(l),
                                  -9.0f + float(l) * 1.9f + 0.4f * float(p % 2)});
            line->setPositions(points);
            line->setWidthMultiplier(0.15f);
            line->setColorGradient(Gradient::twoColors(Color::white(), Color::red()));
        }

        Overlay::addDrawer([](const OverlayPass& pass) {
            if (pass.camera) return;
            draw2d::fillRect(pass.target, {0, 0, float(pass.target.width()), float(pass.target.height())},
                             {0.1f, 0.1f, 0.2f, 0.25f}, pass.viewport);
            draw2d::fillRect(pass.target, {20, 880, 500, 60}, {1, 1, 1, 0.85f}, pass.viewport);
            draw2d::drawText(pass.target, "LEVEL 12   MOVES 3", {40, 926}, 18, 24, Color::black(),
                             pass.viewport);
            draw2d::drawText(pass.target, "Tap to continue", {90, 80}, 24, 32, Color::white(), pass.viewport);
        });
        Display::setWantFrames(true);
    }
};

double oneThreadFrameMs = 0, oneThreadBestMs = 0;

void BM_RenderFrame(benchmark::State& state) {
    Engine engine;
    Level level;
    const int threads = int(state.range(0));
    RenderSystem::setRasterThreads(threads);
    FrameBuffer presented(540, 960);
    RenderSystem::renderFrame();  // warm the caches and scratch buffers

    Clock::duration frameTime{}, floorTime{}, bestFrame = Clock::duration::max();
    for (auto _ : state) {
        const auto start = Clock::now();
        RenderSystem::renderFrame();
        const auto middle = Clock::now();
        bestFrame = std::min(bestFrame, middle - start);
        FrameBuffer& screen = Display::screen();
        screen.clear(Color32{140, 190, 240, 255});
        std::memcpy(presented.pixels(), screen.pixels(),
                    size_t(screen.width()) * size_t(screen.height()) * 4);
        benchmark::DoNotOptimize(presented.pixels());
        const auto end = Clock::now();
        frameTime += middle - start;
        floorTime += end - middle;
    }
    const double n = double(state.iterations());
    const double frameMs = std::chrono::duration<double, std::milli>(frameTime).count() / n;
    const double floorMs = std::chrono::duration<double, std::milli>(floorTime).count() / n;
    const RenderStats& stats = RenderSystem::stats();
    state.counters["frame_ms"] = frameMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["fps"] = frameMs > 0 ? 1000.0 / frameMs : 0;
    state.counters["ratio"] = floorMs > 0 ? frameMs / floorMs : 0;
    const double bestMs = std::chrono::duration<double, std::milli>(bestFrame).count();
    state.counters["best_ms"] = bestMs;
    if (threads == 1) {
        oneThreadFrameMs = frameMs;
        oneThreadBestMs = bestMs;
    }
    state.counters["speedup"] = frameMs > 0 && oneThreadFrameMs > 0 ? oneThreadFrameMs / frameMs : 0;
    state.counters["best_speedup"] = bestMs > 0 && oneThreadBestMs > 0 ? oneThreadBestMs / bestMs : 0;
    state.counters["triangles"] = level.triangles;
    state.counters["submitted"] = double(stats.trianglesSubmitted);
    state.counters["pixels"] = double(stats.pixelsWritten);
    Overlay::removeAllDrawers();
    Display::reset();
    RenderSystem::setRasterThreads(1);
}

BENCHMARK(BM_RenderFrame)
    ->ArgName("threads")
    ->Apply([](benchmark::internal::Benchmark* b) {
        const int all = int(std::max(1u, std::thread::hardware_concurrency()));
        for (int t : {1, 2, 4, 8})
            if (t < all) b->Arg(t);
        b->Arg(all);
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
