/*
 * Turns the stored step count into one roll-up per screen. The start reads the count, stores the
 * next one and only then launches the animation, so a screen left half way through still counts as
 * a step. The task plays the circles, the picture and, on the last step, the reveal, and then sets
 * the flag that finished reports.
 */
#include "game/ui/rewards/ItemProgressRollUp.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "game/core/UnlockableItemModel.h"
#include "game/ui/ProgressionCircle.h"
#include "game/ui/rewards/ProgressionPanel.h"
#include "game/ui/rewards/ProgressionRender.h"
#include "game/ui/rewards/UnlockableItemPanel.h"

namespace {

// An item set to 0 steps or fewer counts as having one, which keeps the highest step, count minus
// one, from going below 0.
int stepsOf(const UnlockableItemModel& item) {
    return std::max(item.numberOfStepsToUnlock, 1);
}

}  // namespace

void ItemProgressRollUp::describe(engine::TypeBuilder<ItemProgressRollUp>& t) {
    t.field("panel", &ItemProgressRollUp::panel);
}

int ItemProgressRollUp::stepFor(int shown) const {
    const UnlockableItemPanel* shownPanel = panel.get();
    const UnlockableItemModel* item = shownPanel ? shownPanel->unlockable.get() : nullptr;
    return std::clamp(shown, 0, item ? stepsOf(*item) - 1 : 0);
}

std::string ItemProgressRollUp::shownStepsKey() const {
    const UnlockableItemPanel* shownPanel = panel.get();
    const UnlockableItemModel* item = shownPanel ? shownPanel->unlockable.get() : nullptr;
    return item ? kShownStepsKeyPrefix + item->itemId : std::string();
}

int ItemProgressRollUp::shownSteps() const {
    const std::string key = shownStepsKey();
    return key.empty() ? 0 : engine::Settings::instance().getInt(key, 0);
}

void ItemProgressRollUp::start() {
    if (!panel || !panel->unlockable) {
        engine::Log::error(name() + ": no unlockable item panel with an item to roll up", this);
        // Set on failure too, so that code waiting for finished is not held up by a roll-up that
        // never starts.
        finished_ = true;
        return;
    }
    // A stored count out of range (an edited file, an item with fewer steps now) is read as its bound.
    const int step = stepFor(shownSteps());
    engine::Settings& store = engine::Settings::instance();
    // The bound on step also bounds the stored count. With 4 steps, a stored 2 plays step 2 and
    // stores 3, while a stored 4 plays step 3 and stores 4 again.
    store.setInt(shownStepsKey(), step + 1);
    store.save();
    startTask(doRollUp(step));
}

engine::Task ItemProgressRollUp::doRollUp(int step) {
    UnlockableItemPanel* shown = panel.get();
    const UnlockableItemModel* item = shown->unlockable.get();
    const int steps = stepsOf(*item);
    // The row of circles: one per step, those of earlier wins green already, this win's turning green.
    if (ProgressionPanel* circles = shown->progressionPanel.get()) {
        for (int k = 0; k < steps; ++k)
            if (ProgressionCircle* circle = circles->addCircle(); circle && k < step)
                circle->makeGreen(false);
        // Comes after the loop, once the row exists and the earlier steps are green: at step 2 of
        // 4, circles 0 and 1 are green and circle 2 is next.
        circles->makeNextCircleGreen();
    }
    std::shared_ptr<engine::Sprite> picture = item->progressionSprite;
    // The cache is asked only when the item has no sprite of its own.
    if (!picture) picture = ProgressionRender::getCachedSprite(item->itemId);
    co_await shown->doShowRollUp(step, 0, picture, false);
    // Steps count from 0, so the last of 4 is step 3.
    if (step + 1 >= steps) {
        co_await shown->showConfetti(0);
        co_await engine::waitSeconds(kRevealSeconds);
    }
    finished_ = true;
}

PP_TYPE_IMPL(ItemProgressRollUp)
