/*
 * Sets the visibility of the optional HUD buttons once at start, shows the city title and passes
 * button clicks on to the level or its board. The click handlers share one level lookup and do
 * nothing when it finds no level. A title appears at once, while a task that a newer title
 * replaces counts down to its removal.
 */
#include "game/roadsort/levels/ui/RoadSortLevelUI.h"

#include "engine/app/application.h"
#include "engine/ui/text_typewriter.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

namespace {

// The pointer to member lets one helper read whichever flag is asked for; without a FeatureFlags
// instance the flag counts as off, so the buttons it controls are hidden.
bool flagOn(FeatureFlag FeatureFlags::*flag) {
    FeatureFlags* flags = FeatureFlags::Instance();
    return flags && (flags->*flag).enabled();
}

}  // namespace

void RoadSortLevelUI::describe(engine::TypeBuilder<RoadSortLevelUI>& t) {
    t.field("cityTitleText", &RoadSortLevelUI::cityTitleText)
        .field("solveButton", &RoadSortLevelUI::solveButton)
        .field("debugButtons", &RoadSortLevelUI::debugButtons)
        .operation("handleGenerateClick", &RoadSortLevelUI::handleGenerateClick)
        .operation("handleSolveBoardClick", &RoadSortLevelUI::handleSolveBoardClick)
        .operation("handleSolveLevelClick", &RoadSortLevelUI::handleSolveLevelClick);
}

void RoadSortLevelUI::start() {
    LevelUI::start();
    if (engine::GameObject* solve = solveButton.get())
        solve->setActive(flagOn(&FeatureFlags::showSolveButton));
    // They change the player's progress: never in a player's build, whatever the stored flag says.
    const bool developer = engine::Application::isDeveloperBuild() && flagOn(&FeatureFlags::debugButtons);
    for (const auto& handle : debugButtons)
        if (engine::GameObject* button = handle.get()) button->setActive(developer);
}

// A level above this HUD in the hierarchy comes first and the game's loaded level is the fallback;
// a loaded level of another type gives null.
RoadSortLevel* RoadSortLevelUI::roadLevel() {
    if (RoadSortLevel* parent = TransformUtils::findParent<RoadSortLevel>(&transform(), true)) return parent;
    GameManager* game = GameManager::Instance();
    return game ? dynamic_cast<RoadSortLevel*>(game->getLoadedLevel()) : nullptr;
}

void RoadSortLevelUI::showCityTitle(const std::string& title, float duration) {
    engine::Text* label = cityTitleText.get();
    if (!label) return;
    label->setText(title);
    label->gameObject().setActive(true);
    // The old countdown must stop first: if a 3 second title were replaced after 2 seconds, its
    // countdown would take the new title away after 1.
    titleTask_.stop();
    titleTask_ = startTask(hideCityTitleAfter(duration));
}

engine::Task RoadSortLevelUI::hideCityTitleAfter(float duration) {
    co_await engine::waitSeconds(duration);
    // The handle is read again after the wait, since the label may have gone in the meantime.
    if (engine::Text* label = cityTitleText.get())
        if (auto* typewriter = label->gameObject().getComponent<engine::TextTypewriter>())
            typewriter->startDisappearingText();
}

void RoadSortLevelUI::handleGenerateClick() {
    RoadSortLevel* level = roadLevel();
    if (RoadSortBoard* board = level ? level->board.get() : nullptr) board->eraseShortestPath(true);
}

void RoadSortLevelUI::handleSolveBoardClick() {
    RoadSortLevel* level = roadLevel();
    if (RoadSortBoard* board = level ? level->board.get() : nullptr) board->autosolve();
}

void RoadSortLevelUI::handleSolveLevelClick() {
    if (RoadSortLevel* level = roadLevel()) level->finishLevelWithSuccess();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortLevelUI)
