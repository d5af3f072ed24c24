// A scene trigger for the red alert: one frame after it starts it puts the shared red-alert screen under
// its level with its message and settings; the alert leaves after `duration` seconds (0 or less: when the
// trigger is disabled) and whenever the trigger is disabled.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class RedAlertEffectUI;

class ShowRedAlertUI : public engine::Behaviour {
    PP_TYPE(ShowRedAlertUI, engine::Behaviour)
  public:
    engine::Handle<RedAlertEffectUI> ui;
    float duration = 0;
    std::string message;
    bool sfx = false;  // plays nothing
    bool boss = false;
    bool pulsateGlow = true;
    bool stripes = true;
    // Opaque black keeps the template's glow colour.
    engine::Color color{0, 0, 0, 1};

    static void describe(engine::TypeBuilder<ShowRedAlertUI>& t);

  protected:
    void start() override;
    void onDisable() override;

  private:
    engine::Task doShow();
    engine::Task doHideAfter(float seconds);
    void hideAlert();
};
