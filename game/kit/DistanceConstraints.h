// Constraints that re-impose a geometric condition at a chosen moment of every frame, correcting what
// other code, physics or tweens did earlier in the frame: two objects never closer than a minimum or
// farther than a maximum, an object at the midpoint of two others, an object or light kept looking at a
// target or along the camera rig's yaw, an object held at a fixed rotation.
//
// The moments are the camera rig's (CameraMultiTarget::UpdateType): Update each frame, FixedUpdate each
// physics step, EndOfFrame after rendering (through one task of the component), LateUpdate after all frame
// updates. A moment a constraint does not honour leaves it inactive. An empty reference is logged once and
// the step is skipped until it is set.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/light.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/services/camera/CameraMultiTarget.h"

// The step the two distance constraints share (see DistanceConstraint::apply).
struct DistancePair {
    engine::Handle<engine::Transform> objectA;
    engine::Handle<engine::Transform> objectB;
    engine::Vector3 lastPositionObjectA;
    engine::Vector3 lastPositionObjectB;

    // When |B - A| breaks the limit (below it when `minimum`, above it otherwise), places the corrected
    // object (B when bMovesToA; else A when it moved more since the last step with correctMover set, or
    // less with it clear; B on ties) at `limit` from the other along their line, or back at its last
    // position when snapBack. Then records A and B as read before the correction.
    void apply(bool minimum, float limit, bool bMovesToA, bool correctMover, bool snapBack);
};

// Keeps objectA and objectB at least minDistance apart (moments Update, FixedUpdate, EndOfFrame), only
// while enabled. Its end-of-frame task is started once and serves every later enable.
class KeepMinimumDistanceBetweenObject : public engine::Behaviour {
    PP_TYPE(KeepMinimumDistanceBetweenObject, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> objectA;
    engine::Handle<engine::Transform> objectB;
    float minDistance = 0;
    engine::Vector3 lastPositionObjectA;
    engine::Vector3 lastPositionObjectB;
    bool movedObjectMovesBack = true;
    bool bMovesToA = false;
    bool snapBackToPreviousPosition = false;
    CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::Update;

    static void describe(engine::TypeBuilder<KeepMinimumDistanceBetweenObject>& t) {
        t.field("objectA", &KeepMinimumDistanceBetweenObject::objectA)
            .field("objectB", &KeepMinimumDistanceBetweenObject::objectB)
            .field("minDistance", &KeepMinimumDistanceBetweenObject::minDistance)
            .field("movedObjectMovesBack", &KeepMinimumDistanceBetweenObject::movedObjectMovesBack)
            .field("bMovesToA", &KeepMinimumDistanceBetweenObject::bMovesToA)
            .field("snapBackToPreviousPosition",
                   &KeepMinimumDistanceBetweenObject::snapBackToPreviousPosition)
            .field("updateType", &KeepMinimumDistanceBetweenObject::updateType);
    }

    void step();

  protected:
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;

  private:
    engine::Task runAtEndOfFrame();
    engine::TaskHandle endOfFrameTask_;
    bool reportedMissing_ = false;
};

// Keeps objectA and objectB at most maxDistance apart (moments Update, EndOfFrame), only while enabled.
class LimitDistanceBetweenObjects : public engine::Behaviour {
    PP_TYPE(LimitDistanceBetweenObjects, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> objectA;
    engine::Handle<engine::Transform> objectB;
    float maxDistance = 0;
    engine::Vector3 lastPositionObjectA;
    engine::Vector3 lastPositionObjectB;
    bool leadingObjectMovesBackToFollowed = true;
    bool bMovesToA = false;
    CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::Update;

    static void describe(engine::TypeBuilder<LimitDistanceBetweenObjects>& t) {
        t.field("objectA", &LimitDistanceBetweenObjects::objectA)
            .field("objectB", &LimitDistanceBetweenObjects::objectB)
            .field("maxDistance", &LimitDistanceBetweenObjects::maxDistance)
            .field("leadingObjectMovesBackToFollowed",
                   &LimitDistanceBetweenObjects::leadingObjectMovesBackToFollowed)
            .field("bMovesToA", &LimitDistanceBetweenObjects::bMovesToA)
            .field("updateType", &LimitDistanceBetweenObjects::updateType);
    }

    void step();

  protected:
    void start() override;
    void update() override;

  private:
    engine::Task runAtEndOfFrame();
    bool reportedMissing_ = false;
};

// Keeps rotatedObject looking at `target` (moments Update, EndOfFrame), at once or smoothed over
// `smoothing` seconds. An end-of-frame task starts at each enable and ends at the first end of frame at
// which the component is disabled.
class MaintainRotationToFaceTarget : public engine::Behaviour {
    PP_TYPE(MaintainRotationToFaceTarget, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> rotatedObject;
    engine::Handle<engine::Transform> target;
    CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::Update;
    float smoothing = 0;

    static void describe(engine::TypeBuilder<MaintainRotationToFaceTarget>& t) {
        t.field("rotatedObject", &MaintainRotationToFaceTarget::rotatedObject)
            .field("target", &MaintainRotationToFaceTarget::target)
            .field("updateType", &MaintainRotationToFaceTarget::updateType)
            .field("smoothing", &MaintainRotationToFaceTarget::smoothing)
            .operation("setTarget", &MaintainRotationToFaceTarget::setTarget);
    }

    void setTarget(engine::Handle<engine::Transform> t) { target = t; }
    void step();

  protected:
    void onEnable() override;
    void update() override;

  private:
    engine::Task runAtEndOfFrame();
    bool reportedMissing_ = false;
};

// Keeps `target` at the midpoint of betweenA and betweenB (or, with preserveOriginalOffset, at the offset
// it had from it at start), after all frame updates or, with endOfFrame, at the end of every frame. The
// end-of-frame loop ends for good the first time it finds the component inactive or disabled.
class KeepTransformBetweenTwoTransforms : public engine::Behaviour {
    PP_TYPE(KeepTransformBetweenTwoTransforms, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> betweenA;
    engine::Handle<engine::Transform> betweenB;
    float maxVerticalMovementScale = 0.1f;  // carried for content; no step reads it
    float originalDistanceToAverage = 0;
    engine::Vector3 originalPosition;
    engine::Vector3 originalAveragePosition;
    bool verticalAdjustmentEnabled = true;  // carried for content; no step reads it
    bool preserveOriginalOffset = false;
    bool endOfFrame = false;

    static void describe(engine::TypeBuilder<KeepTransformBetweenTwoTransforms>& t) {
        t.field("target", &KeepTransformBetweenTwoTransforms::target)
            .field("betweenA", &KeepTransformBetweenTwoTransforms::betweenA)
            .field("betweenB", &KeepTransformBetweenTwoTransforms::betweenB)
            .field("maxVerticalMovementScale", &KeepTransformBetweenTwoTransforms::maxVerticalMovementScale)
            .field("verticalAdjustmentEnabled", &KeepTransformBetweenTwoTransforms::verticalAdjustmentEnabled)
            .field("preserveOriginalOffset", &KeepTransformBetweenTwoTransforms::preserveOriginalOffset)
            .field("endOfFrame", &KeepTransformBetweenTwoTransforms::endOfFrame);
    }

    void step();

  protected:
    void start() override;
    void lateUpdate() override;

  private:
    bool midpoint(engine::Vector3& out);
    void record();
    engine::Task runAtEndOfFrame();
    bool recorded_ = false;
    bool reportedMissing_ = false;
};

// Each frame turns its own object to look at `target`, then by `offset` about its own axes.
class KeepLookingAt : public engine::Behaviour {
    PP_TYPE(KeepLookingAt, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 offset;
    engine::Quaternion cachedOffset = engine::Quaternion::identity();

    static void describe(engine::TypeBuilder<KeepLookingAt>& t) {
        t.field("target", &KeepLookingAt::target).field("offset", &KeepLookingAt::offset);
    }

  protected:
    void start() override;
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// Each frame gives `light` the camera rig's yaw, keeping its own pitch and roll.
class KeepLightFacingAwayFromCamera : public engine::Behaviour {
    PP_TYPE(KeepLightFacingAwayFromCamera, engine::Behaviour)
  public:
    engine::Handle<engine::Light> light;
    engine::Handle<CameraMultiTarget> cameraMultiTarget;

    static void describe(engine::TypeBuilder<KeepLightFacingAwayFromCamera>& t) {
        t.field("light", &KeepLightFacingAwayFromCamera::light);
    }

  protected:
    void awake() override;
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// After all frame updates holds optionalTransform (else its own object) at the world rotation taken at
// enable: the Euler angles `rotation` turned by the component's world rotation.
class MaintainRotation : public engine::Behaviour {
    PP_TYPE(MaintainRotation, engine::Behaviour)
  public:
    engine::Vector3 rotation;
    engine::Handle<engine::Transform> optionalTransform;
    engine::Quaternion rotationQuaternion = engine::Quaternion::identity();

    static void describe(engine::TypeBuilder<MaintainRotation>& t) {
        t.field("rotation", &MaintainRotation::rotation)
            .field("optionalTransform", &MaintainRotation::optionalTransform);
    }

  protected:
    void onEnable() override;
    void lateUpdate() override;
};
