// The dial multiplier of a level-complete screen: a needle swings over four sectors (5x, 4x, 3x, 2x from
// the centre out, limited by `rotationPoints`); claiming freezes it and asks for a rewarded video, and a
// grant pays the sector's multiple of 75 coins, flies them into the currency panel while it counts up,
// and advances the level 1.6 s later. No thanks advances after 0.75 s.
//
// The reward is paid once: after a grant, further claims, grants and the closed video change nothing, and
// the level advances once. A needle at or beyond the last rotation point lies in the last sector. At start
// the dial moves the stored level index on, unless the level-complete screen it sits in does so.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/PlaySoundModel.h"
#include "game/ui/rewards/CurrencyAnimation.h"
#include "game/ui/rewards/CurrencyPanel.h"
#include "game/util/Generator.h"

class RoundCurrencyMultiplier : public Generator {
    PP_TYPE(RoundCurrencyMultiplier, Generator)
  public:
    static constexpr float kGrantDuration = 2;
    static constexpr float kRetryDelay = 3;
    static constexpr float kNoThanksDelay = 0.75f;

    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Button> noThanksButton;
    engine::Handle<CurrencyAnimation> currencyAnimation;
    engine::Handle<CurrencyPanel> currencyPanel;
    engine::Handle<engine::RectTransform> arrow;
    std::vector<engine::Handle<engine::Text>> claimButtonTexts;
    bool inputEnabled = true;
    engine::TweenHandle arrowTween;
    bool advanced = false;
    std::vector<float> rotationPoints;
    engine::Handle<PlaySoundModel> clinkSound;
    int lastIndex = -1;
    int defaultCurrencyAmountForLevelCompletion = 75;
    bool levelIndexIncremented = false;

    static void describe(engine::TypeBuilder<RoundCurrencyMultiplier>& t);

    void handleClaimMultiplierClick();
    void handleNoThanksClick();
    // Editor preview: 100 coins fly from the no-thanks button to the panel.
    void generate() override;
    // The sector of a needle turned `degrees` about z (either side).
    int indexForRotation(float degrees) const;
    static float getMultiplierForIndex(int index);

  protected:
    void start() override;
    void update() override;

  private:
    engine::Quaternion getRotationForProgress(float progress) const;
    int getIndex() const;
    void updateTexts();
    void playClinkSound();
    void handleRewardGranted();
    void handleRewardClosed();
    void handleRewardIgnored();
    void advance(int addedCurrency, float duration);
    void incrementLevelIndexUnlessTheScreenDoes();
    engine::Task doClickPlayButtonAfterDelay(float delay);
    engine::Task doEnableInputAfterDelay(float delay);
    engine::Task doIncrementAfterTheScreenStarted();

    bool granted_ = false;
    bool levelAdvanced_ = false;
};
