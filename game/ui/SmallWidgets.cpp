/*
 * Runs several independent widgets, which bind their template fields through describe and then
 * drive themselves from start, update or a task. The health bar and the countdown loop inside
 * coroutines, while the button label and the progress circles poll their source on update and act
 * only when it differs from the value they remember. The wheel is paced by timed waits and ends by
 * calling its own advance handler. Targets are held as handles and fetched again when used, so one
 * that is unset or gone makes that step do nothing.
 */
#include "game/ui/SmallWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ProgressProvider.h"
#include "game/ui/ProgressionCircle.h"
#include "game/ui/UIUtils.h"
#include "game/util/TransformUtils.h"

// ---- HealthBar

void HealthBar::describe(engine::TypeBuilder<HealthBar>& t) {
    t.field("image", &HealthBar::image)
        .field("followedTransform", &HealthBar::followedTransform)
        .field("offset", &HealthBar::offset);
}

void HealthBar::awake() {
    rectTransform = gameObject().getComponent<engine::RectTransform>();
    // The canvas is looked up once, here; a bar moved under another canvas later still converts
    // against this one.
    engine::Canvas* canvas = getComponentInParent<engine::Canvas>(true);
    canvasRectTransform = canvas ? &canvas->rectTransform() : nullptr;
}

void HealthBar::start() {
    // The first placement does not wait for the frame end, so the bar leaves its template position
    // before the task first runs.
    updatePositionNow();
    startTask(followEveryFrameEnd());
}

// Reads 0 when the image is gone, the same as an empty bar.
float HealthBar::health() const {
    const engine::Image* fill = image.get();
    return fill ? fill->fillAmount() : 0;
}

void HealthBar::setHealth(float value) {
    // Only the lower bound is applied here: -0.2 becomes 0, while 1.3 is passed to the image as it
    // is.
    if (engine::Image* fill = image.get()) fill->setFillAmount(std::max(value, 0.f));
}

void HealthBar::updatePosition() {
    startTask(placeAtFrameEnd());
}

void HealthBar::updatePositionNow() {
    engine::Transform* followed = followedTransform.get();
    engine::RectTransform* own = rectTransform.get();
    engine::RectTransform* canvas = canvasRectTransform.get();
    const engine::Camera* camera = engine::Camera::main();
    // The conversion needs all four; while one is missing, such as the main camera, the bar keeps
    // its last position.
    if (!followed || !own || !canvas || !camera) return;
    own->setAnchoredPosition(UIUtils::worldToCanvasPosition(*canvas, *camera, followed->position() + offset));
}

engine::Task HealthBar::followEveryFrameEnd() {
    // Placing after the frame's updates picks up where the followed object and the camera ended
    // up. The loop has no exit of its own.
    for (;;) {
        co_await engine::endOfFrame();
        updatePositionNow();
    }
}

engine::Task HealthBar::placeAtFrameEnd() {
    co_await engine::endOfFrame();
    updatePositionNow();
}

// ---- ButtonText

void ButtonText::describe(engine::TypeBuilder<ButtonText>& t) {
    t.field("button", &ButtonText::button).field("text", &ButtonText::text);
}

void ButtonText::start() {
    // References set in the template win; the searches only fill the gaps.
    if (!button) button = getComponentInParent<engine::Button>(true);
    if (!text) text = gameObject().getComponent<engine::Text>();
    if (const engine::Text* label = text.get()) originalColor = label->color();
}

void ButtonText::update() {
    const engine::Button* b = button.get();
    // The remembered flag starts as true, so a button that is disabled from the beginning dims its
    // label on the first update, and an enabled one causes no color write.
    if (b && b->interactable != interactable) setInteractable(b->interactable);
}

void ButtonText::setInteractable(bool b) {
    interactable = b;
    engine::Text* label = text.get();
    if (!label) return;
    // Computed from the captured color, not the current one, so repeated calls do not add up: an
    // alpha of 0.8 goes to 0.4, stays 0.4 on a second disable and returns to 0.8. Needs start to
    // have captured the color first.
    engine::Color c = originalColor;
    if (!b) c.a *= 0.5f;
    label->setColor(c);
}

// ---- TimeCountDownPanel

void TimeCountDownPanel::describe(engine::TypeBuilder<TimeCountDownPanel>& t) {
    t.field("time", &TimeCountDownPanel::time).field("text", &TimeCountDownPanel::text);
}

void TimeCountDownPanel::start() {
    startTask(countDown());
}

engine::Task TimeCountDownPanel::countDown() {
    // A stored time that is not a number counts as none left; a huge one is shown as it stands.
    if (!std::isfinite(time)) time = 0;
    // The cast drops the fraction: a time of 2.5 shows 2, 1 and 0, then the panel hides after
    // three seconds. A time of 3 shows 3, 2 and 1.
    while (time > 0) {
        if (engine::Text* label = text.get()) label->setText(std::to_string(static_cast<long long>(time)));
        co_await engine::waitSeconds(1);
        time -= 1;
    }
    // Reached without any wait when the time starts at zero or below.
    gameObject().setActive(false);
}

// ---- ProgressCirclesUI

void ProgressCirclesUI::describe(engine::TypeBuilder<ProgressCirclesUI>& t) {
    t.field("progressProvider", &ProgressCirclesUI::progressProvider)
        .field("unlockButton", &ProgressCirclesUI::unlockButton);
}

int ProgressCirclesUI::greenCircles(float progress, int circleCount) {
    // Handled before the clamp, which would let a NaN through. It counts as progress 0, so every
    // circle is green.
    if (!std::isfinite(progress)) progress = 0;
    progress = std::clamp(progress, 0.f, 1.f);
    // With 5 circles a progress of 0.5 gives 2.5, which rounds to 2; with 3 circles it gives 1.5,
    // which also rounds to 2.
    return static_cast<int>(engine::mathf::roundHalfEven((1 - progress) * static_cast<float>(circleCount)));
}

void ProgressCirclesUI::start() {
    // The screen base's start is left out on purpose: this screen takes no clicks through it.
    std::vector<ProgressionCircle*> found;
    TransformUtils::findAll<ProgressionCircle>(&transform(), found, kSearchDepth);
    // The order of this list decides which circles turn green first.
    circles.assign(found.begin(), found.end());
}

void ProgressCirclesUI::update() {
    refresh();
}

void ProgressCirclesUI::refresh() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) return;
    const int green = greenCircles(provider->getProgress(), static_cast<int>(circles.size()));
    // The remembered count starts at 0, so until some circle is due to be green the circles and
    // the unlock button stay as the template set them.
    if (green == lastNumberOfGreenCircles) return;
    lastNumberOfGreenCircles = green;
    for (std::size_t i = 0; i < circles.size(); ++i) {
        ProgressionCircle* circle = circles[i].get();
        // A circle that is gone is skipped but still counts in the list size, so the thresholds do
        // not shift.
        if (!circle) continue;
        if (static_cast<int>(i) < green)
            circle->makeGreen(false);
        else
            circle->makeWhite();
    }
    if (engine::Button* unlock = unlockButton.get())
        unlock->gameObject().setActive(green == static_cast<int>(circles.size()));
}

// ---- FortuneWheelUI

void FortuneWheelUI::describe(engine::TypeBuilder<FortuneWheelUI>& t) {
    t.field("wheelCircle", &FortuneWheelUI::wheelCircle);
}

void FortuneWheelUI::start() {
    startTask(spin());
    UIManager::start();
}

engine::Task FortuneWheelUI::spin() {
    co_await engine::waitSeconds(kPauseSeconds);
    // The turn is added to the wheel's current angle: two full turns plus 280 degrees. The waits,
    // not the tween, pace the task, so the level advances after 2.5 seconds even without a wheel.
    if (engine::RectTransform* wheel = wheelCircle.get())
        engine::tween::rotate(&wheel->transform(), {0, 0, kSpinDegrees}, kSpinSeconds)
            .setRelative()
            .setEase(engine::Ease::OutCubic);
    co_await engine::waitSeconds(kSpinSeconds);
    co_await engine::waitSeconds(kPauseSeconds);
    handleAdvanceLevelClick();
}

void FortuneWheelUI::handleAdvanceLevelClick() {
    UIManager::handleAdvanceLevelClick();
    hideAndDestroy();
}

// ---- AnimationSlider and the screens

void AnimationSlider::describe(engine::TypeBuilder<AnimationSlider>& t) {
    t.field("onPointerDown", &AnimationSlider::onPointerDownEvent)
        .field("onPointerUp", &AnimationSlider::onPointerUpEvent);
}

void AnimationSlider::onPointerDown(engine::PointerEventData& e) {
    // The slider handles the press first, so listeners run after it has reacted; the release below
    // keeps the same order.
    engine::Slider::onPointerDown(e);
    onPointerDownEvent.invoke();
}

void AnimationSlider::onPointerUp(engine::PointerEventData& e) {
    engine::Slider::onPointerUp(e);
    onPointerUpEvent.invoke();
}

void AnimationBlendSliderUI::describe(engine::TypeBuilder<AnimationBlendSliderUI>& t) {
    // Registered as an operation so that a template can bind it by name; the handler ignores the
    // value.
    t.field("slider", &AnimationBlendSliderUI::slider)
        .operation("handleValueChanged", &AnimationBlendSliderUI::handleValueChanged);
}

void SpecialLevelIntroUI::describe(engine::TypeBuilder<SpecialLevelIntroUI>& t) {
    t.field("playButton", &SpecialLevelIntroUI::playButton)
        .field("claimButton", &SpecialLevelIntroUI::claimButton)
        .field("noThanksButton", &SpecialLevelIntroUI::noThanksButton)
        .field("title", &SpecialLevelIntroUI::title);
}

PP_TYPE_IMPL(HealthBar)
PP_TYPE_IMPL(ButtonText)
PP_TYPE_IMPL(TimeCountDownPanel)
PP_TYPE_IMPL(ProgressCirclesUI)
PP_TYPE_IMPL(FortuneWheelUI)
PP_TYPE_IMPL(UIGridGenerator)
PP_TYPE_IMPL(AnimationSlider)
PP_TYPE_IMPL(AnimationBlendSliderUI)
PP_TYPE_IMPL(SpecialLevelIntroUI)
