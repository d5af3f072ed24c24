// Lets a guide point that is enabled while the finger is already down hear that touch: when this starts and
// the guide point's touch state differs from its plane's, the plane sends its touch state again.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class GuidePoint;

class SyncTouchDownStateOfGuidePointWithTouchPlane : public engine::Behaviour {
    PP_TYPE(SyncTouchDownStateOfGuidePointWithTouchPlane, engine::Behaviour)
  public:
    engine::Handle<GuidePoint> guidePoint;

    static void describe(engine::TypeBuilder<SyncTouchDownStateOfGuidePointWithTouchPlane>& t);

  protected:
    void start() override;
};
