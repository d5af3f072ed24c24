/*
 * Forwards progress and completion target from the linked CrossNormalProgressProvider, with a
 * fallback for each when the link is empty.
 */
#include "game/guidepoints/CrossNormalGuidePointProgressProviderBehavior.h"

float CrossNormalGuidePointProgressProviderBehavior::getProgress() {
    CrossNormalProgressProvider* provider = progressProvider.get();
    return provider ? easeProgress(provider->getProgress()) : 1;
}

std::optional<engine::Vector3> CrossNormalGuidePointProgressProviderBehavior::getCompletionTarget() {
    const CrossNormalProgressProvider* provider = progressProvider.get();
    const engine::Transform* target = provider ? provider->targetOrientation.get() : nullptr;
    // Covers both a missing provider and a provider without an orientation.
    if (!target) return std::nullopt;
    return target->position();
}

PP_TYPE_IMPL(CrossNormalGuidePointProgressProviderBehavior)
