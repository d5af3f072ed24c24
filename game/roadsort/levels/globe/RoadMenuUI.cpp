#include "game/roadsort/levels/globe/RoadMenuUI.h"

#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"

namespace RoadSort {

void RoadMenuUI::awake() {
    UIManager::awake();
    if (engine::Button* play = playButton.get()) play->gameObject().setActive(false);
}

void RoadMenuUI::showPlayButton() {
    if (engine::Button* play = playButton.get()) play->gameObject().setActive(true);
}

bool RoadMenuUI::isPlayButtonShown() const {
    const engine::Button* play = playButton.get();
    return play && play->gameObject().activeInHierarchy();
}

void RoadMenuUI::handlePlayButtonClick() {
    if (!inputEnabled) return;
    inputEnabled = false;
    if (GameManager* game = GameManager::Instance())
        game->transitionToNextLevel(true, true, nullptr, nullptr);
}

}  // namespace RoadSort
