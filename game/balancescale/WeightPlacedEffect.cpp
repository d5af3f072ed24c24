/*
 * Passes the colour of the weight above it in the hierarchy on to two groups of particles.
 */
#include "game/balancescale/WeightPlacedEffect.h"

#include "engine/render/gradient.h"
#include "game/balancescale/Weight.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void WeightPlacedEffect::start() {
    Weight* weight = TransformUtils::findParent<Weight>(&transform(), true);
    // Outside a weight the particles keep the colours they have.
    if (!weight) return;
    const engine::Color color = weight->color;
    for (const auto& handle : coloredParticles1)
        if (engine::ParticleSystem* particles = handle.get())
            particles->startColor = engine::ParticleColor(color);
    engine::Gradient fade;
    // The colour stays constant and only alpha moves: from 0 up to 1 at a quarter of the lifetime,
    // held to three quarters, then back to 0.
    fade.setKeys({{color, 0}, {color, 1}}, {{0, 0}, {1, 0.25f}, {1, 0.75f}, {0, 1}});
    for (const auto& handle : coloredParticles2) {
        if (engine::ParticleSystem* particles = handle.get()) {
            particles->colorOverLifetime.enabled = true;
            particles->colorOverLifetime.color = fade;
        }
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightPlacedEffect)
