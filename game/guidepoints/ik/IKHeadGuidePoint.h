// The guide point of a character's head: dragging its control point across the touch plane (within an
// optional boundary sphere) moves the head effector's object, which bends the spine towards it. A release
// after a real drag glides the control point back to the head; the head target stays where it was left.
//
// Progress (no progress behaviour is read): the head, snapped onto the plane, against targetOrientation.
// In distance mode it is the distance in world units, capped at 1; across a line it is the way left along
// the starting direction over the starting distance (1 at the first reading, below 0 past the target).
// Completion slides the control point and the head target onto the marker and lets the head effector's
// weights go. Initialisation turns allowAutocomplete off: content turns it on when the head may complete.
//
// A "HeadStabilizer" object, made beside the control point, is put on the head bone at the end of every
// frame; the handle follows it.
#pragma once

#include "engine/ik/head_effector.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/GuidePoint.h"

class ControlPointTransformation;

class IKHeadGuidePoint : public GuidePoint {
    PP_TYPE(IKHeadGuidePoint, GuidePoint)
  public:
    static constexpr float kMinDistance = 0.00001f;
    static constexpr float kSnapBackSeconds = 0.5f;
    static constexpr float kWeightRiseSeconds = 0.5f;
    // A head this far from its released control point brings it back even without snap-back.
    static constexpr float kFarFromHead = 8;
    static constexpr int kPoseFrames = 4;
    static constexpr const char* kStabilizerName = "HeadStabilizer";

    engine::Handle<engine::HeadEffector> ik;
    bool movingToBone = false;
    engine::TweenHandle movingToBoneTween;
    bool allowSnapControlPointBackToBoneOnTouchUp = true;
    engine::Handle<ControlPointTransformation> controlPointTransformation;
    engine::Vector3 originalPosition;
    float boundaryRadius = 0;
    engine::Handle<engine::Transform> targetOrientation;
    // 0 until the first reading measures the start.
    float originalPositionDistance = 0;
    engine::Vector3 originalPositionNormal;
    engine::Handle<engine::Transform> head;
    engine::Handle<engine::Transform> headStabilizer;
    bool didMoveSinceTouch = false;
    bool measureUsingCrossLine = false;

    static void describe(engine::TypeBuilder<IKHeadGuidePoint>& t);

    void initialize() override;
    GuidePointSprite* createGuidePointSprite() override;
    float getProgress() override;
    bool autocomplete(float duration) override;
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) override;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta) override;
    engine::Vector3 snapToBounds(engine::Vector3 p) override;
    using GuidePoint::snapToBounds;
    bool shouldForceUpdateSprite() override { return movingToBone; }

    // The next reading takes the current head position as the new start.
    void setMeasureUsingCrossLine(bool b);
    void setAllowAutocomplete(bool b) { allowAutocomplete = b; }
    // Each starts its task: the control point onto the head (then transformed), the stabilizer onto the
    // head, and (after a frame, while touched) the control point onto the head.
    void syncControlPointWithBone();
    void updateHeadStabilizer();
    void doAlignHead();

  protected:
    void update() override;

  private:
    engine::Task doPoseToAnimation();
    engine::Task doSyncControlPointWithBone();
    engine::Task doUpdateHeadStabilizer();
    // The stabilizer step itself, a plain call so its locals stay out of the task's frame.
    void putStabilizerOnHead();
    engine::Task doAlignHeadTask();
    engine::Task doSnapControlPointBackToBone(float duration);
    engine::Transform* effectorObject() const;
};
