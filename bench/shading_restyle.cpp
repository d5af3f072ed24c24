// Restyling a loaded level with the shading manager: 2,000 renderers with 3 material slots each, against
// 10 groups of twins, in a level that is already in the wanted style (the case of every level load after
// the first and of a level authored in the style the player sees). Measured against a bare loop that does
// one hash lookup per slot and group on names built beforehand. Aim: at most 2x the bare loop. The level
// being in the wanted style, no renderer may be assigned materials: the run checks that and says so.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "best_time.h"
#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"
#include "game/core/ShadingManager.h"

namespace {

constexpr int kRenderers = 2000;
constexpr int kSlots = 3;
constexpr int kGroups = 10;
constexpr int kMaterialsPerGroup = 3;

struct World {
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = nullptr;
    ShadingManager* shading = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
    // The bare loop's data: the slots' names, and one map per group.
    std::vector<std::string> slotNames;
    std::vector<std::unordered_map<std::string, std::shared_ptr<engine::Material>>> maps;

    World() {
        level = engine::GameObject::create("Level")->addComponent<Level>();
        shading = engine::GameObject::create("ShadingManager")->addComponent<ShadingManager>();
        std::vector<std::shared_ptr<engine::Material>> standard;
        for (int g = 0; g < kGroups; ++g) {
            ShadingManager::Group group;
            group.name = "Group " + std::to_string(g);
            for (int k = 0; k < kMaterialsPerGroup; ++k) {
                const std::string name = "Material " + std::to_string(g) + "." + std::to_string(k);
                group.standardMaterials.push_back(engine::Material::create("Standard", name));
                group.toonMaterials.push_back(engine::Material::create("Toon", name));
                standard.push_back(group.standardMaterials.back());
            }
            shading->groups.push_back(group);
            maps.emplace_back(shading->groups.back().getToonMaterialMap());
        }
        // Renderers in rows of 20 under props, as a level's content is.
        engine::GameObject* row = nullptr;
        for (int r = 0; r < kRenderers; ++r) {
            if (r % 20 == 0) row = engine::GameObject::create("Row", &level->transform());
            auto* renderer =
                engine::GameObject::create("Prop", &row->transform())->addComponent<engine::MeshRenderer>();
            std::vector<std::shared_ptr<engine::Material>> slots;
            for (int s = 0; s < kSlots; ++s)
                slots.push_back(standard[size_t((r * 7 + s * 11) % standard.size())]);
            renderer->setSharedMaterials(slots);
            renderers.push_back(renderer);
        }
        shading->handleLevelLoaded(level);  // into the toon style once
        shading->handleLevelLoaded(level);  // the renderers now hold their own copies of the toon twins
        for (engine::MeshRenderer* renderer : renderers)
            for (const auto& m : renderer->sharedMaterials())
                slotNames.push_back(m->name());
    }

    void restyle() { shading->handleLevelLoaded(level); }

    size_t bareLoop() {
        size_t found = 0;
        for (const std::string& name : slotNames)
            for (const auto& map : maps)
                found += map.count(name);
        return found;
    }

    // Slots that no longer hold the material they held before.
    int assignedSince(const std::vector<engine::Material*>& before) const {
        int changed = 0;
        size_t i = 0;
        for (engine::MeshRenderer* renderer : renderers)
            for (const auto& m : renderer->sharedMaterials())
                changed += m.get() != before[i++];
        return changed;
    }
    std::vector<engine::Material*> snapshot() const {
        std::vector<engine::Material*> out;
        for (engine::MeshRenderer* renderer : renderers)
            for (const auto& m : renderer->sharedMaterials())
                out.push_back(m.get());
        return out;
    }
};

World& world() {
    static World w;
    return w;
}

void BM_BareNameLookups(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.bareLoop());
    state.SetItemsProcessed(state.iterations() * kRenderers * kSlots * kGroups);
}
BENCHMARK(BM_BareNameLookups)->Unit(benchmark::kMicrosecond);

void BM_RestyleStyledLevel(benchmark::State& state) {
    World& w = world();
    const std::vector<engine::Material*> before = w.snapshot();
    for (auto _ : state)
        w.restyle();
    state.SetItemsProcessed(state.iterations() * kRenderers * kSlots * kGroups);
    const double restyle = bestNanos([&] { w.restyle(); }, 5, 15);
    const double bare = bestNanos([&] { benchmark::DoNotOptimize(w.bareLoop()); }, 5, 15);
    const int assigned = w.assignedSince(before);
    state.counters["ratio_to_bare"] = restyle / bare;
    state.counters["slots_assigned"] = assigned;
    std::printf(
        "restyling a level in the wanted style, %d renderers x %d slots x %d groups: %.0f us, bare lookups "
        "%.0f us: ratio %.2f (aim <= 2); slots assigned: %d (must be 0)\n",
        kRenderers, kSlots, kGroups, restyle / 1000, bare / 1000, restyle / bare, assigned);
}
BENCHMARK(BM_RestyleStyledLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
