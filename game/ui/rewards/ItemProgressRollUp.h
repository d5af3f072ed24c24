// Starts a level-complete screen's progress towards its unlockable item. Each win that shows the item
// moves it on by one step: the steps shown so far are stored under kShownStepsKeyPrefix + the item's id,
// so the item's levels fill it one step each wherever they stand in the game's sequence. The roll-up
// starts with the screen, and the item's last step reveals it (later wins show the full item again). A
// sprite item shows its own picture; a rendered one is captured once and then taken from the run's cache.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class UnlockableItemPanel;

class ItemProgressRollUp : public engine::Behaviour {
    PP_TYPE(ItemProgressRollUp, engine::Behaviour)
  public:
    static constexpr const char* kShownStepsKeyPrefix = "UnlockableItemSteps_";
    // The pop before the reveal and the picture's growth after it.
    static constexpr float kRevealSeconds = 2.0f;

    engine::Handle<UnlockableItemPanel> panel;

    static void describe(engine::TypeBuilder<ItemProgressRollUp>& t);

    // The step a screen shows after `shownSteps` earlier ones, kept inside the item's steps.
    int stepFor(int shownSteps) const;
    // The stored count of steps shown for the panel's item (0 without an item).
    int shownSteps() const;
    // The roll-up (and the reveal, on the last step) has played out.
    bool finished() const { return finished_; }

  protected:
    void start() override;

  private:
    std::string shownStepsKey() const;
    engine::Task doRollUp(int step);
    bool finished_ = false;
};
