// Small components that set particle system values: simulation speed, emission, and an intensity ratio.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

// At start: the simulation speed of every particle system on the object of `particleSystem` and below it.
class SetParticleTimeScale : public engine::Behaviour {
    PP_TYPE(SetParticleTimeScale, engine::Behaviour)
  public:
    engine::Handle<engine::ParticleSystem> particleSystem;
    float timeScale = 1;

    static void describe(engine::TypeBuilder<SetParticleTimeScale>& t) {
        t.field("particleSystem", &SetParticleTimeScale::particleSystem)
            .field("timeScale", &SetParticleTimeScale::timeScale);
    }

  protected:
    void start() override;
};

// At enable: switches the emission of `particleSystem` on or off.
class SetParticleSystemEmitting : public engine::Behaviour {
    PP_TYPE(SetParticleSystemEmitting, engine::Behaviour)
  public:
    engine::Handle<engine::ParticleSystem> particleSystem;
    bool isEmitting = false;

    static void describe(engine::TypeBuilder<SetParticleSystemEmitting>& t) {
        t.field("particleSystem", &SetParticleSystemEmitting::particleSystem)
            .field("isEmitting", &SetParticleSystemEmitting::isEmitting);
    }

  protected:
    void onEnable() override;
};

// setRatio(r) places lifetime, particle count and gravity between their minimum and maximum.
class TransitionParticleEffectIntensity : public engine::Behaviour {
    PP_TYPE(TransitionParticleEffectIntensity, engine::Behaviour)
  public:
    float minStartLifetime = 0, maxStartLifetime = 0;
    float minGravityModifier = 0, maxGravityModifier = 0;
    int minParticleCount = 0, maxParticleCount = 0;
    engine::Handle<engine::ParticleSystem> particleSystem;

    static void describe(engine::TypeBuilder<TransitionParticleEffectIntensity>& t);

    // `ratio` is clamped to 0..1; the count is truncated towards zero.
    void setRatio(float ratio);
};
