// A drifting icon background of 1,000 icons (25 columns of 40), each moved and wrapped every frame by
// ParallaxIconBackground::move, against a bare loop that moves and wraps the same icons' anchored
// positions through plain pointers. Aim: at most 2x the bare loop. The difference is the component's
// handle per icon, resolved through the object table before each move.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/UIWidgets.h"

namespace {

using namespace engine;

constexpr float kDelta = 1.f / 60.f;

struct World {
    LogCapture log;
    Engine engine;
    ParallaxIconBackground* background = nullptr;
    std::vector<RectTransform*> icons;

    World() {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        GameObject* object = GameObject::create("Background", &canvas->transform());
        RectTransform::of(*object);
        background = object->addComponent<ParallaxIconBackground>();
        background->sprites.push_back(std::make_shared<Sprite>());
        background->gridSize = 50;
        background->imageSize = 40;
        background->speed = {30, 45};
        background->build(1100, 1850);
        for (const Handle<RectTransform>& icon : background->images)
            icons.push_back(icon.get());
    }

    void bareLoop() {
        const Vector2 step = background->speed * kDelta;
        const Vector2 bounds = background->bounds, back = background->moveBackOffset;
        for (RectTransform* rect : icons) {
            Vector2 p = rect->anchoredPosition() + step;
            if (p.x > bounds.x) p.x -= back.x;
            if (p.y > bounds.y) p.y -= back.y;
            rect->setAnchoredPosition(p);
        }
    }
    void members() { background->move(kDelta); }
};

World& world() {
    static World w;
    return w;
}

void BM_BareLoop(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.bareLoop();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(w.icons.size()));
}
BENCHMARK(BM_BareLoop);

void BM_ParallaxIcons(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.members();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(w.icons.size()));
    const double moved = bestNanos([&] { w.members(); }, 200, 15);
    const double plain = bestNanos([&] { w.bareLoop(); }, 200, 15);
    state.counters["ratio_to_bare"] = moved / plain;
    std::printf("Parallax icons: %.0f ns per frame for %zu icons, bare loop %.0f ns: ratio %.2f (aim <= 2)\n",
                moved, w.icons.size(), plain, moved / plain);
}
BENCHMARK(BM_ParallaxIcons);

}  // namespace

BENCHMARK_MAIN();
