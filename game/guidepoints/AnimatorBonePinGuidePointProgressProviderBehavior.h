// A guide point measured by an AnimatorBonePinRotationProgressProvider (two on-screen rectangles
// meeting): its progress is the provider's, eased; automatic completion moves the control point's UI
// rectangle to the anchored position of the provider's target rectangle.
#pragma once

#include "engine/scene/handle.h"
#include "game/guidepoints/AnimatorBonePinRotationProgressProvider.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"

class AnimatorBonePinGuidePointProgressProviderBehavior : public GuidePointProgressProviderBehavior {
    PP_TYPE(AnimatorBonePinGuidePointProgressProviderBehavior, GuidePointProgressProviderBehavior)
  public:
    engine::Handle<AnimatorBonePinRotationProgressProvider> progressProvider;
    bool autocompleting = false;

    static void describe(engine::TypeBuilder<AnimatorBonePinGuidePointProgressProviderBehavior>& t) {
        t.field("progressProvider", &AnimatorBonePinGuidePointProgressProviderBehavior::progressProvider);
    }

    float getProgress() override;
    void autocomplete(float duration) override;
    // The target rectangle's world position.
    std::optional<engine::Vector3> getCompletionTarget() override;
};
