// A guide point measured by a CrossNormalProgressProvider: its progress is the provider's, eased; automatic
// completion glides the control point to the world position of the provider's targetOrientation, as it
// stands (not projected onto the touch plane).
#pragma once

#include "engine/scene/handle.h"
#include "game/core/CrossNormalProgressProvider.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"

class CrossNormalGuidePointProgressProviderBehavior : public GuidePointProgressProviderBehavior {
    PP_TYPE(CrossNormalGuidePointProgressProviderBehavior, GuidePointProgressProviderBehavior)
  public:
    bool autocompleting = false;
    engine::Handle<CrossNormalProgressProvider> progressProvider;

    static void describe(engine::TypeBuilder<CrossNormalGuidePointProgressProviderBehavior>& t) {
        t.field("progressProvider", &CrossNormalGuidePointProgressProviderBehavior::progressProvider);
    }

    float getProgress() override;
    void autocomplete(float duration) override { glideToCompletionTarget(autocompleting, duration); }
    std::optional<engine::Vector3> getCompletionTarget() override;
};
