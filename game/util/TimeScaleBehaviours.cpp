/*
 * Components that drive the engine's single global time scale by tweening it, cooling it down,
 * boosting it or resetting it. They share no other state, so the last write wins when several are
 * active. SetTimeScale, TimeScaleController and FastForwardTimeBriefly write 1 when disabled,
 * which also discards a scale set by another component.
 */
#include "game/util/TimeScaleBehaviours.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

PP_TYPE_IMPL(SetTimeScale)
PP_TYPE_IMPL(TimeScaleController)
PP_TYPE_IMPL(FastForwardTimeBriefly)
PP_TYPE_IMPL(TimeScaleRescueCanvas)
PP_TYPE_IMPL(Loader)

namespace {

float timeScaleNow() {
    return engine::Time::timeScale();
}
void writeTimeScale(float value) {
    engine::Time::setTimeScale(value);
}

// A tween of the time scale from its value when the tween starts to 1 over `seconds`, after one second.
engine::SequenceHandle decayToNormalSpeed(float seconds) {
    return engine::Tweens::sequence().appendInterval(1).append(
        engine::Tweens::to(timeScaleNow, writeTimeScale, 1.f, seconds));
}

bool approximately(float a, float b) {
    // The tolerance grows with the values: near 2 it is about 0.000002. The tiny floor matters at
    // zero, where a purely relative tolerance would be 0 and the strict comparison would call 0
    // and 0 different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

void SetTimeScale::describe(engine::TypeBuilder<SetTimeScale>& t) {
    t.field("fromTimeScale", &SetTimeScale::fromTimeScale)
        .field("toTimeScale", &SetTimeScale::toTimeScale)
        .field("duration", &SetTimeScale::duration);
}

void SetTimeScale::onEnable() {
    // Written at once, so the starting scale applies without waiting for the tween's first step.
    writeTimeScale(fromTimeScale);
    const float from = fromTimeScale;
    // The getter returns a captured copy, so the tween starts from fromTimeScale even if something
    // else has changed the global scale by then.
    tween = engine::Tweens::to([from] { return from; }, writeTimeScale, toTimeScale, duration);
}

void SetTimeScale::onDisable() {
    // Stopped before the reset, so that the tween cannot write over the 1.
    if (tween) tween.kill();
    tween = {};
    writeTimeScale(1);
}

void TimeScaleController::describe(engine::TypeBuilder<TimeScaleController>& t) {
    t.field("maxTimeScale", &TimeScaleController::maxTimeScale)
        .field("minTimeScale", &TimeScaleController::minTimeScale)
        .field("cooldownDuration", &TimeScaleController::cooldownDuration)
        .operation("addTimeScale", &TimeScaleController::addTimeScale);
}

void TimeScaleController::addTimeScale(float timeScaleDelta) {
    // The minimum is applied last and wins if the two limits cross. Only the stored value changes
    // here; step() passes it on to the engine.
    timeScale = std::max(std::min(timeScale + timeScaleDelta, maxTimeScale), minTimeScale);
}

void TimeScaleController::update() {
    step(engine::Time::deltaTime());
}

void TimeScaleController::step(float scaledDeltaTime) {
    // Takes off 1 per cooldownDuration seconds of scaled time: with a duration of 4, a delta of
    // 0.02 removes 0.005. A duration of zero or less means no cooling and avoids the division.
    if (cooldownDuration > 0) timeScale -= scaledDeltaTime / cooldownDuration;
    timeScale = std::max(std::min(timeScale, maxTimeScale), minTimeScale);
    // Compares with the live scale, so a value written by other code is replaced at the next step.
    if (!approximately(timeScale, timeScaleNow())) writeTimeScale(timeScale);
}

void TimeScaleController::onDisable() {
    writeTimeScale(1);
}

void FastForwardTimeBriefly::describe(engine::TypeBuilder<FastForwardTimeBriefly>& t) {
    t.field("fastForwardOnStart", &FastForwardTimeBriefly::fastForwardOnStart)
        .operation("fastForward", &FastForwardTimeBriefly::fastForward)
        .operation("addTimeScale", &FastForwardTimeBriefly::addTimeScale);
}

void FastForwardTimeBriefly::start() {
    if (fastForwardOnStart) fastForward();
}

void FastForwardTimeBriefly::fastForward() {
    // The limit is tested before the boost, so repeated calls stop adding once the scale has
    // reached it.
    if (!(timeScaleNow() < kFastForwardBelow)) return;
    writeTimeScale(timeScaleNow() + 1);
    // Two running tweens would both write the scale. From 1, a call gives 2, holds it for the
    // one-second interval, then eases back to 1 over two.
    if (timeScaleTween) timeScaleTween.kill();
    timeScaleTween = decayToNormalSpeed(2);
}

void FastForwardTimeBriefly::addTimeScale(float amount) {
    // The test looks at the scale before the addition, so the result may pass kAddBelow by up to
    // the amount.
    if (timeScaleNow() < kAddBelow) writeTimeScale(timeScaleNow() + amount);
}

void FastForwardTimeBriefly::onDisable() {
    writeTimeScale(1);
    if (timeScaleTween) timeScaleTween.kill();
}

void TimeScaleRescueCanvas::describe(engine::TypeBuilder<TimeScaleRescueCanvas>& t) {
    t.operation("restoreTimeScale", &TimeScaleRescueCanvas::restoreTimeScale);
}

void TimeScaleRescueCanvas::update() {
    // Removes the whole object once time runs at normal speed or faster, whoever restored it;
    // restoreTimeScale() relies on this and destroys nothing itself.
    if (timeScaleNow() >= 1) engine::destroy(&gameObject());
}

void TimeScaleRescueCanvas::restoreTimeScale() {
    engine::Log::info("Restoring time scale");
    writeTimeScale(1);
}
