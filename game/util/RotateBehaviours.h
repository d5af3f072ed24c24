// Components that turn objects: once by a tween, constantly, randomly, about a pivot, like a wheel that
// rolls with the object's movement, towards a target, towards the camera or along the direction of travel.
// Rotations given as vectors are Euler angles in degrees; "A x B" turns by B about A's own axes. A look
// rotation points its forward axis along a direction with world up as up. A reference left empty is
// logged once and the step is skipped (per-frame members try again next frame).
#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/util/FlagsVector3.h"
#include "game/util/Generator.h"
#include "game/util/SmoothFollowTransform.h"

// Each frame turns `target` about the world axis `axis` through `pivot` by `angle` degrees per second.
class RotateAround : public engine::Behaviour {
    PP_TYPE(RotateAround, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> pivot;
    engine::Vector3 axis;
    float angle = 0;

    static void describe(engine::TypeBuilder<RotateAround>& t) {
        t.field("target", &RotateAround::target)
            .field("pivot", &RotateAround::pivot)
            .field("axis", &RotateAround::axis)
            .field("angle", &RotateAround::angle);
    }

  protected:
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// At start a relative rotation tween (shortest way) of `target` by angleDelta over `duration`.
class RotateBy : public engine::Behaviour {
    PP_TYPE(RotateBy, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 angleDelta;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    bool localSpace = false;

    static void describe(engine::TypeBuilder<RotateBy>& t) {
        t.field("target", &RotateBy::target)
            .field("angleDelta", &RotateBy::angleDelta)
            .field("duration", &RotateBy::duration)
            .field("ease", &RotateBy::ease)
            .field("localSpace", &RotateBy::localSpace);
    }

  protected:
    void start() override;
};

// Each frame turns `target` about its own axes by angleDelta * multiplier degrees per second.
class RotateConstantly : public engine::Behaviour {
    PP_TYPE(RotateConstantly, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 angleDelta;
    bool localSpace = false;
    float multiplier = 1;

    static void describe(engine::TypeBuilder<RotateConstantly>& t) {
        t.field("target", &RotateConstantly::target)
            .field("angleDelta", &RotateConstantly::angleDelta)
            .field("localSpace", &RotateConstantly::localSpace)
            .field("multiplier", &RotateConstantly::multiplier)
            .operation("setMultiplier", &RotateConstantly::setMultiplier);
    }

    void setMultiplier(float m) { multiplier = m; }
    // One frame's turn of `delta` seconds (what update() does with the frame's delta time).
    void step(float delta);

  protected:
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// At enable gives rotatedObject a world rotation drawn axis by axis between minRotation and maxRotation.
class RotateRandomly : public engine::Behaviour {
    PP_TYPE(RotateRandomly, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> rotatedObject;
    engine::Vector3 minRotation;
    engine::Vector3 maxRotation;

    static void describe(engine::TypeBuilder<RotateRandomly>& t) {
        t.field("rotatedObject", &RotateRandomly::rotatedObject)
            .field("minRotation", &RotateRandomly::minRotation)
            .field("maxRotation", &RotateRandomly::maxRotation);
    }

  protected:
    void onEnable() override;
};

// At enable tweens rotatedObject to the world rotation of optionalTarget (else of its own object), onto
// the object's local rotation when localSpace is set; keeps its tweens until killTween().
class RotateTo : public engine::Behaviour {
    PP_TYPE(RotateTo, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> rotatedObject;
    float duration = 0;
    engine::Handle<engine::Transform> optionalTarget;
    bool localSpace = false;
    engine::Ease ease = engine::Ease::Linear;
    std::vector<engine::TweenHandle> tweens;
    bool killTweenOnDisable = false;

    static void describe(engine::TypeBuilder<RotateTo>& t) {
        t.field("rotatedObject", &RotateTo::rotatedObject)
            .field("duration", &RotateTo::duration)
            .field("optionalTarget", &RotateTo::optionalTarget)
            .field("localSpace", &RotateTo::localSpace)
            .field("ease", &RotateTo::ease)
            .field("killTweenOnDisable", &RotateTo::killTweenOnDisable)
            .operation("killTween", &RotateTo::killTween);
    }

    void killTween();

  protected:
    void onEnable() override;
    void onDisable() override;
};

// Turns rotatedObject to look at targetToFace (then by `offset` about its own axes), ignoring the axes
// whose flag in ignoreAxis is set: by a tween at enable, and at once each frame when
// rotateConstantlyInUpdate is set.
class RotateToFaceTarget : public engine::Behaviour {
    PP_TYPE(RotateToFaceTarget, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> targetToFace;
    engine::Handle<engine::Transform> rotatedObject;
    float duration = 0.5f;
    bool rotateConstantlyInUpdate = false;
    engine::Vector3 offset;
    engine::Quaternion offsetQuaternion = engine::Quaternion::identity();
    FlagsVector3 ignoreAxis;

    static void describe(engine::TypeBuilder<RotateToFaceTarget>& t) {
        t.field("targetToFace", &RotateToFaceTarget::targetToFace)
            .field("rotatedObject", &RotateToFaceTarget::rotatedObject)
            .field("duration", &RotateToFaceTarget::duration)
            .field("rotateConstantlyInUpdate", &RotateToFaceTarget::rotateConstantlyInUpdate)
            .field("offset", &RotateToFaceTarget::offset)
            .field("ignoreAxis", &RotateToFaceTarget::ignoreAxis);
    }

    // The rotation it turns to (false when a reference is missing).
    bool wantedRotation(engine::Quaternion& out);

  protected:
    void onEnable() override;
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// Turns `target` about its local axes by `rotation` degrees per unit it moves, whichever way it moves.
// The first movement only records where the target stands.
class RotateWheelAccordingToMovement : public engine::Behaviour {
    PP_TYPE(RotateWheelAccordingToMovement, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 lastPosition;
    engine::Vector3 rotation;

    static void describe(engine::TypeBuilder<RotateWheelAccordingToMovement>& t) {
        t.field("target", &RotateWheelAccordingToMovement::target)
            .field("rotation", &RotateWheelAccordingToMovement::rotation);
    }

  protected:
    void start() override;
    void update() override;

  private:
    bool recorded_ = false;  // lastPosition holds a position the target stood at
};

// Turns its own object like a wheel of wheelRadius rolling with `target`: one turn (rotationAxis * 360
// degrees) per 2 pi radius moved, backwards when the target moves against its forward axis.
class RotateWithMovement : public engine::Behaviour {
    PP_TYPE(RotateWithMovement, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 rotationAxis{1, 0, 0};
    float wheelRadius = 0.5f;
    bool invertRotation = false;
    engine::Vector3 lastPosition;
    float directionMultiplier = 1;

    static void describe(engine::TypeBuilder<RotateWithMovement>& t) {
        t.field("target", &RotateWithMovement::target)
            .field("rotationAxis", &RotateWithMovement::rotationAxis)
            .field("wheelRadius", &RotateWithMovement::wheelRadius)
            .field("invertRotation", &RotateWithMovement::invertRotation);
    }

  protected:
    void start() override;
    void update() override;

  private:
    bool reportedRadius_ = false;
};

// Turns its own object about its own axes by rotationNormal * 50 degrees per second (world up when zero).
class RotatingItem : public engine::Behaviour {
    PP_TYPE(RotatingItem, engine::Behaviour)
  public:
    engine::Vector3 rotationNormal;

    static void describe(engine::TypeBuilder<RotatingItem>& t) {
        t.field("rotationNormal", &RotatingItem::rotationNormal);
    }

  protected:
    void start() override;
    void update() override;
};

// At enable gives `target` the main camera's world rotation turned by offsetEulers.
class OrientToCamera : public engine::Behaviour {
    PP_TYPE(OrientToCamera, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 offsetEulers;

    static void describe(engine::TypeBuilder<OrientToCamera>& t) {
        t.field("target", &OrientToCamera::target).field("offsetEulers", &OrientToCamera::offsetEulers);
    }

  protected:
    void onEnable() override;
};

// Places targetToOrient distanceFromCamera along the direction from sourceObject to targetObject and
// points it that way: at the end of the frame of each enable, or at once on generate().
class OrientToFaceObjects : public Generator {
    PP_TYPE(OrientToFaceObjects, Generator)
  public:
    float distanceFromCamera = 5;
    engine::Handle<engine::Transform> targetToOrient;
    engine::Handle<engine::Transform> sourceObject;
    engine::Handle<engine::Transform> targetObject;
    engine::Vector3 angleOffset{0, -90, 0};  // carried for content; not applied

    static void describe(engine::TypeBuilder<OrientToFaceObjects>& t) {
        t.field("distanceFromCamera", &OrientToFaceObjects::distanceFromCamera)
            .field("targetToOrient", &OrientToFaceObjects::targetToOrient)
            .field("sourceObject", &OrientToFaceObjects::sourceObject)
            .field("targetObject", &OrientToFaceObjects::targetObject)
            .field("angleOffset", &OrientToFaceObjects::angleOffset);
    }

    void generate() override;

  protected:
    void onEnable() override;

  private:
    engine::Task orientAtEndOfFrame();
};

// Turns `target` towards its direction of travel on the ground plane, once its displacement since the
// last turn passes didMoveDistanceThreshold, covering rotationSmoothing of the remaining turn per step.
// A quiet step ends a movement once more than 0.25 s of game time lie past the moment `moving` last
// changed. It acts each frame, each physics step or after all frame updates (updateType 0, 1 or 3;
// with 2 it never acts).
class OrientToMovement : public engine::Behaviour {
    PP_TYPE(OrientToMovement, engine::Behaviour)
  public:
    static constexpr float kMovementEndDelay = 0.25f;

    SmoothFollowTransform::UpdateType updateType = SmoothFollowTransform::UpdateType::Update;
    engine::Handle<engine::Transform> target;
    engine::Vector3 lastPosition;
    bool moving = false;
    float movingChangeTimestamp = 0;  // game time at which `moving` last changed
    float didMoveDistanceThreshold = 0.15f;
    float rotationSmoothing = 0.8f;

    static void describe(engine::TypeBuilder<OrientToMovement>& t) {
        t.field("updateType", &OrientToMovement::updateType)
            .field("target", &OrientToMovement::target)
            .field("didMoveDistanceThreshold", &OrientToMovement::didMoveDistanceThreshold)
            .field("rotationSmoothing", &OrientToMovement::rotationSmoothing)
            .operation("reset", &OrientToMovement::reset)
            .operation("setMoving", &OrientToMovement::setMoving);
    }

    void reset();
    void setMoving(bool b);
    engine::Transform* getMovedTransform() const { return target.get(); }
    // One step of the orientation (what the chosen phase runs).
    void step();

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    bool reportedMissing_ = false;
};

// Faces the main camera at start (and each frame when `continuous`, while optionalRenderer, when set, is
// visible); the axes whose flag in ignoredAxis is set keep their starting angle. `offset` adds to the
// Euler angles.
class FaceCamera : public engine::Behaviour {
    PP_TYPE(FaceCamera, engine::Behaviour)
  public:
    engine::Vector3 offset;
    bool continuous = false;
    FlagsVector3 ignoredAxis;
    engine::Vector3 originalEuler;
    engine::Handle<engine::Renderer> optionalRenderer;

    static void describe(engine::TypeBuilder<FaceCamera>& t) {
        t.field("offset", &FaceCamera::offset)
            .field("continuous", &FaceCamera::continuous)
            .field("ignoredAxis", &FaceCamera::ignoredAxis)
            .field("optionalRenderer", &FaceCamera::optionalRenderer);
    }

  protected:
    void start() override;
    void update() override;

  private:
    void face();
    bool reportedMissing_ = false;
};

// At enable the parent of `child` takes the child's world pose and the child sits on it with an identity
// local pose: the child stays where it was, the parent now stands on it.
class TransferOrientationToParent : public engine::Behaviour {
    PP_TYPE(TransferOrientationToParent, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> child;

    static void describe(engine::TypeBuilder<TransferOrientationToParent>& t) {
        t.field("child", &TransferOrientationToParent::child);
    }

  protected:
    void onEnable() override;
};
