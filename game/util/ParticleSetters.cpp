#include "game/util/ParticleSetters.h"

#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

void SetParticleTimeScale::start() {
    engine::ParticleSystem* root = particleSystem.get();
    if (!root) {
        engine::Log::error(name() + ": no particle system set", this);
        return;
    }
    std::vector<engine::ParticleSystem*> systems;
    TransformUtils::findAll<engine::ParticleSystem>(&root->transform(), systems, 5, false);
    for (engine::ParticleSystem* system : systems)
        system->simulationSpeed = timeScale;
}

void SetParticleSystemEmitting::onEnable() {
    engine::ParticleSystem* system = particleSystem.get();
    if (!system) {
        engine::Log::error(name() + ": no particle system set", this);
        return;
    }
    system->emission.enabled = isEmitting;
}

void TransitionParticleEffectIntensity::describe(engine::TypeBuilder<TransitionParticleEffectIntensity>& t) {
    t.field("minStartLifetime", &TransitionParticleEffectIntensity::minStartLifetime)
        .field("maxStartLifetime", &TransitionParticleEffectIntensity::maxStartLifetime)
        .field("minGravityModifier", &TransitionParticleEffectIntensity::minGravityModifier)
        .field("maxGravityModifier", &TransitionParticleEffectIntensity::maxGravityModifier)
        .field("minParticleCount", &TransitionParticleEffectIntensity::minParticleCount)
        .field("maxParticleCount", &TransitionParticleEffectIntensity::maxParticleCount)
        .field("particleSystem", &TransitionParticleEffectIntensity::particleSystem)
        .operation("setRatio", &TransitionParticleEffectIntensity::setRatio);
}

void TransitionParticleEffectIntensity::setRatio(float ratio) {
    engine::ParticleSystem* system = particleSystem.get();
    if (!system) {
        engine::Log::error(name() + ": no particle system set", this);
        return;
    }
    const float r = std::clamp(ratio, 0.f, 1.f);
    system->startLifetime = minStartLifetime + r * (maxStartLifetime - minStartLifetime);
    system->maxParticles =
        static_cast<int>(float(minParticleCount) + r * float(maxParticleCount - minParticleCount));
    system->gravityModifier = minGravityModifier + r * (maxGravityModifier - minGravityModifier);
}

PP_TYPE_IMPL(SetParticleTimeScale)
PP_TYPE_IMPL(SetParticleSystemEmitting)
PP_TYPE_IMPL(TransitionParticleEffectIntensity)
