// The handle of the tip of a bone chain bent by a FABRIK solver. Dragging its control point moves the
// solver's target; during a drag the point is held within maxEffectorToBoneDistance of the tip (at the end
// of each frame), an obstacle ahead stops it where it is, a release glides it back to the tip in half a
// second and while untouched it sits on the tip. Progress and completion come from its progress behaviour.
//
// The target is the control point plus getPositionOffset(), laid out from the chain base recorded at pose
// time (the solver object stands on the base bone, unrotated), or written in world space with
// ueGlobalEffectorPositioning.
#pragma once

#include "engine/ik/fabrik.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/GuidePoint.h"

class FABRIKGuidePoint : public GuidePoint {
    PP_TYPE(FABRIKGuidePoint, GuidePoint)
  public:
    static constexpr float kSnapBackSeconds = 0.5f;
    static constexpr float kDefaultObstacleRayLength = 1.5f;

    engine::Handle<engine::FABRIK> fabrik;
    float weight = 1;
    engine::Vector3 positionOffset;
    bool positionOffsetIsLocal = false;
    float maxEffectorToBoneDistance = 1;
    engine::Vector3 originalBasePosition;
    engine::Vector3 originalTipPosition;
    bool snapEffectorOrientationToAnimation = true;
    bool syncEffectorWithControlPointOnUpdate = false;
    // Screen pixels within which a touch-down grabs the point; 0 is no limit.
    float touchDistanceToPointToMove = 0;
    bool movingToBone = false;
    engine::TweenHandle movingToBoneTween;
    bool allowSnapControlPointBackToBoneOnTouchUp = true;
    engine::Vector3 deltaTouchStartPositionToControlPoint;
    engine::Handle<engine::Transform> baseBone;
    engine::Handle<engine::Transform> tipBone;
    // Empty becomes the "Obstacle" and "Water" layers at initialisation.
    int impenetrableLayerMasks = 0;
    float impenetrableObstacleRaycastLength = kDefaultObstacleRayLength;
    bool ueGlobalEffectorPositioning = false;

    static void describe(engine::TypeBuilder<FABRIKGuidePoint>& t);

    void initialize() override;
    GuidePointSprite* createGuidePointSprite() override;
    float getGuidePointSpriteScaleForProgress(float progress) override;
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) override;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta) override;
    engine::Vector3 snapToBounds(engine::Vector3 p) override;
    using GuidePoint::snapToBounds;
    bool shouldForceUpdateSprite() override { return movingToBone; }

    void syncEffectorWithControlPoint();
    void syncControlPointWithEffector();
    // Starts the end-of-frame task that puts the control point on the tip.
    void syncControlPointWithBone();
    // Starts the task that writes the target at the end of the frame.
    void doSyncEffectorWithControlPoint();
    engine::Vector3 getPositionOffset();
    // Starts the pose task.
    void poseToAnimation();
    // The progress behaviour's ease becomes in-sine.
    void makeEasy();
    // makeEasy after `delay` seconds of game time.
    void makeEasyAfterDelay(float delay);
    void setSyncEffectorWithControlPointOnUpdate(bool b) { syncEffectorWithControlPointOnUpdate = b; }
    void setOriginalPosition(engine::Vector3 p) { originalTipPosition = p; }
    void moveOriginalPosition(engine::Vector3 by) { originalTipPosition = originalTipPosition + by; }
    void cancelMovingToBone();
    bool isSyncingEffectorInUpdate() const;

  protected:
    void update() override;
    void fixedUpdate() override;

  private:
    engine::Task doPoseToAnimation();
    engine::Task doSyncControlPointWithBone();
    engine::Task doWriteTargetAtEndOfFrame();
    engine::Task doSnapEffectorToBone();
    engine::Task doSnapControlPointBackToBone(float duration);
    engine::Task doMakeEasyAfterDelay(float delay);
    engine::FabrikSolver* solver() const;
};
