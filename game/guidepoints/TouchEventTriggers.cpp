/*
 * Turns touch input and guide-point state into events. The first three triggers find their level's
 * hub in start() and hold a connection to it, reacting to its callbacks; the hold trigger uses
 * them only to keep a flag that its update() reads. The two guide-point triggers hold no
 * connection: they compare the guide point's state with a remembered flag, which keeps one change
 * from raising the event on each frame.
 */
#include "game/guidepoints/TouchEventTriggers.h"

#include "engine/time/time.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/guidepoints/GuidePoint.h"

namespace {

// Null when there is no parent level or the level has no hub; callers then stay unsubscribed.
Vimbel::InputManager* levelHub(engine::Transform* transform) {
    Level* level = TransformExtensionsPR::findLevelParent(transform);
    return level ? level->inputManager.get() : nullptr;
}

}  // namespace

void TriggerEventOnTouch::describe(engine::TypeBuilder<TriggerEventOnTouch>& t) {
    t.field("listeners", &TriggerEventOnTouch::listeners)
        .field("notifyOfTouchDown", &TriggerEventOnTouch::notifyOfTouchDown)
        .field("notifyOfTouchUp", &TriggerEventOnTouch::notifyOfTouchUp)
        .field("tryTriggerEventOnEnable", &TriggerEventOnTouch::tryTriggerEventOnEnable);
}

void TriggerEventOnTouch::start() {
    Vimbel::InputManager* hub = levelHub(&transform());
    if (!hub) return;
    connection_ = hub->addTouchToggleListener([this](bool down) { handleTouchToggled(down); }, this);
    // The listener reports only later toggles, so the present state is tested here. With the
    // finger up, this raises only if notifyOfTouchUp is set.
    if (tryTriggerEventOnEnable &&
        ((hub->touchDown && notifyOfTouchDown) || (!hub->touchDown && notifyOfTouchUp)))
        listeners.invoke();
}

void TriggerEventOnTouch::handleTouchToggled(bool touchDown) {
    if ((touchDown && notifyOfTouchDown) || (!touchDown && notifyOfTouchUp)) listeners.invoke();
}

void TriggerEventOnHoldTouch::describe(engine::TypeBuilder<TriggerEventOnHoldTouch>& t) {
    t.field("listeners", &TriggerEventOnHoldTouch::listeners)
        .field("isTouchDown", &TriggerEventOnHoldTouch::isTouchDown)
        .field("timeScale", &TriggerEventOnHoldTouch::timeScale);
}

void TriggerEventOnHoldTouch::start() {
    // Only toggles change isTouchDown: a finger already down at this point is not noticed until
    // its next toggle, unless the field was set beforehand.
    if (Vimbel::InputManager* hub = levelHub(&transform()))
        connection_ = hub->addTouchToggleListener([this](bool down) { isTouchDown = down; }, this);
}

void TriggerEventOnHoldTouch::update() {
    // A 0.02 s frame with timeScale 3 passes 0.06; the default timeScale of 0 passes 0.
    if (isTouchDown) listeners.invoke(engine::Time::deltaTime() * timeScale);
}

void TriggerEventOnTouchAxisMoved::describe(engine::TypeBuilder<TriggerEventOnTouchAxisMoved>& t) {
    t.field("listeners", &TriggerEventOnTouchAxisMoved::listeners)
        .field("scale", &TriggerEventOnTouchAxisMoved::scale)
        .field("axisNormal", &TriggerEventOnTouchAxisMoved::axisNormal)
        .field("requireAboveZero", &TriggerEventOnTouchAxisMoved::requireAboveZero);
}

void TriggerEventOnTouchAxisMoved::start() {
    if (Vimbel::InputManager* hub = levelHub(&transform()))
        connection_ =
            hub->addTouchMovementListener([this](engine::Vector2 delta) { handleTouchMoved(delta); }, this);
}

void TriggerEventOnTouchAxisMoved::handleTouchMoved(engine::Vector2 delta) {
    // The dot product with the axis: a delta of (3, 4) on axis (1, 0) gives 3, and scale 0.5 then
    // raises 1.5. The axis is not normalized here, so its length also scales the result.
    const float v = delta.x * axisNormal.x + delta.y * axisNormal.y;
    if (requireAboveZero && !(v > 0)) return;
    listeners.invoke(v * scale);
}

void TriggerEventOnGuidePointTouch::describe(engine::TypeBuilder<TriggerEventOnGuidePointTouch>& t) {
    t.field("listeners", &TriggerEventOnGuidePointTouch::listeners)
        .field("notifyOnTouchDown", &TriggerEventOnGuidePointTouch::notifyOnTouchDown)
        .field("notifyOnTouchUp", &TriggerEventOnGuidePointTouch::notifyOnTouchUp)
        .field("guidePoint", &TriggerEventOnGuidePointTouch::guidePoint)
        .field("lastTouchDownState", &TriggerEventOnGuidePointTouch::lastTouchDownState)
        .field("delayToEnsureItWasntCancelled",
               &TriggerEventOnGuidePointTouch::delayToEnsureItWasntCancelled);
}

void TriggerEventOnGuidePointTouch::update() {
    GuidePoint* point = guidePoint.get();
    if (!point || point->isTouchDown == lastTouchDownState) return;
    // lastTouchDownState stays unchanged during the wait, so later frames can start further tasks
    // for the same change. The second check in updateTouchState() lets only the first to finish
    // raise the event.
    if (delayToEnsureItWasntCancelled)
        startTask(doUpdateAfterDelay());
    else
        updateTouchState();
}

engine::Task TriggerEventOnGuidePointTouch::doUpdateAfterDelay() {
    co_await engine::waitSeconds(kCancelGraceSeconds);
    updateTouchState();
}

void TriggerEventOnGuidePointTouch::updateTouchState() {
    GuidePoint* point = guidePoint.get();
    // After a delay the guide point may be gone or back in its earlier state; both end here
    // without an event.
    if (!point || point->isTouchDown == lastTouchDownState) return;
    // The state is recorded even when its direction is not notified, otherwise a later change back
    // would go unseen.
    lastTouchDownState = point->isTouchDown;
    if ((lastTouchDownState && notifyOnTouchDown) || (!lastTouchDownState && notifyOnTouchUp))
        listeners.invoke();
}

void TriggerEventOnGuidePointAutocompleted::describe(
    engine::TypeBuilder<TriggerEventOnGuidePointAutocompleted>& t) {
    t.field("listeners", &TriggerEventOnGuidePointAutocompleted::listeners)
        .field("guidePoint", &TriggerEventOnGuidePointAutocompleted::guidePoint)
        .field("notified", &TriggerEventOnGuidePointAutocompleted::notified);
}

void TriggerEventOnGuidePointAutocompleted::update() {
    GuidePoint* point = guidePoint.get();
    if (!point || !point->autocompleted || notified) return;
    // Set before the listeners run, so the event is already marked as raised while they execute.
    notified = true;
    listeners.invoke();
}

PP_TYPE_IMPL(TriggerEventOnTouch)
PP_TYPE_IMPL(TriggerEventOnHoldTouch)
PP_TYPE_IMPL(TriggerEventOnTouchAxisMoved)
PP_TYPE_IMPL(TriggerEventOnGuidePointTouch)
PP_TYPE_IMPL(TriggerEventOnGuidePointAutocompleted)
