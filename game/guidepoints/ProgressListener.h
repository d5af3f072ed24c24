// Forwards a progress provider's value to a float event: each frame while enabled it reads the provider
// and, when the value changed since the last frame, tells its listeners offset + value * multiplier (the
// value eased from 0 to 1 first when ease is not linear). With applyTimeScale the result is multiplied by
// the frame's delta time before it is told.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_types.h"
#include "game/guidepoints/ProgressListenerEvent.h"

class ProgressProvider;

class ProgressListener : public engine::Behaviour {
    PP_TYPE(ProgressListener, engine::Behaviour)
  public:
    ProgressListenerEvent listeners;
    engine::Handle<ProgressProvider> progressProvider;
    float lastProgress = -1;
    float offset = 0;
    float multiplier = 1;
    engine::Ease ease = engine::Ease::Linear;
    bool applyTimeScale = false;

    static void describe(engine::TypeBuilder<ProgressListener>& t);

    // One reading of the provider; what the frame's update does.
    void readProgress();

  protected:
    void update() override { readProgress(); }
};
