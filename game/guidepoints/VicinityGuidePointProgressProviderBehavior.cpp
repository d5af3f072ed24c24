/*
 * Answers a guide point's questions about progress and completion target by asking the linked
 * provider on each call, keeping no copy of either result.
 */
#include "game/guidepoints/VicinityGuidePointProgressProviderBehavior.h"

#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/TouchPlane.h"

float VicinityGuidePointProgressProviderBehavior::getProgress() {
    VicinityProgressProvider* provider = progressProvider.get();
    // Without a provider the answer is 1, the far-away end of the scale, and is not eased.
    return provider ? easeProgress(provider->getProgress()) : 1;
}

std::optional<engine::Vector3> VicinityGuidePointProgressProviderBehavior::getCompletionTarget() {
    const VicinityProgressProvider* provider = progressProvider.get();
    if (!provider) return std::nullopt;
    const engine::Vector3 target = provider->getTargetPosition();
    const GuidePoint* point = guidePoint.get();
    TouchPlane* plane = point ? point->touchPlane.get() : nullptr;
    return plane ? plane->snapToPlane(target) : target;
}

PP_TYPE_IMPL(VicinityGuidePointProgressProviderBehavior)
