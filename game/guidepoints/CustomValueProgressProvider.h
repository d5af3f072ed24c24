// A value set by hand (from scene events): reported as stored, or reversed when zeroMeansCompletion is
// cleared. setProgress stores any value; addProgress keeps the stored value within 0..1.
#pragma once

#include <algorithm>

#include "game/core/ProgressProvider.h"

class CustomValueProgressProvider : public ProgressProvider {
    PP_TYPE(CustomValueProgressProvider, ProgressProvider)
  public:
    float progress = 0;
    bool zeroMeansCompletion = true;

    static void describe(engine::TypeBuilder<CustomValueProgressProvider>& t) {
        t.field("progress", &CustomValueProgressProvider::progress)
            .field("zeroMeansCompletion", &CustomValueProgressProvider::zeroMeansCompletion)
            .operation("setProgress", &CustomValueProgressProvider::setProgress)
            .operation("addProgress", &CustomValueProgressProvider::addProgress);
    }

    void setProgress(float p) override { progress = p; }
    void addProgress(float delta) { progress = std::clamp(progress + delta, 0.f, 1.f); }
    float getProgress() override { return zeroMeansCompletion ? progress : 1 - progress; }
};
