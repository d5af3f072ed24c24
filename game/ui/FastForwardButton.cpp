/*
 * Drives the engine's global time scale from a held button, once per frame in update(), where
 * wasPointerDown tells a new press from a continued one and a release from an idle frame. Pressing
 * raises the scale through addTimeScale(), and a release hands it to timeScaleTween, which a new
 * press or disabling kills so that the two do not compete for the scale. The icon's loop is built
 * in start() and then paused and played until onDisable() kills it.
 */
#include "game/ui/FastForwardButton.h"

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/services/VibrationManager.h"
#include "game/ui/TouchGestureWidgets.h"
#include "game/util/TimeScaleBehaviours.h"
#include "game/util/TransformUtils.h"

PP_TYPE_IMPL(FastForwardButton)

namespace {
constexpr int kControllerSearchDepth = 10;
constexpr float kIconShakeX = 15;

float timeScaleNow() {
    return engine::Time::timeScale();
}
void writeTimeScale(float value) {
    engine::Time::setTimeScale(value);
}
}  // namespace

void FastForwardButton::describe(engine::TypeBuilder<FastForwardButton>& t) {
    t.field("heldButton", &FastForwardButton::heldButton)
        .field("fastForwardIcon", &FastForwardButton::fastForwardIcon)
        .field("superfast", &FastForwardButton::superfast)
        .operation("hide", &FastForwardButton::hide);
}

void FastForwardButton::onEnable() {
    auto& rect = engine::RectTransform::of(gameObject());
    if (originalAnchoredPosition.x == 0 && originalAnchoredPosition.y == 0)
        originalAnchoredPosition = rect.anchoredPosition();
    // Puts the stored layout position back first, because hide() leaves the button at x = 50 and
    // setFrom() slides from 50 to wherever the rect stands now.
    rect.setAnchoredPosition(originalAnchoredPosition);
    engine::tween::anchorPosX(&rect, kSlideFromX, kSlideSeconds).setFrom().setTarget(this);
}

void FastForwardButton::start() {
    if (!fastForwardIcon) return;
    auto* iconRect = fastForwardIcon->gameObject().getComponent<engine::RectTransform>();
    if (!iconRect) return;
    // Moves 15 one way in 0.175 s and 15 back in 0.4 s; both steps are relative, so each pass ends
    // where it began and the endless loop does not drift.
    fastForwardIconAnimationTween =
        engine::Tweens::sequence()
            .append(engine::tween::anchorPosX(iconRect, kIconShakeX, 0.175f).setRelative())
            .append(engine::tween::anchorPosX(iconRect, -kIconShakeX, 0.4f).setRelative())
            .setLoops(-1)
            .setAutoKill(false);
    fastForwardIconAnimationTween.pause();
}

void FastForwardButton::update() {
    const bool pressed = heldButton && heldButton->buttonPressed;
    if (pressed) {
        if (!wasPointerDown) {
            disableAllTimeScaleControllers();
            // Has to come before play() below, since it pauses the icon's loop as well as ending a
            // running ease-back.
            killTweens();
            addTimeScale(1);
            if (fastForwardIconAnimationTween) fastForwardIconAnimationTween.play();
            VibrationManager::playSelectionHaptic();
        } else {
            // The growth feeds itself because delta time is scaled: at scale 2, a real frame of
            // 0.02 s adds 0.04.
            addTimeScale(engine::Time::deltaTime());
        }
        wasPointerDown = true;
        return;
    }
    // Idle frames stop here; without this the sequence below would be rebuilt every frame and
    // never get past its hold.
    if (!wasPointerDown) return;
    wasPointerDown = false;
    killTweens();
    timeScaleTween = engine::Tweens::sequence()
                         .appendInterval(kHoldSeconds)
                         .append(engine::Tweens::to(timeScaleNow, writeTimeScale, 1.f, kEaseBackSeconds));
}

void FastForwardButton::onDisable() {
    writeTimeScale(1);
    killTweens();
    if (fastForwardIconAnimationTween) fastForwardIconAnimationTween.kill();
    wasPointerDown = false;
}

void FastForwardButton::hide() {
    auto& rect = engine::RectTransform::of(gameObject());
    // The handle lets the callback skip an object that was destroyed during the slide.
    engine::Handle<engine::GameObject> object = &gameObject();
    engine::tween::anchorPosX(&rect, kSlideFromX, kSlideSeconds).setTarget(this).onComplete([object] {
        if (object) object->setActive(false);
    });
}

void FastForwardButton::addTimeScale(float amount) {
    wasUsed = true;
    const float cap = superfast ? kSuperfastCap : kCap;
    const float now = timeScaleNow();
    // A scale already at or above the cap is left as it is: with a cap of 2.5, 2.2 + 1 becomes
    // 2.5, but 3 stays 3 instead of dropping.
    if (now < cap) writeTimeScale(std::min(now + amount, cap));
}

void FastForwardButton::killTweens() {
    if (timeScaleTween) timeScaleTween.kill();
    // Paused rather than killed, so that the next press can play the same loop again.
    if (fastForwardIconAnimationTween) fastForwardIconAnimationTween.pause();
    if (fastForwardIcon) fastForwardIcon->setEnabled(true);
}

void FastForwardButton::disableAllTimeScaleControllers() {
    GameManager* manager = GameManager::Instance();
    Level* level = manager ? manager->level.get() : nullptr;
    if (!level) return;
    std::vector<TimeScaleController*> controllers;
    TransformUtils::findAll<TimeScaleController>(&level->transform(), controllers, kControllerSearchDepth);
    for (TimeScaleController* controller : controllers)
        controller->setEnabled(false);
}
