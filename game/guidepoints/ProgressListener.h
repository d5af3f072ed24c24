// Forwards a progress provider's value to a float event: at its moment (updateType: each frame, each
// physics step, at the end of each frame, or each frame after all frame updates), while enabled, it reads
// the provider and, when the value changed since the last reading, tells its listeners offset + value *
// multiplier (the value eased from 0 to 1 first when ease is not linear). With applyTimeScale the result is
// multiplied by the frame's delta time before it is told.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween_types.h"
#include "game/guidepoints/ProgressListenerEvent.h"
#include "game/services/camera/CameraMultiTarget.h"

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
    CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::Update;
    bool applyTimeScale = false;

    static void describe(engine::TypeBuilder<ProgressListener>& t);

    // One reading of the provider.
    void readProgress();

  protected:
    void onEnable() override;
    void update() override { readAt(CameraMultiTarget::UpdateType::Update); }
    void fixedUpdate() override { readAt(CameraMultiTarget::UpdateType::FixedUpdate); }
    void lateUpdate() override { readAt(CameraMultiTarget::UpdateType::LateUpdate); }

  private:
    void readAt(CameraMultiTarget::UpdateType moment) {
        if (updateType == moment) readProgress();
    }
    engine::Task doReadAtEndOfFrame();

    engine::TaskHandle endOfFrameReader_;
};
