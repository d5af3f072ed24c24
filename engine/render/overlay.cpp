#include "engine/render/overlay.h"

#include <algorithm>
#include <vector>

#include "engine/scene/engine.h"

namespace engine {

namespace {
struct Entry {
    int id;
    int order;
    Overlay::Drawer drawer;
};
struct State {
    std::vector<Entry> entries;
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
    State& s = state();
    const int id = gNextId++;
    auto at = std::upper_bound(s.entries.begin(), s.entries.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    s.entries.insert(at, Entry{id, order, std::move(drawer)});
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

void Overlay::draw(const OverlayPass& pass) {
    // A snapshot, so drawers may add or remove drawers while they run.
    const std::vector<Entry> snapshot = state().entries;
    for (const Entry& e : snapshot)
        guardedCall(nullptr, [&] { e.drawer(pass); });
}

}  // namespace engine
