// Health bars kept over moving world objects: the placement 20 HealthBar components make at every frame end
// (world position plus offset, through the main camera, into the canvas), against a bare loop that makes the
// same 20 world-to-canvas projections and writes the anchored positions. Aim: at most 3x the bare loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/task/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIUtils.h"

namespace {

using namespace engine;

constexpr int kBars = 20;

struct World {
    LogCapture log;
    Engine engine;
    Camera* camera = nullptr;
    RectTransform* canvas = nullptr;
    std::vector<Transform*> targets;
    std::vector<HealthBar*> bars;
    std::vector<RectTransform*> plainRects;  // the bare loop's own rectangles

    World() {
        GameObject* cameraObject = GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<Camera>();
        cameraObject->transform().setPosition({0, 0, -10});
        GameObject* canvasObject = GameObject::create("Canvas");
        canvas = &canvasObject->addComponent<Canvas>()->rectTransform();
        for (int i = 0; i < kBars; ++i) {
            GameObject* target = GameObject::create("Target");
            target->transform().setPosition({float(i % 5) - 2, float(i / 5) - 2, 0});
            targets.push_back(&target->transform());
            GameObject* barObject = GameObject::create("Bar", &canvasObject->transform());
            RectTransform::of(*barObject);
            auto* bar = barObject->addComponent<HealthBar>();
            bar->followedTransform = &target->transform();
            bar->offset = {0, 0.5f, 0};
            bars.push_back(bar);
            GameObject* plain = GameObject::create("Plain", &canvasObject->transform());
            plainRects.push_back(&RectTransform::of(*plain));
        }
        engine.runFrames(2);
        // The bars must be placed by the frames (a bar left at the origin would time nothing).
        for (Transform* target : targets)
            target->setPosition(target->position() + Vector3{0.25f, 0, 0});
        engine.runFrames(1);
        barePlacement();
        const Vector2 placed = RectTransform::of(bars.back()->gameObject()).anchoredPosition();
        const Vector2 expected = plainRects.back()->anchoredPosition();
        if (placed != expected)
            std::fprintf(stderr, "health bars not placed: (%g, %g) instead of (%g, %g)\n", placed.x, placed.y,
                         expected.x, expected.y);
    }

    void barePlacement() {
        for (int i = 0; i < kBars; ++i)
            plainRects[size_t(i)]->setAnchoredPosition(UIUtils::worldToCanvasPosition(
                *canvas, *camera, targets[size_t(i)]->position() + Vector3{0, 0.5f, 0}));
    }
};

World& world() {
    static World w;
    return w;
}

void BM_BareProjections(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.barePlacement();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareProjections);

// The placement each bar makes at a frame end, called on all 20 bars.
void BM_HealthBarPlacement(benchmark::State& state) {
    World& w = world();
    auto place = [&] {
        for (HealthBar* bar : w.bars)
            bar->updatePositionNow();
        benchmark::ClobberMemory();
    };
    for (auto _ : state)
        place();
    const double bars = bestNanos(place, 50, 15);
    const double bare = bestNanos(
        [&] {
            w.barePlacement();
            benchmark::ClobberMemory();
        },
        50, 15);
    state.counters["ratio_to_bare"] = bars / bare;
    std::printf("Health bars: %d bars placed in %.0f ns, bare projections %.0f ns: ratio %.2f (aim <= 3)\n",
                kBars, bars, bare, bars / bare);
}
BENCHMARK(BM_HealthBarPlacement);

}  // namespace

BENCHMARK_MAIN();
