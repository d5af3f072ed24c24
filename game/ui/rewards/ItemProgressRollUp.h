// Starts a level-complete screen's progress towards its unlockable item: the step of the level just won
// (its number in the level list, counted from `firstLevelIndex`) rolls up once the screen starts, and
// the item's last step reveals it. A sprite item shows its own picture; a rendered one is captured once
// and then taken from the run's cache.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class UnlockableItemPanel;

class ItemProgressRollUp : public engine::Behaviour {
    PP_TYPE(ItemProgressRollUp, engine::Behaviour)
  public:
    static constexpr float kRevealSeconds = 2.0f;

    engine::Handle<UnlockableItemPanel> panel;
    // The level number whose win shows the item's first step.
    int firstLevelIndex = 1;

    static void describe(engine::TypeBuilder<ItemProgressRollUp>& t);

    // The step this screen shows: the won level's number from firstLevelIndex, kept inside the item's
    // steps.
    int stepFor(int levelIndex) const;
    // The roll-up (and the reveal, on the last step) has played out.
    bool finished() const { return finished_; }

  protected:
    void start() override;

  private:
    engine::Task doRollUp(int levelIndex);
    bool finished_ = false;
};
