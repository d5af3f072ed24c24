// 1 less the share of the listed guide points that were completed for the player; 1 for an empty list.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ContentFaultLog.h"
#include "game/guidepoints/GuidePoint.h"

// Counts the guide points flagged autocompleted afresh on every call, so the value falls as points
// are completed: one of four gives 0.75, all four give 0.
class AutocompletedGuidePointsProgressProvider : public ProgressProvider {
    PP_TYPE(AutocompletedGuidePointsProgressProvider, ProgressProvider)
  public:
    std::vector<engine::Handle<GuidePoint>> guidePoints;

    static void describe(engine::TypeBuilder<AutocompletedGuidePointsProgressProvider>& t) {
        t.field("guidePoints", &AutocompletedGuidePointsProgressProvider::guidePoints);
    }

    float getProgress() override {
        if (guidePoints.empty()) {
            faults_.warnOnce(*this, "AutocompletedGuidePointsProgressProvider has no guide points");
            return 1;
        }
        int completed = 0;
        // A handle that resolves to null is not counted as completed but stays in the divisor, so
        // a list holding one keeps the value above 0.
        for (const engine::Handle<GuidePoint>& handle : guidePoints)
            if (const GuidePoint* point = handle.get(); point && point->autocompleted) ++completed;
        return 1 - float(completed) / float(guidePoints.size());
    }

  private:
    ContentFaultLog faults_;
};
