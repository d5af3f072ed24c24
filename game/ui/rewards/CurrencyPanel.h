// The on-screen counter of the soft currency, with a second counter for diamonds, which always show 0.
//
// While the panel is enabled it refreshes itself from the balance: 2 s after it is enabled, then every
// `updatePeriod` seconds, until `updatePeriodically` is cleared (a payout clears it before counting up,
// so that the refresh does not overwrite the count). A refresh writes the labels only when a number
// changed since the last refresh; the first one always writes.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class CurrencyPanel : public engine::Behaviour {
    PP_TYPE(CurrencyPanel, engine::Behaviour)
  public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> diamondText;
    engine::Handle<engine::Image> icon;  // not used by the panel's operations
    bool updatePeriodically = true;
    float updatePeriod = 1;
    int lastCurrencyUpdate = -1;
    int lastDiamondsUpdate = -1;

    static void describe(engine::TypeBuilder<CurrencyPanel>& t);

    // Refreshes from the balance; writes nothing when neither number changed.
    void updateText();
    // Writes both numbers, leaving the refresh's cached values alone.
    void updateText(int count, int diamonds);
    // Counts `text` from `from` up (or down) to `to` over `duration` seconds with the default ease.
    void animateCount(float duration, int from, int to);
    void handleRefillClick() {}

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override { updateText(); }

  private:
    engine::Task refreshPeriodically();
    void writeCount(int count);

    engine::TaskHandle refreshTask_;
    engine::TweenHandle countTween_;
    int shownCount_ = 0;
};
