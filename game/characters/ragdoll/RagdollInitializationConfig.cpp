/*
 * Splits a ragdoll's start in two: initialize() saves and clears the mapping weight and goes
 * Kinematic, and the task it starts undoes both after the delay.
 */
#include "game/characters/ragdoll/RagdollInitializationConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "game/characters/PuppetUtils.h"

using engine::Ragdoll;

void RagdollInitializationConfig::describe(engine::TypeBuilder<RagdollInitializationConfig>& t) {
    t.field("switchToActiveOnInitialize", &RagdollInitializationConfig::switchToActiveOnInitialize)
        .field("initialDelayToSwitchToActive", &RagdollInitializationConfig::initialDelayToSwitchToActive)
        .field("fadeInMappingWeightDuration", &RagdollInitializationConfig::fadeInMappingWeightDuration);
}

void RagdollInitializationConfig::initialize(Ragdoll& ragdoll) {
    if (!switchToActiveOnInitialize || ragdoll.mode() != Ragdoll::Mode::Active) return;
    // Must be read before the next line clears it; a ragdoll set to 0.8 goes to 0 and later
    // returns to 0.8, not to 1.
    const float weight = ragdoll.mappingWeight;
    ragdoll.mappingWeight = 0;
    ragdoll.setMode(Ragdoll::Mode::Kinematic);
    // Content values are bounded here: a negative or NaN time waits (or fades) no time at all.
    const auto seconds = [](float value) { return std::isfinite(value) ? std::max(0.f, value) : 0.f; };
    // Both times pass through the lambda: -2 becomes 0, 1.5 stays, and an infinite value also
    // becomes 0, so the ragdoll cannot stay Kinematic forever.
    ragdoll.startTask(switchToActive(&ragdoll, weight, seconds(initialDelayToSwitchToActive),
                                     seconds(fadeInMappingWeightDuration), this));
}

engine::Task RagdollInitializationConfig::switchToActive(engine::Handle<Ragdoll> ragdoll, float weight,
                                                         float delay, float fadeDuration,
                                                         engine::Handle<RagdollInitializationConfig> config) {
    co_await engine::waitSeconds(delay);
    Ragdoll* target = ragdoll.get();
    if (!target) co_return;
    target->setMode(Ragdoll::Mode::Active);
    // An exact comparison is enough for values from initialize(), where a negative duration has
    // already become 0.
    if (fadeDuration != 0)
        PuppetUtils::DOMappingWeight(target, weight, fadeDuration);
    else
        target->mappingWeight = weight;
    // The config may have been destroyed during the wait, hence the handle; the restore above
    // needs only the parameters.
    if (RagdollInitializationConfig* own = config.get()) engine::destroy(own);
}

PP_TYPE_IMPL(RagdollInitializationConfig)
