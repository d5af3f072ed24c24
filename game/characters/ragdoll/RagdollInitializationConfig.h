// Lets a ragdoll start without going physical at once. Assigned as the ragdoll's initConfig, it is called
// while the ragdoll initiates: when switchToActiveOnInitialize is set and the ragdoll is Active, it
// holds the ragdoll Kinematic with its mapping weight at 0, then after initialDelayToSwitchToActive
// seconds (at least one frame) makes it Active again and brings the mapping weight back, at once
// (fadeInMappingWeightDuration exactly 0) or faded in, and destroys itself. Otherwise it does nothing and
// stays, inert.
//
// The waiting task belongs to the ragdoll, not to the config: it ends with the ragdoll, carries the
// config's values with it, and goes on safely whatever becomes of the config; the fade-in is bound to the
// ragdoll and outlives the config.
#pragma once

#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class RagdollInitializationConfig : public engine::RagdollInitializer {
    PP_TYPE(RagdollInitializationConfig, engine::RagdollInitializer)
  public:
    bool switchToActiveOnInitialize = false;
    float initialDelayToSwitchToActive = 0;
    float fadeInMappingWeightDuration = 0;

    static void describe(engine::TypeBuilder<RagdollInitializationConfig>& t);
    void initialize(engine::Ragdoll& ragdoll) override;

    // Waits `delay` seconds, makes the ragdoll Active, restores `weight` (over `fadeDuration` unless it is
    // 0) and destroys `config` when it still exists.
    static engine::Task switchToActive(engine::Handle<engine::Ragdoll> ragdoll, float weight, float delay,
                                       float fadeDuration,
                                       engine::Handle<RagdollInitializationConfig> config);
};
