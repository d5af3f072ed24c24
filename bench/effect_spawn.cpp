// Two costs of putting effects into a level.
//
// Spawning: 50 confetti effects from the shipped effect asset through SpawnEffectModel::spawn (a copy of
// the effect's template under the spawner, its self-removal added, the template's local rotation kept)
// against 50 bare copies of the same template with engine::instantiate, each round ending in one frame
// that destroys them. Aim: ratio_to_bare at most 1.5.
//
// Bounds: TransformUtils::getMaxBounds over an effect tree of 200 renderers (the box an effect or a
// character takes on screen) against the same renderers' boxes grown by hand from a list gathered once.
// Aim: ratio_to_bare at most 3.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "best_time.h"
#include "engine/register_all_types.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/RegisterAllTypes.h"
#include "game/core/SpawnEffectModel.h"
#include "game/util/TransformUtils.h"

namespace {

using namespace engine;

constexpr int kEffects = 50;
constexpr int kRenderers = 200;

void registerTypes() {
    setenv("PP_CONTENT_DIR", PP_SOURCE_DIR "/content", 0);
    registerAllTypes();
    game::registerAllTypes();
}

void BM_SpawnEffects(benchmark::State& state) {
    registerTypes();
    Engine engine;
    GameObject* holder = GameObject::create("Spawner");
    auto* spawner = holder->addComponent<SpawnEffectModel>();
    spawner->spawnOnStart = false;
    spawner->model = AssetRef<EffectModel>(std::string("config/confetti"));
    GameObject* prefab = spawner->model ? spawner->model->effectPrefab.get() : nullptr;
    if (!prefab) {
        state.SkipWithError("no effect template behind config/confetti");
        return;
    }
    engine.step(1.f / 60.f);

    auto clear = [&] {
        for (Transform* child : holder->transform().children())
            destroy(&child->gameObject());
        engine.step(1.f / 60.f);
    };
    auto spawnRound = [&] {
        for (int i = 0; i < kEffects; ++i)
            spawner->spawn();
        clear();
    };
    auto bareRound = [&] {
        for (int i = 0; i < kEffects; ++i)
            instantiate(*prefab, &holder->transform());
        clear();
    };
    double spawned = 0, bare = 0;
    for (auto _ : state) {
        spawned = bestNanos(spawnRound, 5, 7);
        bare = bestNanos(bareRound, 5, 7);
    }
    state.counters["spawn_ns_per_effect"] = spawned / kEffects;
    state.counters["bare_ns_per_effect"] = bare / kEffects;
    state.counters["ratio_to_bare"] = spawned / bare;
}
BENCHMARK(BM_SpawnEffects)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MaxBounds(benchmark::State& state) {
    registerTypes();
    Engine engine;
    GameObject* root = GameObject::create("Effect");
    const auto cube = primitives::shared(PrimitiveType::Cube);
    std::vector<Renderer*> renderers;
    // Four arms of 50 pieces, each piece a child of the one before, spread out so every box counts.
    for (int arm = 0; arm < 4; ++arm) {
        Transform* parent = &root->transform();
        for (int i = 0; i < kRenderers / 4; ++i) {
            GameObject* piece = GameObject::create("Piece", parent);
            piece->transform().setLocalPosition({float(arm) - 1.5f, 0.1f * float(i % 7), 0.2f});
            piece->addComponent<MeshFilter>()->setSharedMesh(cube);
            renderers.push_back(piece->addComponent<MeshRenderer>());
            parent = &piece->transform();
        }
    }
    engine.step(1.f / 60.f);

    Bounds sink;
    auto viaHelper = [&] { sink = TransformUtils::getMaxBounds(&root->transform()); };
    auto byHand = [&] {
        Bounds b{root->transform().position(), {0, 0, 0}};
        for (Renderer* r : renderers)
            b.encapsulate(r->bounds());
        sink = b;
    };
    double helper = 0, bare = 0;
    for (auto _ : state) {
        helper = bestNanos(viaHelper, 200, 9);
        bare = bestNanos(byHand, 200, 9);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["helper_ns"] = helper;
    state.counters["bare_ns"] = bare;
    state.counters["ratio_to_bare"] = helper / bare;
}
BENCHMARK(BM_MaxBounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
