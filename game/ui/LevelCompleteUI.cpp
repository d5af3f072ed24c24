/*
 * Moves the stored level index at start and remembers whether it did, so that a restart undoes
 * exactly that step. A click on continue passes canAdvance(), then the overridable advance(),
 * which hands over to GameManager.
 */
#include "game/ui/LevelCompleteUI.h"

#include <exception>

#include "engine/log/log.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/ReplayedLevel.h"

void LevelCompleteUI::start() {
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->level.get() : nullptr;
    // With no current level the index still moves; a level carrying a ReplayedLevel leaves it
    // alone.
    if (!avoidIncrementingLevelIndexButAllowCurrency && game &&
        (!level || !level->getComponent<ReplayedLevel>()))
        levelIndexIncremented = game->incrementLevelIndex();
    // The callback comes after the index step, so its failure cannot lose the progress. A
    // std::exception is logged and the start goes on.
    if (level && level->willInterceptComplete) {
        try {
            level->willInterceptComplete();
        } catch (const std::exception& e) {
            engine::Log::error("Error when intercepting the level completion", this);
            engine::Log::exception(e, this);
        }
    }
    UIComplete::start();
}

void LevelCompleteUI::handleAdvanceLevelClick() {
    if (!canAdvance()) return;
    advance();
    // Cleared only after advance(), so an override still sees input enabled while it runs; the
    // next click then fails in canAdvance().
    inputEnabled = false;
}

bool LevelCompleteUI::canAdvance() {
    // Before start() the screen has neither stored the progress nor stamped its click guard.
    return inputEnabled && hasStarted() && !isClickRightAfterEnabling();
}

void LevelCompleteUI::advance() {
    notifyGameManagerToHandleAdvanceLevel();
}

void LevelCompleteUI::notifyGameManagerToHandleAdvanceLevel() {
    if (GameManager* game = GameManager::Instance())
        game->handleAdvanceLevel(true, false, true, !showAdOnStart && allowShowingAdOnEnd, nullptr);
}

void LevelCompleteUI::handleRestartGameAfterSuccessClick() {
    if (!inputEnabled) return;
    GameManager* game = GameManager::Instance();
    // Taken back before the base class restarts the level: if start() moved the index from 7 to 8,
    // the restart finds 7 again.
    if (levelIndexIncremented && game) game->decrementLevelIndex();
    UIComplete::handleRestartGameAfterSuccessClick();
}

PP_TYPE_IMPL(LevelCompleteUI)
