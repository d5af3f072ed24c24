// In range while the watched progress lies in a window: every frame in which the provider's value changed,
// f = 1 - value is compared with the half-open window [progress, progress + progressRange); with reverse
// the trigger is in range outside the window instead. With the defaults it is in range from the first
// change of the value until the value reaches 0.
#pragma once

#include "engine/scene/handle.h"
#include "game/guidepoints/ProgressTrigger.h"

class ProgressProvider;

class ProgressProviderTrigger : public ProgressTrigger {
    PP_TYPE(ProgressProviderTrigger, ProgressTrigger)
  public:
    float progress = 0;
    float progressRange = 1;
    engine::Handle<ProgressProvider> progressProvider;
    float lastFrameGuideProgress = 0;
    bool reverse = false;

    static void describe(engine::TypeBuilder<ProgressProviderTrigger>& t);

    // One reading of the provider.
    void readProgress();

  protected:
    void update() override { readProgress(); }
};
