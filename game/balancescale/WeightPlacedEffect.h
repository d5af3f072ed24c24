// The landing particles of a weight, coloured with the weight they stand under when they start.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace BalanceScale {

class WeightPlacedEffect : public engine::Behaviour {
    PP_TYPE_NAMED(WeightPlacedEffect, engine::Behaviour, "BalanceScale.WeightPlacedEffect")
  public:
    // Take the weight's colour as their start colour.
    std::vector<engine::Handle<engine::ParticleSystem>> coloredParticles1;
    // Take a colour-over-lifetime of the weight's colour that fades in and out.
    std::vector<engine::Handle<engine::ParticleSystem>> coloredParticles2;

    static void describe(engine::TypeBuilder<WeightPlacedEffect>& t) {
        t.field("coloredParticles1", &WeightPlacedEffect::coloredParticles1)
            .field("coloredParticles2", &WeightPlacedEffect::coloredParticles2);
    }

  protected:
    void start() override;
};

}  // namespace BalanceScale
