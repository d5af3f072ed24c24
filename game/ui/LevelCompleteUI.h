// The level-complete screen. Starting it moves the stored level index on (unless the level is a replay or
// the template says never to), so the progress is kept even if the player leaves now; replay takes the
// increment back. The continue button advances once, and not in the first 0.5 s after the screen started
// (a tap meant for the level must not skip the screen). Families override advance() to run their own step
// first. Tweens on the screen's object end, without completing, when it is destroyed.
#pragma once

#include "game/ui/UIComplete.h"

class LevelCompleteUI : public UIComplete {
    PP_TYPE(LevelCompleteUI, UIComplete)
  public:
    // This screen moved the stored level index forward.
    bool levelIndexIncremented = false;
    // Never move the level index from this screen.
    bool avoidIncrementingLevelIndexButAllowCurrency = false;

    static void describe(engine::TypeBuilder<LevelCompleteUI>& t) {
        t.field("avoidIncrementingLevelIndexButAllowCurrency",
                &LevelCompleteUI::avoidIncrementingLevelIndexButAllowCurrency);
    }

    // Advances once input is enabled and the click is not right after the start; an early click leaves the
    // button live.
    void handleAdvanceLevelClick() override;
    // Takes back the increment (when this screen made it), then restarts the level.
    void handleRestartGameAfterSuccessClick() override;
    // Whether a click on continue would be accepted now: never before the screen has started.
    bool canAdvance();
    virtual void advance();
    // Advances without moving the index again (the start already did).
    void notifyGameManagerToHandleAdvanceLevel();

  protected:
    void start() override;
};
