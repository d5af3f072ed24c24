// The bar multiplier of a level-complete screen: a needle sweeps over seven zones (2x 3x 4x 5x 4x 3x 2x);
// claiming asks for a rewarded video, and a grant pays the zone's multiple of 50 coins and advances the
// screen 1.5 s later. No thanks advances at once. Both buttons respect the screen's click guard.
//
// The screen advances once: the first advance (the grant's, the closed video's or no thanks) marks the
// multiplier advanced and later ones do nothing, also when `interceptAdvancement` replaces the screen's.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/guidepoints/CustomValueProgressProvider.h"
#include "game/services/PlaySoundModel.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/rewards/CurrencyAnimation.h"
#include "game/util/Generator.h"

class CurrencyMultiplier : public Generator {
    PP_TYPE(CurrencyMultiplier, Generator)
  public:
    static inline int defaultCurrencyAmountForLevelCompletion = 100;
    static constexpr int kBaseAmount = 50;
    static constexpr float kGrantedAdvanceDelay = 1.5f;
    static constexpr float kClosedAdvanceDelay = 3;

    engine::Handle<engine::RectTransform> arrow;
    engine::Handle<CurrencyAnimation> currencyAnimation;  // not used by this variant
    engine::Handle<LevelCompleteUI> ui;
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Button> noThanksButton;
    engine::Handle<engine::Text> claimButtonText;
    bool inputEnabled = true;
    std::vector<engine::Handle<engine::Text>> multiplierTexts;
    int currentMulitplierIndex = 0;
    float offset4x = 55;
    float offset3x = 125;
    float offset2x = 180;
    engine::TweenHandle arrowTween;
    bool advanced = false;
    int currencyAmountForLevelCompletion = defaultCurrencyAmountForLevelCompletion;
    engine::Handle<CustomValueProgressProvider> progressProvider;
    engine::Handle<engine::RectTransform> title;
    std::vector<engine::Handle<engine::RectTransform>> objectsToMoveUp;
    engine::Handle<PlaySoundModel> clinkSound;
    bool updateText = true;
    std::function<void()> rewardGrantedListener;
    std::function<void(LevelCompleteUI*)> interceptAdvancement;

    static void describe(engine::TypeBuilder<CurrencyMultiplier>& t);

    void handleClaimMultiplierClick();
    void handleNoThanksClick();
    void stopArrowTween() { arrowTween.kill(); }
    int getCurrentMultiplier() const { return multiplierForIndex(currentMulitplierIndex); }
    // The zone of a needle at anchored x (0 to 6).
    int indexForPosition(float x) const;
    static int multiplierForIndex(int index);
    void generate() override {}
    void clearGenerated() override {}

  protected:
    void start() override;
    void update() override;

  private:
    void updateTexts();
    void handleRewardGranted();
    void handleRewardClosed();
    void handleRewardIgnored() {}
    void advance(LevelCompleteUI* screen);
    engine::Task doClickPlayButtonAfterDelay(float delay);
    engine::Task doEnableInputAfterDelay(float delay);
};
