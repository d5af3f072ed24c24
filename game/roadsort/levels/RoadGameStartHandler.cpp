/*
 * Puts up a cover without a fade-in and sends the game to the menu level, but leaves the ordinary
 * start alone when the game manager, the references or the menu are absent or the stored level is
 * a tutorial.
 */
#include "game/roadsort/levels/RoadGameStartHandler.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/GameManager.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/ui/UITransition.h"

namespace RoadSort {

void RoadGameStartHandler::startGame() {
    GameManager* game = GameManager::Instance();
    if (!game || RoadSortLevel::isTutorial(game->getLevelIndex())) return;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    LevelDefinition* menu = refs ? refs->menuLevelDefinition.get() : nullptr;
    // Without a globe level the stored level loads as usual.
    if (!menu) return;
    // Cleared only after the last early return, so each of those returns leaves the flag, and with
    // it the stored level's loading, as it was.
    game->loadLevelOnStart = false;
    GameTransition* transition = nullptr;
    PrefabRefs* prefabs = PrefabRefs::Instance();
    if (engine::GameObject* prefab = prefabs ? prefabs->gameTransition.get() : nullptr) {
        engine::GameObject* instance = engine::instantiate(*prefab);
        if (UITransition* cover = instance ? instance->getComponent<UITransition>() : nullptr) {
            cover->transitionInDuration = 0.0f;
            cover->color = game->gameOpenTransitionColor;
            transition = cover;
        }
    }
    game->transitionToNextLevel(true, false, menu, transition);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadGameStartHandler)
