// Pulls a character along while one of its held guide points is dragged away from its bone: at the end of
// every frame the first touched guide point of the list (and only that one) whose control point stands
// more than requiredDistanceFromBoneToPull from its bone, counting only the axes pulledAxis pulls in their
// own direction, moves the character by pulledAxis x pullingSpeed x frame time x (distance / required).
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class HeldIKGuidePoint;

class PullAnimatorUsingHeldIKGuidePoint : public engine::Behaviour {
    PP_TYPE(PullAnimatorUsingHeldIKGuidePoint, engine::Behaviour)
  public:
    // In priority order.
    std::vector<engine::Handle<HeldIKGuidePoint>> guidePoints;
    // Direction and strength per axis; an axis with 0 is never pulled.
    engine::Vector3 pulledAxis;
    float requiredDistanceFromBoneToPull = 0.1f;
    // World units a second at the required distance.
    float pullingSpeed = 0;
    engine::Vector3 lastTickPulledAmount;
    // The touched guide point of the last step; none when none was touched.
    engine::Handle<HeldIKGuidePoint> pulledGuidePoint;

    static void describe(engine::TypeBuilder<PullAnimatorUsingHeldIKGuidePoint>& t);

    void tick();
    bool isPulled() const { return pulledGuidePoint.get() != nullptr; }
    // Every listed guide point lets go (each fades out over a second).
    void cancelPulling();
    void setGuidePointTouchPaused(bool paused);
    // An axis that is not pulled, or a value pointing strictly against it.
    static bool shouldIgnoreAxis(float axis, float value);

  protected:
    void onEnable() override;

  private:
    engine::Task doPull();

    engine::TaskHandle pulling_;
};
