#include "game/util/ParticleSystemAutoDestroy.h"

#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

void ParticleSystemAutoDestroy::start() {
    ps = TransformUtils::find<engine::ParticleSystem>(&transform(), 3, false);
}

void ParticleSystemAutoDestroy::update() {
    engine::ParticleSystem* particles = ps.get();
    // The first request decides when the object goes.
    if (!particles || particles->isAlive() || requested_) return;
    requested_ = true;
    engine::destroy(&gameObject(), delay);
}

void ParticleSystemAutoDisable::start() {
    ps = TransformUtils::find<engine::ParticleSystem>(&transform(), 3, false);
}

void ParticleSystemAutoDisable::update() {
    engine::ParticleSystem* particles = ps.get();
    if (particles && !particles->isAlive()) gameObject().setActive(false);
}

PP_TYPE_IMPL(ParticleSystemAutoDestroy)
PP_TYPE_IMPL(ParticleSystemAutoDisable)
