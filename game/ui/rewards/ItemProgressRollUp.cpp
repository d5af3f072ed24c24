#include "game/ui/rewards/ItemProgressRollUp.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/UnlockableItemModel.h"
#include "game/ui/ProgressionCircle.h"
#include "game/ui/rewards/ProgressionPanel.h"
#include "game/ui/rewards/ProgressionRender.h"
#include "game/ui/rewards/UnlockableItemPanel.h"

void ItemProgressRollUp::describe(engine::TypeBuilder<ItemProgressRollUp>& t) {
    t.field("panel", &ItemProgressRollUp::panel)
        .field("firstLevelIndex", &ItemProgressRollUp::firstLevelIndex);
}

int ItemProgressRollUp::stepFor(int levelIndex) const {
    const UnlockableItemPanel* shown = panel.get();
    const UnlockableItemModel* item = shown ? shown->unlockable.get() : nullptr;
    const int steps = item ? std::max(item->numberOfStepsToUnlock, 1) : 1;
    return std::clamp(levelIndex - firstLevelIndex, 0, steps - 1);
}

void ItemProgressRollUp::start() {
    const GameManager* manager = GameManager::Instance();
    const Level* won = manager ? manager->level.get() : nullptr;
    if (!panel || !panel->unlockable) {
        engine::Log::error(name() + ": no unlockable item panel with an item to roll up", this);
        finished_ = true;
        return;
    }
    startTask(doRollUp(won ? won->levelIndex : firstLevelIndex));
}

engine::Task ItemProgressRollUp::doRollUp(int levelIndex) {
    UnlockableItemPanel* shown = panel.get();
    const UnlockableItemModel* item = shown->unlockable.get();
    const int step = stepFor(levelIndex);
    // The row of circles: one per step, those of earlier wins green already, this win's turning green.
    if (ProgressionPanel* circles = shown->progressionPanel.get()) {
        for (int k = 0; k < std::max(item->numberOfStepsToUnlock, 1); ++k)
            if (ProgressionCircle* circle = circles->addCircle(); circle && k < step)
                circle->makeGreen(false);
        circles->makeNextCircleGreen();
    }
    std::shared_ptr<engine::Sprite> picture = item->progressionSprite;
    if (!picture) picture = ProgressionRender::getCachedSprite(item->itemId);
    co_await shown->doShowRollUp(firstLevelIndex + step, firstLevelIndex, picture, false);
    if (step + 1 >= std::max(item->numberOfStepsToUnlock, 1)) {
        co_await shown->showConfetti(0);
        // The pop before the reveal and the picture's growth after it.
        co_await engine::waitSeconds(kRevealSeconds);
    }
    finished_ = true;
}

PP_TYPE_IMPL(ItemProgressRollUp)
