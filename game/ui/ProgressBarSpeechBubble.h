// Makes its object show a bubble with a title and a bar of a progress provider's value: each time it is
// enabled it waits delayBeforeShowing and asks the scene's bubble host for one; disabling removes its
// object's bubbles (fast) and cancels a show still pending.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/ui/LocalizedStringComponent.h"

class ProgressProvider;

class ProgressBarSpeechBubble : public LocalizedStringComponent {
    PP_TYPE(ProgressBarSpeechBubble, LocalizedStringComponent)
  public:
    float delayBeforeShowing = 0;
    std::string title;
    engine::Handle<ProgressProvider> progressProvider;
    engine::Color color = engine::Color::white();
    engine::TaskHandle showCoroutine;

    static void describe(engine::TypeBuilder<ProgressBarSpeechBubble>& t);

    std::string getLocalizationFallbackString() override { return title; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task doShow();
};
