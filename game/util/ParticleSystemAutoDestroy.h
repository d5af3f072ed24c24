// Removes its object `delay` seconds after the first particle system on it or below it (3 levels, active
// objects) has died out; does nothing when it found none at start.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class ParticleSystemAutoDestroy : public engine::Behaviour {
    PP_TYPE(ParticleSystemAutoDestroy, engine::Behaviour)
  public:
    engine::Handle<engine::ParticleSystem> ps;
    float delay = 0;

    static void describe(engine::TypeBuilder<ParticleSystemAutoDestroy>& t) {
        t.field("delay", &ParticleSystemAutoDestroy::delay);
    }

  protected:
    void start() override;
    void update() override;

  private:
    bool requested_ = false;
};

// Deactivates its object once the first particle system on it or below it has died out.
class ParticleSystemAutoDisable : public engine::Behaviour {
    PP_TYPE(ParticleSystemAutoDisable, engine::Behaviour)
  public:
    engine::Handle<engine::ParticleSystem> ps;

    static void describe(engine::TypeBuilder<ParticleSystemAutoDisable>&) {}

  protected:
    void start() override;
    void update() override;
};
