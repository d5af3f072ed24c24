/*
 * Drives the button's slide. The resting position is taken on awake, before start launches the
 * first slide, so it is never read from a button already moving. Each slide is a task that waits
 * for layout and then starts a tween; presses go separately to the behaviour.
 */
#include "game/core/ContinueButton.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void ContinueButton::describe(engine::TypeBuilder<ContinueButton>& t) {
    // The buttonType member is described under the shorter name "type".
    t.field("text", &ContinueButton::text)
        .field("offsetX", &ContinueButton::offsetX)
        .field("type", &ContinueButton::buttonType)
        .field("continueButtonBehavior", &ContinueButton::continueButtonBehavior)
        .operation("handleContinueButtonClicked", &ContinueButton::handleContinueButtonClicked)
        .operation("rollout", &ContinueButton::rollout);
}

void ContinueButton::awake() {
    reset();
}

void ContinueButton::start() {
    startRollout();
}

void ContinueButton::reset() {
    originalAnchoredPosition = engine::RectTransform::of(gameObject()).anchoredPosition();
}

void ContinueButton::rollout() {
    engine::RectTransform::of(gameObject()).setAnchoredPosition(originalAnchoredPosition);
    startRollout();
}

void ContinueButton::onDisable() {
    // The next showing slides in from the side again.
    if (originalAnchoredPosition != engine::Vector2{0, 0})
        engine::RectTransform::of(gameObject()).setAnchoredPosition(originalAnchoredPosition);
}

void ContinueButton::handleContinueButtonClicked() {
    if (ContinueButtonBehavior* behavior = continueButtonBehavior.get())
        behavior->handleButtonClicked(getComponent<engine::Button>(), buttonType);
}

void ContinueButton::startRollout() {
    // Stopping the earlier task keeps two quick requests from each starting a tween.
    rolloutTask_.stop();
    rolloutTask_ = startTask(doRollout());
}

engine::Task ContinueButton::doRollout() {
    co_await engine::nextFrame();
    // The label's layout is up to date at the end of the frame.
    co_await engine::endOfFrame();
    // Killed only after both waits, so an older slide keeps moving until its replacement is ready.
    rolloutTween.kill();
    engine::RectTransform* rect = &engine::RectTransform::of(gameObject());
    const engine::TextGraphic* label = text.get();
    const float width = label ? label->preferredWidth() : 0.f;
    // With a label 120 wide and offsetX 20 the end value is -140, reached in half a second;
    // without a label it is -20.
    rolloutTween = engine::Tweens::toAxis(
        rect, [rect] { return rect->anchoredPosition(); },
        [rect](engine::Vector2 v) { rect->setAnchoredPosition(v); }, 0, -(width + offsetX), 0.5f);
}

PP_TYPE_IMPL(ContinueButton)
