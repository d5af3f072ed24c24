/*
 * Keeps the Play button hidden from awake until it is asked for, and passes taps on to the game
 * manager or opens the settings screen.
 */
#include "game/roadsort/levels/globe/RoadMenuUI.h"

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/settings/settings.h"
#include "game/core/GameManager.h"
#include "game/core/PrefabRefs.h"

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
    // Also false while a parent of the button is hidden, not just the button itself.
    return play && play->gameObject().activeInHierarchy();
}

void RoadMenuUI::handlePlayButtonClick() {
    if (!inputEnabled) return;
    // Cleared before the transition is requested and not set again here, so a second tap during
    // the change does not request another one.
    inputEnabled = false;
    if (GameManager* game = GameManager::Instance())
        game->transitionToNextLevel(true, true, nullptr, nullptr);
}

void RoadMenuUI::handleSettingsClick() {
    PrefabRefs* refs = PrefabRefs::Instance();
    if (engine::GameObject* prefab = refs ? refs->settingsUi.get() : nullptr) engine::instantiate(*prefab);
}

bool RoadMenuUI::debugResetAllPrefs() {
    // A player's build never wipes stored progress.
    if (!engine::Application::isDeveloperBuild()) return false;
    engine::Settings::instance().deleteAll();
    engine::Settings::instance().save();
    return true;
}

}  // namespace RoadSort
