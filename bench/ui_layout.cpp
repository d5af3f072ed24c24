// The canvas layout pass on a HUD of about 300 nodes (a top bar of labels in a horizontal group, a fitted
// list of 30 rows, a grid of 80 cells with icons), 540 x 960, scaled with the screen size.
//   BM_HudLayoutFull: every canvas laid out whole (the bare operation the others are read against).
//   BM_HudLayoutIdle: the pass when nothing changed; "vs_full" is its time over the full one's.
//   BM_HudLayoutOneLabel: the pass when the score label's text changed; "vs_full" likewise.
//   BM_HudFrame: a whole headless engine frame with the score label changing every frame, and
//   "allocs_per_frame", the heap allocations a frame makes after warming up.
// The full case runs first; the ratios read its time from the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "alloc_count.h"
#include "engine/input/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Hud {
    int nodes = 0;
    Text* score = nullptr;

    RectTransform& node(const char* name, GameObject& parent, Vector2 size) {
        GameObject* g = GameObject::create(name, &parent.transform());
        RectTransform& rt = RectTransform::of(*g);
        rt.setSizeDelta(size);
        ++nodes;
        return rt;
    }
    Text* label(GameObject& parent, const char* text) {
        auto* t = node("Label", parent, {120, 40}).gameObject().addComponent<Text>();
        t->text = text;
        t->fontSize = 28;
        return t;
    }

    Hud() {
        Screen::setSize(540, 960);
        GameObject* root = GameObject::create("HUD");
        auto* canvas = root->addComponent<Canvas>();
        canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        ++nodes;

        RectTransform& bar = node("TopBar", *root, {0, 120});
        bar.setAnchors({0, 1}, {1, 1});
        auto* h = bar.gameObject().addComponent<HorizontalLayoutGroup>();
        h->childControlWidth = true;
        h->childForceExpandWidth = false;
        h->spacing = 12;
        label(bar.gameObject(), "LEVEL 12");
        score = label(bar.gameObject(), "SCORE 0");
        label(bar.gameObject(), "MOVES 30");
        label(bar.gameObject(), "COINS 999");
        node("Pause", bar.gameObject(), {100, 100}).gameObject().addComponent<Image>();

        RectTransform& list = node("List", *root, {600, 100});
        auto* v = list.gameObject().addComponent<VerticalLayoutGroup>();
        v->childControlHeight = true;
        v->childForceExpandHeight = false;
        v->spacing = 6;
        list.gameObject().addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 30; ++i) {
            RectTransform& row = node("Row", list.gameObject(), {600, 50});
            auto* rh = row.gameObject().addComponent<HorizontalLayoutGroup>();
            rh->childControlWidth = true;
            rh->childForceExpandWidth = false;
            node("Icon", row.gameObject(), {50, 50}).gameObject().addComponent<Image>();
            label(row.gameObject(), "Quest");
            label(row.gameObject(), "10 / 20");
        }

        RectTransform& grid = node("Board", *root, {1000, 900});
        grid.setAnchors({0.5f, 0}, {0.5f, 0});
        auto* g = grid.gameObject().addComponent<GridLayoutGroup>();
        g->cellSize = {110, 110};
        g->spacing = {8, 8};
        for (int i = 0; i < 80; ++i) {
            RectTransform& cell = node("Cell", grid.gameObject(), {1, 1});
            cell.gameObject().addComponent<Image>();
            RectTransform& icon = node("Piece", cell.gameObject(), {80, 80});
            icon.setAnchors({0, 0}, {1, 1});
            icon.gameObject().addComponent<Image>();
        }
    }
};

double fullLayoutNs = 0;

double perIteration(Clock::duration d, const benchmark::State& state) {
    return std::chrono::duration<double, std::nano>(d).count() / double(state.iterations());
}

void BM_HudLayoutFull(benchmark::State& state) {
    Engine engine;
    Hud hud;
    Canvas::relayoutAll();
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Canvas::relayoutAll();
        total += Clock::now() - start;
    }
    fullLayoutNs = perIteration(total, state);
    state.counters["nodes"] = hud.nodes;
}

void BM_HudLayoutIdle(benchmark::State& state) {
    Engine engine;
    Hud hud;
    for (int i = 0; i < 3; ++i)
        Canvas::relayoutAll();
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Canvas::forceUpdateCanvases();
        total += Clock::now() - start;
    }
    state.counters["vs_full"] = fullLayoutNs > 0 ? perIteration(total, state) / fullLayoutNs : 0;
}

void BM_HudLayoutOneLabel(benchmark::State& state) {
    Engine engine;
    Hud hud;
    for (int i = 0; i < 3; ++i)
        Canvas::relayoutAll();
    const std::string texts[2] = {"SCORE 1234", "SCORE 12345"};
    int k = 0;
    Clock::duration total{};
    for (auto _ : state) {
        hud.score->text = texts[k ^= 1];
        const auto start = Clock::now();
        Canvas::forceUpdateCanvases();
        total += Clock::now() - start;
    }
    state.counters["vs_full"] = fullLayoutNs > 0 ? perIteration(total, state) / fullLayoutNs : 0;
}

void BM_HudFrame(benchmark::State& state) {
    Engine engine;
    Hud hud;
    const std::string texts[2] = {"SCORE 1234", "SCORE 12345"};
    int k = 0;
    for (int i = 0; i < 120; ++i) {
        hud.score->text = texts[k ^= 1];
        engine.step(1.f / 60.f);
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        hud.score->text = texts[k ^= 1];
        const int64_t before = bench_alloc::allocations();
        engine.step(1.f / 60.f);
        allocations += bench_alloc::allocations() - before;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

BENCHMARK(BM_HudLayoutFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudLayoutIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudLayoutOneLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
