// Forwards a guide point's progress, reshaped, to a float event at the end of every frame in which it
// changed: progressBase + (1 - progress with reverseProgress, else progress) * progressScale, clamped to
// 0..1 with clampValues. The reporting starts when the component starts and only with waitForEndOfFrame
// (without it the listener never reports); the first end of frame at which the component is not active
// and enabled ends it for good.
#pragma once

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/ProgressListenerEvent.h"

class GuidePoint;

class GuidePointProgressListener : public engine::Behaviour {
    PP_TYPE(GuidePointProgressListener, engine::Behaviour)
  public:
    engine::Handle<GuidePoint> guidePoint;
    ProgressListenerEvent listeners;
    float lastProgress = 0;
    bool reverseProgress = false;
    float progressBase = 0;
    float progressScale = 1;
    bool waitForEndOfFrame = true;
    bool clampValues = true;

    static void describe(engine::TypeBuilder<GuidePointProgressListener>& t);

    // One reading of the guide point.
    void readProgress();

  protected:
    void start() override;

  private:
    engine::Task doReadAtEndOfFrame();
};
