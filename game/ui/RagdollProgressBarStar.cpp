/*
 * Places a star mark along its bar once at start and switches it between gray and gold as the
 * bar's value crosses the threshold. The effects hang on the change of state, not on the value, so
 * setProgress can be repeated freely.
 */
#include "game/ui/RagdollProgressBarStar.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/EffectManager.h"
#include "game/services/SoundModel.h"
#include "game/services/VibrationManager.h"
#include "game/ui/RagdollProgressBar.h"
#include "game/util/ReleaseFlag.h"

void RagdollProgressBarStar::describe(engine::TypeBuilder<RagdollProgressBarStar>& t) {
    t.field("line", &RagdollProgressBarStar::line)
        .field("star", &RagdollProgressBarStar::star)
        .field("grayStarSprite", &RagdollProgressBarStar::grayStarSprite)
        .field("goldStarSprite", &RagdollProgressBarStar::goldStarSprite)
        .field("requiredProgress", &RagdollProgressBarStar::requiredProgress)
        .field("showTapToContinueButton", &RagdollProgressBarStar::showTapToContinueButton)
        .field("sound", &RagdollProgressBarStar::sound)
        .field("vibration", &RagdollProgressBarStar::vibration);
}

void RagdollProgressBarStar::start() {
    bar_ = getComponentInParent<RagdollProgressBar>();
    RagdollProgressBar* owner = bar_.get();
    if (!owner) return;
    const float width = engine::RectTransform::of(owner->gameObject()).width();
    engine::RectTransform& rt = engine::RectTransform::of(gameObject());
    // A bar 400 wide with a threshold of 0.25 puts the mark at x = 100; the y set in the layout is
    // kept.
    rt.setAnchoredPosition({width * requiredProgress, rt.anchoredPosition().y});
}

void RagdollProgressBarStar::setAchieved(bool b) {
    // Without this test a mark that stays gold would pop, sound and take a new hold at each
    // repeated call.
    if (b == achieved_) return;
    achieved_ = b;
    // The move empties the member before release() runs, so code reached from the release can't
    // find the old hold and give it back twice.
    if (std::shared_ptr<ReleaseFlag> hold = std::move(continueButtonReleaseFlag_)) hold->release();
    engine::Image* icon = star.get();
    if (!b) {
        if (icon) icon->sprite = grayStarSprite.get();
        return;
    }
    if (icon) {
        icon->sprite = goldStarSprite.get();
        engine::Transform* t = &icon->transform();
        // A pop still running is stopped first, so that two tweens don't drive the same scale.
        popTween_.kill();
        t->setLocalScale(engine::Vector3::one() * kPopScale);
        popTween_ = engine::tween::scale(t, 1.0f, kPopSeconds).setEase(engine::Ease::OutElastic);
    }
    if (RagdollProgressBar* owner = bar_.get())
        continueButtonReleaseFlag_ = owner->continueButtonCountedFlag().enable();
    VibrationManager::vibrate(vibration);
    if (SoundModel* model = sound.get()) EffectManager::playSound(model, false);
}

PP_TYPE_IMPL(RagdollProgressBarStar)
