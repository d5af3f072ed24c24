// A guide point that drives one effector of a character's full-body IK across its touch plane. Each move
// writes the (optionally transformed) control point into the effector and solves at once, pulling the
// control point back within a fixed reach of the bone; candidate positions are held inside the boundary
// sphere and out of obstacles. Progress is the best of the effector's measures of the level's IK progress
// providers; completion glides the control point onto the best measure's marker.
#pragma once

#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/guidepoints/ik/IKProgressProvider.h"

class ControlPointTransformation;
class IKGuidePointSnapper;
class AccumulatedMovementProgressProvider;

class IKGuidePoint : public GuidePoint {
    PP_TYPE(IKGuidePoint, GuidePoint)
  public:
    // The working reach and obstacle ray: initialisation sets them whatever content holds.
    static constexpr float kWorkingReach = 0.5f;
    static constexpr float kObstacleRayLength = 0.3f;
    static constexpr float kBodyMovementScale = 0.7f;
    static constexpr float kBodyMovementScaleLimit = 0.9f;
    static constexpr float kSpriteShrinkProgress = 0.2f;
    static constexpr float kSpriteMinScale = 0.85f;
    static constexpr const char* kBodyScaleLog = "Lower movement scale for Body guide point";

    engine::Handle<engine::FullBodyIK> ik;
    engine::FullBodyBipedEffector effectorType = engine::FullBodyBipedEffector::Body;
    float positionWeight = 1;
    float rotationWeight = 0;
    engine::Vector3 positionOffset;
    engine::Vector3 rotationOffset;
    engine::Vector3 effectorPositionOffset;
    float maxEffectorToBoneDistance = 1;
    engine::Vector3 originalPosition;
    float boundaryRadius = 0;
    bool snapEffectorOrientationToAnimation = true;
    bool snapEffectorRotationToAnimation = false;
    // The measures of this effector, looked up from the level's providers by the search.
    std::vector<IKProgressProvider::OrientationProgressPtr> orientationProgresses;
    bool syncEffectorWithControlPointOnUpdate = false;
    // Screen pixels from the control point within which a touch-down grabs it; 0 grabs from anywhere.
    float touchDistanceToPointToMove = 0;
    engine::Ease progressEase = engine::Ease::Linear;
    // Below this distance to the target the eased reading is used; the first reading lowers it to the
    // best measure's starting distance (but not below 1).
    float maxDistanceToTargetToPerformProgressEasing = 0;
    bool snapToSolutionOnAutocomplete = true;
    bool ignoreOriginalPositionY = false;
    bool allowSnapControlPointBackToBoneOnTouchUp = true;
    bool allowSnapControlPointBackEvenWhenSyncUpdate = false;
    bool movingToBone = false;
    engine::Vector3 deltaTouchStartPositionToControlPoint;
    engine::Handle<IKGuidePointSnapper> snapper;
    int impenetrableLayerMasks = 0;
    float impenetrableRaycastLength = 0;
    engine::Handle<ControlPointTransformation> controlPointTransformation;
    bool allowGreenColorBasedOnProgress = true;
    bool avoidGoingBeyondLineStart = false;
    bool avoidGoingBeyondLineEnd = false;
    bool keepOrientedToCamera = false;
    bool wasInitialized = false;
    bool didTryToInitializeTouch = false;
    bool forceSnapControlPointBackToBoneOnInitialization = false;
    // Where the control point goes at completion, out of the moving character; the level's root when unset.
    engine::Handle<engine::Transform> controlPointParent;
    bool avoidMovingIntoTargetOrientationOnAutocomplete = false;

    static void describe(engine::TypeBuilder<IKGuidePoint>& t);

    void initialize() override;
    engine::Transform* getAssociatedBoneTransform() override;
    engine::HumanBodyBones getAssociatedBone() override;
    // The base handle, following the effector's bone.
    GuidePointSprite* createGuidePointSprite() override;
    float getGuidePointSpriteScaleForProgress(float progress) override;
    float getProgress() override;
    bool allowColoringGreenBasedOnProgress() override { return allowGreenColorBasedOnProgress; }
    bool autocomplete(float duration) override;
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) override;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta) override;
    bool shouldForceUpdateSprite() override { return movingToBone; }
    engine::Vector3 snapToBounds(engine::Vector3 p) override;
    using GuidePoint::snapToBounds;

    engine::IKEffector* effector() const;
    engine::IKMappingLimb* limb() const;
    // Poses the guide point onto its bone again (see poseNow), after two frames and the frame's end when
    // waitForEndOfFrame, at once otherwise; nothing while the guide point's object is inactive.
    void poseToAnimation(bool waitForEndOfFrame);
    // Looks this effector's measures up again from the providers under the level's progress container.
    void refreshProgressOrientations();
    void syncEffectorWithControlPoint();
    // The measure reading lowest (the last of equal readings); none without measures.
    IKProgressProvider::OrientationProgress* findBestOrientationProgress();
    engine::Vector3 getTargetPosition();
    engine::Vector3 getTargetNormal();
    void cancelMovingToBone();
    // At the end of the frame, while touched: pulls the control point back within reach of the bone
    // (towards the finger), else lets the snapper correct the step from previousPosition.
    void snapEffectorToBone(engine::Vector3 previousPosition);
    // Back to not completed; the measures are looked up again.
    void reset();
    // Starts the slow reset: uninitialized for five frames while the measures are looked up again.
    void startReset() { startTask(doReset()); }
    engine::Task doReset();
    // Joins a touch that is already down on the touch plane, once: the next frame the guide point takes it
    // as its own touch-down. False when tried before or no touch is down.
    bool tryInitializeExistingTouchDown();
    void syncControlPointWithEffector();
    void syncEffectorWithBone();
    // At the end of the frame, the control point goes onto the bone (less the effector offset).
    void syncControlPointWithBone();
    bool isSyncingEffectorInUpdate() const;
    void dragEffector(engine::Vector3 delta);
    // Drags along a line from now on: a TouchLine on this object replaces the touch plane, and a plane
    // that stood here is removed.
    void makeTouchLine();
    void setSnapper(IKGuidePointSnapper* rule);
    void setBoundaryRadius(float radius) { boundaryRadius = radius; }
    void setOriginalPosition(engine::Vector3 p) { originalPosition = p; }
    // Shifts the boundary sphere's centre.
    void moveOriginalPosition(engine::Vector3 by) { originalPosition = originalPosition + by; }
    void doNotAllowColoringGreenBasedOnProgress() { allowGreenColorBasedOnProgress = false; }

  protected:
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;

  private:
    // Pins the effector to its bone and records the starting position (the pose step of set-up).
    void poseNow();
    engine::Task doPoseToAnimation(bool waitForEndOfFrame);
    engine::Task doEnable();
    engine::Task doSnapControlPointBackToBone(float duration);
    engine::Task doSnapEffectorToBone(engine::Vector3 previousPosition);
    engine::Task doInitializeExistingTouchDown();
    engine::Task doSyncControlPointWithBone();
    engine::Vector3 keepIgnoredAxes(engine::Vector3 p) const;
    void solveNow();
    bool blocked(engine::Vector3 from, engine::Vector3 direction) const;

    engine::TaskHandle snapBack_;
    engine::TweenHandle movingToBoneTween_;
    engine::Handle<AccumulatedMovementProgressProvider> progresProvider_;
};
