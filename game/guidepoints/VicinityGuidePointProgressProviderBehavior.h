// A guide point measured by a VicinityProgressProvider: its progress is the provider's, eased; automatic
// completion glides the control point to the provider's target projected onto the guide point's touch
// plane (the target itself without a plane).
#pragma once

#include "engine/scene/handle.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/VicinityProgressProvider.h"

class VicinityGuidePointProgressProviderBehavior : public GuidePointProgressProviderBehavior {
    PP_TYPE(VicinityGuidePointProgressProviderBehavior, GuidePointProgressProviderBehavior)
  public:
    bool autocompleting = false;
    engine::Handle<VicinityProgressProvider> progressProvider;

    static void describe(engine::TypeBuilder<VicinityGuidePointProgressProviderBehavior>& t) {
        t.field("progressProvider", &VicinityGuidePointProgressProviderBehavior::progressProvider);
    }

    float getProgress() override;
    void autocomplete(float duration) override { glideToCompletionTarget(autocompleting, duration); }
    std::optional<engine::Vector3> getCompletionTarget() override;
};
