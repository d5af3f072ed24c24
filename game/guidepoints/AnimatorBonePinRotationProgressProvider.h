// How far two on-screen rectangles still are apart, as a share of their distance when the component
// started: 1 at the start (or farther), falling to 0 as they meet.
#pragma once

#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ContentFaultLog.h"

class AnimatorBonePinRotationProgressProvider : public ProgressProvider {
    PP_TYPE(AnimatorBonePinRotationProgressProvider, ProgressProvider)
  public:
    engine::Handle<engine::RectTransform> target;
    engine::Handle<engine::RectTransform> movedObject;
    float originalDistance = 0;

    static void describe(engine::TypeBuilder<AnimatorBonePinRotationProgressProvider>& t) {
        t.field("target", &AnimatorBonePinRotationProgressProvider::target)
            .field("movedObject", &AnimatorBonePinRotationProgressProvider::movedObject);
    }

    float getDistance() const;
    float getProgress() override;

  protected:
    void start() override {
        ProgressProvider::start();
        originalDistance = getDistance();
    }

  private:
    ContentFaultLog faults_;
};
