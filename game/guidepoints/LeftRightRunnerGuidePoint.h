// A guide point whose control point runs towards a target at movementSpeed instead of jumping with the
// finger: a drag shifts the target by the finger's movement, a tap (a touch lifted less than 0.5 units
// from where it went down, with moveOnTap) sends the target to the tapped spot, and after the finger is
// lifted the target creeps back towards the runner by 5 % of the gap at every run step until the gap is
// under 0.5, when the runner stops. The zero vector stands for no target, so a target exactly at the
// world origin is no target. The run step comes at the cadence of updateType: each frame (Normal), late
// in each frame (Late) or each physics step (Fixed, where a control-point body is moved kinematically);
// any other value never runs it.
#pragma once

#include "engine/math/vector3.h"
#include "engine/tween/tween_types.h"
#include "game/guidepoints/GuidePoint.h"

class LeftRightRunnerGuidePoint : public GuidePoint {
    PP_TYPE(LeftRightRunnerGuidePoint, GuidePoint)
  public:
    static constexpr float kTapDistance = 0.5f;
    static constexpr float kStopDistance = 0.5f;
    static constexpr float kTargetDecay = 0.95f;

    float movementSpeed = 0;
    engine::Vector3 startWorldTouchPosition;
    engine::Vector3 targetWorldTouchPosition;
    bool moveOnTap = true;
    engine::UpdateType updateType = engine::UpdateType::Fixed;

    static void describe(engine::TypeBuilder<LeftRightRunnerGuidePoint>& t);

    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) override;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta) override;
    // Drops the touch and stops the runner where it is.
    void stopMoving();
    // After delay seconds, takes the plane's finger again when it is still down.
    void resumeTouchAfterDelay(float delay);
    // One run step of dt seconds.
    void runStep(float dt);

  protected:
    void update() override;
    void lateUpdate() override;
    void fixedUpdate() override;

  private:
    engine::Task doResumeTouch(float delay);
};
