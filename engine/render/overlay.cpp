#include "engine/render/overlay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/engine.h"

namespace engine {

namespace {
struct Entry {
    int id;
    int order;
    // Shared, so the snapshot of a pass copies no drawer.
    std::shared_ptr<const Overlay::Drawer> drawer;
    Overlay::CoverQuery covers;
};
struct State {
    std::vector<Entry> entries;
    // The snapshots of the passes being drawn (a drawer may draw a camera, whose pass comes inside),
    // kept for their capacity.
    std::vector<std::vector<Entry>> snapshots;
    size_t depth = 0;
};
// The engine's screen overlay drawers.
struct OverlaySubsystem final : Subsystem {
    explicit OverlaySubsystem(Engine&) {}
    State state;
};
State& state() {
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<OverlaySubsystem>().state;
    static State outside;
    return outside;
}
// Ids are never reused, in any engine, so an id kept from an earlier engine never names another drawer.
int gNextId = 1;
}  // namespace

int Overlay::addDrawer(Drawer drawer, int order) {
    return addDrawer(std::move(drawer), order, {});
}

int Overlay::addDrawer(Drawer drawer, int order, CoverQuery covers) {
    State& s = state();
    const int id = gNextId++;
    auto at = std::upper_bound(s.entries.begin(), s.entries.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    s.entries.insert(at,
                     Entry{id, order, std::make_shared<const Drawer>(std::move(drawer)), std::move(covers)});
    return id;
}

void Overlay::removeDrawer(int id) {
    auto& e = state().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [id](const Entry& x) { return x.id == id; }), e.end());
}

void Overlay::removeAllDrawers() {
    state().entries.clear();
}

bool Overlay::hasDrawer(int id) {
    const auto& e = state().entries;
    return std::any_of(e.begin(), e.end(), [id](const Entry& x) { return x.id == id; });
}

size_t Overlay::drawerCount() {
    return state().entries.size();
}

bool Overlay::coversScreen(const OverlayPass& pass) {
    bool covered = false;
    for (const Entry& e : state().entries)
        if (e.covers) guardedCall(nullptr, [&] { covered = e.covers(pass) || covered; });
    return covered;
}

void Overlay::draw(const OverlayPass& pass) {
    // A snapshot, so drawers may add or remove drawers while they run.
    State& s = state();
    if (s.snapshots.size() <= s.depth) s.snapshots.resize(s.depth + 1);
    std::vector<Entry> snapshot = std::move(s.snapshots[s.depth]);
    snapshot.assign(s.entries.begin(), s.entries.end());
    ++s.depth;
    for (const Entry& e : snapshot)
        guardedCall(nullptr, [&] { (*e.drawer)(pass); });
    --s.depth;
    snapshot.clear();
    s.snapshots[s.depth] = std::move(snapshot);
}

}  // namespace engine
