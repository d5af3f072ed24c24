/*
 * Treats each request as its own delayed task, so overlapping calls wait separately and each then
 * tries to finish the level.
 */
#include "game/kit/FailLevel.h"

#include "game/core/GameManager.h"
#include "game/core/GameScreen.h"
#include "game/core/Level.h"
#include "game/services/VibrationManager.h"

void FailLevel::describe(engine::TypeBuilder<FailLevel>& t) {
    t.field("delay", &FailLevel::delay)
        .field("showLevelFailUi", &FailLevel::showLevelFailUi)
        .operation("failLevel", &FailLevel::failLevel);
}

void FailLevel::failLevel() {
    VibrationManager::vibrateRigidImpact();
    startTask(failAfterDelay());
}

engine::Task FailLevel::failAfterDelay() {
    co_await engine::waitSeconds(delay);
    Level* level = getComponentInParent<Level>();
    // The flag is tested last on purpose: the level is finished even when no screen is wanted.
    if (!level || !level->finishLevelWithFailure() || !showLevelFailUi) co_return;
    GameManager* manager = GameManager::Instance();
    if (manager && !dynamic_cast<LevelFailedScreen*>(manager->ui.get())) manager->showLevelFailUi();
}

PP_TYPE_IMPL(FailLevel)
