/*
 * Shows a city title on the level-complete screen after a delay that a newer title cancels, and
 * hands the continue action to the loaded level when it is a road-sorting one.
 */
#include "game/roadsort/levels/ui/RoadLevelCompleteUI.h"

#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/roadsort/levels/RoadSortLevel.h"

namespace RoadSort {

void RoadLevelCompleteUI::showCityTitle(const std::string& title, float delay) {
    titleTask_.stop();
    titleTask_ = startTask(doShowCityTitle(title, delay));
}

// `title` is taken by value because the coroutine outlives the call that started it; a reference
// could dangle by the time the wait ends.
engine::Task RoadLevelCompleteUI::doShowCityTitle(std::string title, float delay) {
    co_await engine::waitSeconds(delay);
    if (engine::Text* label = cityTitle.get()) {
        label->setText(title);
        label->gameObject().setActive(true);
    }
}

void RoadLevelCompleteUI::advance() {
    GameManager* game = GameManager::Instance();
    auto* level = game ? dynamic_cast<RoadSortLevel*>(game->getLoadedLevel()) : nullptr;
    if (!level) {
        LevelCompleteUI::advance();
        return;
    }
    level->handleLevelCompleteContinueClick();
    hideAndDestroy();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadLevelCompleteUI)
