// Four frames after it starts, sets the movement scale of the touch planes of every guide point of the
// parent level (inactive ones included), leaving out planes already slowed below 0.95 when asked to.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

class SetTouchScaleForAllGuidePoints : public engine::Behaviour {
    PP_TYPE(SetTouchScaleForAllGuidePoints, engine::Behaviour)
  public:
    static constexpr int kWaitFrames = 4;
    static constexpr int kSearchDepth = 15;
    static constexpr float kSlowPlaneScale = 0.95f;

    float touchMovementScale = 1;
    bool ignoreTouchPlanesWithMovementScaleBelowOne = true;

    static void describe(engine::TypeBuilder<SetTouchScaleForAllGuidePoints>& t) {
        t.field("touchMovementScale", &SetTouchScaleForAllGuidePoints::touchMovementScale)
            .field("ignoreTouchPlanesWithMovementScaleBelowOne",
                   &SetTouchScaleForAllGuidePoints::ignoreTouchPlanesWithMovementScaleBelowOne);
    }

    // Sets the scales now.
    void apply();

  protected:
    void start() override;

  private:
    engine::Task applyAfterFrames();
};
