// A guide point measured by a CrossLineProgressProvider: its progress is the provider's, eased; automatic
// completion glides the control point to the provider's target projected onto the guide point's touch
// plane (the target itself without a plane).
#pragma once

#include "engine/scene/handle.h"
#include "game/guidepoints/CrossLineProgressProvider.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"

class CrossLineGuidePointProgressProviderBehavior : public GuidePointProgressProviderBehavior {
    PP_TYPE(CrossLineGuidePointProgressProviderBehavior, GuidePointProgressProviderBehavior)
  public:
    bool autocompleting = false;
    engine::Handle<CrossLineProgressProvider> progressProvider;

    static void describe(engine::TypeBuilder<CrossLineGuidePointProgressProviderBehavior>& t) {
        t.field("progressProvider", &CrossLineGuidePointProgressProviderBehavior::progressProvider);
    }

    float getProgress() override;
    void autocomplete(float duration) override { glideToCompletionTarget(autocompleting, duration); }
    std::optional<engine::Vector3> getCompletionTarget() override;
};
