/*
 * Runs the base level start and then hands over to the game host, which is searched for afresh on
 * each start and not stored. Without a host only the base start takes place.
 */
#include "game/grid/HexaLevel.h"

#include <functional>

#include "engine/scene/transform.h"
#include "game/grid/HexaGameHost.h"

void HexaLevel::describe(engine::TypeBuilder<HexaLevel>& t) {
    t.field("castle", &HexaLevel::castle);
}

HexaGameHost* HexaLevel::findGameHost() const {
    // A std::function, because the lambda has to call itself by name.
    std::function<HexaGameHost*(const engine::Transform&, int)> search = [&](const engine::Transform& at,
                                                                             int depth) -> HexaGameHost* {
        // An inactive object hides its whole subtree, and an inactive level finds nothing.
        if (!at.gameObject().activeInHierarchy()) return nullptr;
        if (auto* host = at.gameObject().getComponent<HexaGameHost>()) return host;
        // The level itself is depth 0, so a host at depth 5 is still found, since this test
        // follows the component check. The walk is depth first: a deeper host under an earlier
        // child wins over a shallower one under a later child.
        if (depth == kHostSearchDepth) return nullptr;
        for (const engine::Transform* child : at.children())
            if (HexaGameHost* host = search(*child, depth + 1)) return host;
        return nullptr;
    };
    return search(transform(), 0);
}

void HexaLevel::startLevel() {
    Level::startLevel();
    if (HexaGameHost* host = findGameHost()) {
        host->playGame();
        host->enterPlaying();
    }
}
