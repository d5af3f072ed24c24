// Carried by levels that offer the HUD's continue button after a delay. At start (unless the recordingAd
// flag is on) it waits skipDelay seconds of game time and then looks at its behaviour; it never shows the
// button itself (showButton is empty). When it is disabled it hides the continue button of its level's
// HUD, so the button goes with the part of the level that offered it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/ContinueButtonBehavior.h"

class ShowContinueButtonWithDelay : public engine::Behaviour {
    PP_TYPE(ShowContinueButtonWithDelay, engine::Behaviour)
  public:
    float skipDelay = 0;
    // Carried for level content; nothing reads it.
    float additionalDelayIfSkipUnavailable = 0;
    engine::Handle<ContinueButtonBehavior> behavior;
    // Carried for level content; nothing reads it.
    bool allowSkipButton = true;

    static void describe(engine::TypeBuilder<ShowContinueButtonWithDelay>& t);

    // Hides the continue button of the HUD of the nearest level at or above; nothing outside a level or
    // in a level without a HUD.
    void hideButton();
    void showButton(ContinueButtonType) {}
    bool isSpecialLevel();

  protected:
    void start() override;
    void onDisable() override;

  private:
    engine::Task doWaitForSkip();
};
