/*
 * Pairs coins with visuals. The spawner's event leads to addCollectible, where the coin visualizer
 * copies a template and links the copy to its coin and to itself. From then on each visual watches
 * its own coin in lateUpdate; once the coin is terminated, it plays the flight, requests its own
 * destruction and has the visualizer drop it from the list.
 */
#include "game/roadsort/board/BoardCollectibleVisualizer.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/core/StarPanel.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/ui/LevelUI.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void BoardCollectibleVisual::lateUpdate() {
    BoardCollectible* c = collectible.get();
    if (!c || !c->isTerminated()) return;
    animateToPlayer();
    if (BoardCollectibleVisualizer* v = visualizer.get()) v->handleCollectibleTerminated(this);
    // With the handle cleared, any further update returns at the first check. This object is still
    // used here after animateToPlayer has requested its destruction.
    collectible = nullptr;
}

void BoardCollectibleVisual::animateToPlayer() {
    if (didAnimateToPlayer) return;
    // Set before anything else so that a repeated call cannot award the star twice.
    didAnimateToPlayer = true;
    const BoardLevel* level = getComponentInParent<BoardLevel>(true);
    const auto* ui = level ? dynamic_cast<const LevelUI*>(level->levelUi.get()) : nullptr;
    if (StarPanel* panel = ui ? ui->starPanel.get() : nullptr)
        panel->animateCoinsFromWorldPosition(transform().position(), kStarsPerCoin);
    // Reached without a star panel too: the visual then goes with no flight and no star.
    engine::destroy(&gameObject());
}

void BoardCollectibleVisualizer::initialize() {
    // Dropping the earlier connection keeps a repeated initialize from producing two visuals per
    // coin.
    spawnConnection_.disconnect();
    if (spawner)
        spawnConnection_ = spawner->spawnListeners.connect(
            [this](BoardCollectible* collectible) { handleCollectibleSpawned(collectible); }, this);
}

// Forgets the first visual that shows this coin; the visual's object itself is left alone. Handles
// whose visual is gone are skipped, since the comparison has to read through them.
void BoardCollectibleVisualizer::removeCollectible(const BoardCollectible* collectible) {
    const auto it = std::find_if(collectibles.begin(), collectibles.end(), [collectible](const auto& h) {
        return h && h->collectible.get() == collectible;
    });
    if (it != collectibles.end()) collectibles.erase(it);
}

void BoardCollectibleVisualizer::handleCollectibleTerminated(BoardCollectibleVisual* visual) {
    const auto it = std::find_if(collectibles.begin(), collectibles.end(),
                                 [visual](const auto& h) { return h.get() == visual; });
    if (it != collectibles.end()) collectibles.erase(it);
}

BoardCollectibleVisual* BoardCoinVisualizer::instantiateVisual() {
    const BoardLevel* level = getComponentInParent<BoardLevel>(true);
    const engine::GameObject* prefab = level ? level->coinVisualTemplate() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* copy = PrefabUtils::instantiatePrefab(*prefab, &transform());
    auto* visual = copy ? copy->getComponent<BoardCollectibleVisual>() : nullptr;
    if (!visual) {
        // A template without the visual component would otherwise leave a stray copy under the
        // visualizer.
        if (copy) engine::destroy(copy);
        return nullptr;
    }
    // The link back lets the visual report its coin's end from lateUpdate.
    visual->visualizer = this;
    return visual;
}

void BoardCoinVisualizer::addCollectible(BoardCollectible* collectible) {
    BoardCollectibleVisual* visual = instantiateVisual();
    if (!visual || !collectible) return;
    visual->collectible = collectible;
    collectibles.emplace_back(visual);
    // Set once, from the position the spawner gave the coin before announcing it; later moves of
    // the coin are not followed.
    visual->transform().setPosition(collectible->transform().position() +
                                    engine::Vector3::up() * kHeightAboveCell);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BoardCollectibleVisual)
PP_TYPE_IMPL(RoadSort::BoardCoinVisual)
PP_TYPE_IMPL(RoadSort::BoardCollectibleVisualizer)
PP_TYPE_IMPL(RoadSort::BoardCoinVisualizer)
