/*
 * Turns starts, enablings, updates and contacts into VibrationManager calls. The components choose
 * the moment and the preset, while the manager decides whether anything plays. A contact travels
 * from the added trigger through handleCollision to VibrateRandomImpact and on to the manager's
 * shared cooldown. PlayVibrationWhileEnabled keeps its own time stamp instead, so it neither waits
 * for that shared cooldown nor uses it up.
 */
#include "game/services/VibrationBehaviours.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/services/VibrationManager.h"
#include "game/util/RandomUtils.h"
#include "game/util/TriggerEventOnCollision.h"

void VibrateGuidePointImpact::describe(engine::TypeBuilder<VibrateGuidePointImpact>& t) {
    t.field("vibrated", &VibrateGuidePointImpact::vibrated)
        .field("fireOnce", &VibrateGuidePointImpact::fireOnce);
}

void VibrateGuidePointImpact::onEnable() {
    // The flag is also a content field, so content loaded with both values true stays silent from
    // the first enabling. With fireOnce off the flag is still set but holds nothing back.
    if (vibrated && fireOnce) return;
    vibrated = true;
    VibrationManager::vibrateGuidePointImpact();
}

void VibrateRandomImpact::describe(engine::TypeBuilder<VibrateRandomImpact>& t) {
    t.field("impacts", &VibrateRandomImpact::impacts)
        .field("cooldown", &VibrateRandomImpact::cooldown)
        .field("vibrateOnStart", &VibrateRandomImpact::vibrateOnStart)
        .operation("vibrate", &VibrateRandomImpact::vibrate);
}

void VibrateRandomImpact::start() {
    // Support is reported as true until a first preset has gone through the manager, so a
    // component that starts before then keeps its own cooldown. When support is denied, 0.25
    // becomes 0.5 while 0.8 stays.
    if (!VibrationManager::isHapticsSupported()) cooldown = std::max(cooldown, kUnsupportedCooldown);
    if (vibrateOnStart) vibrate();
}

void VibrateRandomImpact::vibrate() {
    if (impacts.empty()) return;
    // The index relies on getRange leaving out its upper bound: three impacts give 0, 1 or 2. The
    // check for an empty list has to come first, as there would be no index to pick.
    const int pick = impacts[size_t(RandomUtils::getRange(0, int(impacts.size())))];
    VibrationManager::vibrateWithCooldown(pick, cooldown);
}

void VibrateRandomImpactOnCollision::describe(engine::TypeBuilder<VibrateRandomImpactOnCollision>& t) {
    t.field("optionalTargetParent", &VibrateRandomImpactOnCollision::optionalTargetParent)
        .operation("handleCollision", &VibrateRandomImpactOnCollision::handleCollision);
}

void VibrateRandomImpactOnCollision::start() {
    auto* trigger = gameObject().addComponent<TriggerEventOnCollision>();
    trigger->fireOnlyOnce = true;
    trigger->optionalTargetParent = optionalTargetParent;
    trigger->listeners.addListener([this] { handleCollision(); }, this);
    vibrateRandomImpact = gameObject().addComponent<VibrateRandomImpact>();
}

void VibrateRandomImpactOnCollision::handleCollision() {
    // The handle is empty until start has run, and again once the helper is gone; a call then does
    // nothing.
    if (VibrateRandomImpact* impact = vibrateRandomImpact.get()) impact->vibrate();
}

void PlayVibrationWhileEnabled::describe(engine::TypeBuilder<PlayVibrationWhileEnabled>& t) {
    t.field("type", &PlayVibrationWhileEnabled::preset)
        .field("cooldown", &PlayVibrationWhileEnabled::cooldown);
}

void PlayVibrationWhileEnabled::start() {
    // With onlyWhenTouchMoving nothing runs before the finger moves: the activity starts paused.
    if (onlyWhenTouchMoving && !isPlaying) paused = true;
    // Runs after the flag is set, so a setPaused call made from the base start has the last word.
    DoWhileEnabled::start();
}

void PlayVibrationWhileEnabled::update() {
    // The base goes first, so a pause or resume it makes through setPaused already counts in this
    // frame.
    DoWhileEnabled::update();
    const float now = engine::Time::time();
    // A pause does not move the stamp, so after a pause longer than the cooldown the first update
    // vibrates at once. With a cooldown of 0.5 and a last vibration at 10.0, an update at 10.5 is
    // still silent and the next one plays.
    if (paused || now - lastVibrationTime <= cooldown) return;
    lastVibrationTime = now;
    VibrationManager::vibrate(preset);
}

void TriggerVibration::describe(engine::TypeBuilder<TriggerVibration>& t) {
    t.field("type", &TriggerVibration::preset).operation("vibrate", &TriggerVibration::vibrate);
}

void TriggerVibration::vibrate() {
    // No cooldown applies here: each call reaches the manager, which drops it when haptics are
    // unsupported or the option is off.
    VibrationManager::vibrate(preset);
}

PP_TYPE_IMPL(VibrateGuidePointImpact)
PP_TYPE_IMPL(VibrateRandomImpact)
PP_TYPE_IMPL(VibrateRandomImpactOnCollision)
PP_TYPE_IMPL(PlayVibrationWhileEnabled)
PP_TYPE_IMPL(TriggerVibration)
PP_TYPE_IMPL(CustomizeHaptics)
