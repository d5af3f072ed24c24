/*
 * Shows how far a coming feature has progressed, filling its picture by one level's share, and
 * celebrates on the visit that unlocks it. When the screen starts, fillFor turns the feature's two
 * levels and the stored level index into a start, an end and an unlocked flag, which drive the
 * title, the fill tween and the celebration. `feature` has to be set by then, as the title,
 * picture and fill are not worked out again later.
 */
#include "game/roadsort/levels/ui/NewFeaturePromoUI.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween_ui/ui_tweens.h"
#include "game/core/GameManager.h"
#include "game/services/VibrationManager.h"
#include "game/ui/UIUtils.h"
#include "game/util/UIImageEffects.h"

namespace RoadSort {

namespace {

constexpr float kPictureScale = 1.1f;
// Applied to the foreground alone on unlock, which grows on from the 1.1 both pictures reach
// first.
constexpr float kUnlockedScale = 1.2f;
constexpr float kPopSeconds = 0.5f;
constexpr float kShakeIntensity = 0.3f;
constexpr float kShakeDelay = 2;

}  // namespace

void NewFeaturePromoUI::describe(engine::TypeBuilder<NewFeaturePromoUI>& t) {
    t.field("rollUpForegroundImage", &NewFeaturePromoUI::rollUpForegroundImage)
        .field("rollUpBackgroundImage", &NewFeaturePromoUI::rollUpBackgroundImage)
        .field("featureTitle", &NewFeaturePromoUI::featureTitle)
        .field("continueButton", &NewFeaturePromoUI::continueButton)
        .field("feature", &NewFeaturePromoUI::feature)
        .field("confetti", &NewFeaturePromoUI::confetti);
}

NewFeaturePromoUI::Fill NewFeaturePromoUI::fillFor(const RoadFeature& feature, int levelIndex) {
    const int start = feature.levelAtWhichToStartAdvertisingFeature;
    const int firstUse = feature.levelAtWhichFeatureIsFirstUsed;
    // Also keeps the division below from having zero or negative steps.
    if (firstUse <= start) return Fill{1, 1, true};
    // With start 5 and first use 9 there are 4 steps. Level index 8 means level 7 is done:
    // progress 2, fill 0.5 to 0.75. Index 9 gives 0.75 to 1 and unlocks.
    const int progress = std::min(firstUse, levelIndex - 1) - start;
    const float steps = float(firstUse - start);
    Fill fill;
    fill.from = float(progress) / steps;
    fill.to = float(progress + 1) / steps;
    fill.unlocked = engine::mathf::approximately(fill.to, 1);
    return fill;
}

void NewFeaturePromoUI::start() {
    UIManager::start();
    // Only reported: the screen carries on with the full, unlocked fill that fillFor returns for
    // such a feature.
    if (feature.levelAtWhichFeatureIsFirstUsed <= feature.levelAtWhichToStartAdvertisingFeature)
        engine::Log::error("NewFeaturePromoUI: feature \"" + feature.id + "\" is first used at level " +
                               std::to_string(feature.levelAtWhichFeatureIsFirstUsed) +
                               ", not after the level it is advertised from (" +
                               std::to_string(feature.levelAtWhichToStartAdvertisingFeature) +
                               "); it shows as unlocked",
                           this);
    GameManager* game = GameManager::Instance();
    // Without a game manager the level index is taken as 1.
    const Fill fill = fillFor(feature, game ? game->getLevelIndex() : 1);

    std::string title = feature.title;
    if (fill.unlocked) {
        if (engine::GameObject* effect = confetti.get()) effect->setActive(true);
        celebrate();
        // Added to the local copy, so the feature's own title stays unchanged.
        title += kUnlockedSuffix;
    }
    if (engine::Transform* titles = featureTitle.get()) {
        titles->gameObject().setActive(true);
        UIUtils::setText(titles, title, false);
    }

    for (engine::Image* image : {rollUpForegroundImage.get(), rollUpBackgroundImage.get()}) {
        if (!image) continue;
        // A feature without a sprite keeps the pictures the images already have.
        if (feature.sprite) image->sprite = feature.sprite.get();
        engine::tween::scale(&image->transform(), kPictureScale, kFillSeconds).setEase(engine::Ease::OutBack);
    }
    if (engine::Image* foreground = rollUpForegroundImage.get()) {
        // Set first because the tween is given only its end value.
        foreground->setFillAmount(fill.from);
        engine::tween::fillAmount(foreground, fill.to, kFillSeconds);
    }
    if (engine::Button* button = continueButton.get()) {
        const engine::Handle<NewFeaturePromoUI> self = this;
        button->onClick.addListener(
            [self] {
                if (self) self->handleContinueButtonClick();
            },
            this);
    }
}

// The delay equals kFillSeconds, so the pop begins as the fill and first scaling end, 1 s in; the
// shake follows at 1.5 s. A delay shorter than the fill would put two scale tweens on the
// foreground at once.
void NewFeaturePromoUI::celebrate() {
    const engine::Handle<NewFeaturePromoUI> self = this;
    engine::Tweens::sequence()
        .appendInterval(kCelebrationDelay)
        .appendCallback([self] {
            if (!self) return;
            VibrationManager::vibrateSuccess();
            if (engine::Image* background = self->rollUpBackgroundImage.get())
                background->gameObject().setActive(false);
            if (engine::Image* foreground = self->rollUpForegroundImage.get())
                engine::tween::scale(&foreground->transform(), kUnlockedScale, kPopSeconds)
                    .setEase(engine::Ease::OutBack);
        })
        .appendInterval(kPopSeconds)
        .appendCallback([self] {
            // Checked again in each callback, since the screen may go away during the intervals.
            if (!self) return;
            if (engine::Image* foreground = self->rollUpForegroundImage.get()) {
                auto* shake = foreground->gameObject().addComponent<ShakeImageAnimationEffect>();
                shake->intensity = kShakeIntensity;
                shake->continuous = true;
                shake->delay = kShakeDelay;
            }
        })
        .setTarget(this);
}

void NewFeaturePromoUI::handleContinueButtonClick() {
    if (!inputEnabled) return;
    // Cleared before the action runs, so a second click, even one made from within the action,
    // does nothing.
    inputEnabled = false;
    if (continueAction) continueAction();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::NewFeaturePromoUI)
