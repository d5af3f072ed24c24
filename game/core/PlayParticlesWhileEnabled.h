// Emits particles while the component is enabled (and, when set to, while the touch moves).
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/handle.h"
#include "game/core/DoWhileEnabled.h"

// Turns the paused state handed over by DoWhileEnabled into the particle system's emission switch;
// particles already in the air are not cleared here.
class PlayParticlesWhileEnabled : public DoWhileEnabled {
    PP_TYPE(PlayParticlesWhileEnabled, DoWhileEnabled)
  public:
    engine::Handle<engine::ParticleSystem> particleSystem;

    static void describe(engine::TypeBuilder<PlayParticlesWhileEnabled>& t) {
        t.field("particleSystem", &PlayParticlesWhileEnabled::particleSystem);
    }

  protected:
    void start() override { DoWhileEnabled::start(); }
    void onDestroy() override {
        DoWhileEnabled::onDestroy();
        // Runs after the base teardown, so emission ends switched off whatever state the base left
        // it in.
        setEmitting(false);
    }
    void setPaused(bool b) override { setEmitting(!b); }

  private:
    void setEmitting(bool on) {
        // With no system behind the handle the call does nothing.
        if (engine::ParticleSystem* system = particleSystem.get()) system->emission.enabled = on;
    }
};
