// Components that keep an object moving every frame while enabled: towards another object, along a
// Bézier path (looping or back and forth), around a circle, as a conveyor row of children that wraps
// around, as a spinning wheel, or as a scrolling texture.
//
// The path and circle movers advance a fixed amount per frame times the time scale (not per second):
// at 60 frames per second a movementDelta of 1 is 60 units per second. Their smoothing caps the step
// towards the wanted point at maxDistanceMovedPerSecond times the frame's scaled delta time.
// A reference left empty is logged once and the frame's step is skipped until it is set.
#pragma once

#include <memory>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/pathscene/path_creator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/FlagsVector3.h"

namespace constant_motion {
// The step from `current` towards `wanted`, no longer than maxPerSecond * deltaTime when `smooth`.
engine::Vector3 smoothedStep(engine::Vector3 current, engine::Vector3 wanted, bool smooth, float maxPerSecond,
                             float deltaTime);
}  // namespace constant_motion

// Moves `movedObject` towards `target` at `speed` units per second without overshooting, only along the
// axes whose flag in `ignoredAxis` is set (a set flag means the axis is followed).
class MoveConstantlyTowards : public engine::Behaviour {
    PP_TYPE(MoveConstantlyTowards, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> movedObject;
    FlagsVector3 ignoredAxis;
    float speed = 1;

    static void describe(engine::TypeBuilder<MoveConstantlyTowards>& t) {
        t.field("target", &MoveConstantlyTowards::target)
            .field("movedObject", &MoveConstantlyTowards::movedObject)
            .field("ignoredAxis", &MoveConstantlyTowards::ignoredAxis)
            .field("speed", &MoveConstantlyTowards::speed);
    }

  protected:
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// Runs `targetToSnap` along the path of `pathCreator`, wrapping from its end to its start; the wanted point
// is shifted sideways by the path's normal times `horizontalOffset`. `distance` grows by movementDelta per
// frame (times the time scale) and is kept across disabling.
class MoveConstantlyAlongPath : public engine::Behaviour {
    PP_TYPE(MoveConstantlyAlongPath, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> targetToSnap;
    engine::Handle<engine::PathCreator> pathCreator;
    bool snapToClosestPathPointOnEnable = true;  // carried for content; nothing reads it
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    float movementDelta = 1;
    float distance = 0;
    float horizontalOffset = 0;

    static void describe(engine::TypeBuilder<MoveConstantlyAlongPath>& t) {
        t.field("targetToSnap", &MoveConstantlyAlongPath::targetToSnap)
            .field("pathCreator", &MoveConstantlyAlongPath::pathCreator)
            .field("snapToClosestPathPointOnEnable", &MoveConstantlyAlongPath::snapToClosestPathPointOnEnable)
            .field("smooth", &MoveConstantlyAlongPath::smooth)
            .field("maxDistanceMovedPerSecond", &MoveConstantlyAlongPath::maxDistanceMovedPerSecond)
            .field("movementDelta", &MoveConstantlyAlongPath::movementDelta)
            .field("distance", &MoveConstantlyAlongPath::distance)
            .field("horizontalOffset", &MoveConstantlyAlongPath::horizontalOffset);
    }

  protected:
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// As MoveConstantlyAlongPath without an offset, running to the path's end and back again endlessly.
class MoveConstantlyAroundPath : public engine::Behaviour {
    PP_TYPE(MoveConstantlyAroundPath, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> targetToSnap;
    engine::Handle<engine::PathCreator> pathCreator;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    float movementDelta = 1;
    float distance = 0;

    static void describe(engine::TypeBuilder<MoveConstantlyAroundPath>& t) {
        t.field("targetToSnap", &MoveConstantlyAroundPath::targetToSnap)
            .field("pathCreator", &MoveConstantlyAroundPath::pathCreator)
            .field("smooth", &MoveConstantlyAroundPath::smooth)
            .field("maxDistanceMovedPerSecond", &MoveConstantlyAroundPath::maxDistanceMovedPerSecond)
            .field("movementDelta", &MoveConstantlyAroundPath::movementDelta)
            .field("distance", &MoveConstantlyAroundPath::distance);
    }

  protected:
    void update() override;

  private:
    bool reportedMissing_ = false;
};

// Carries `targetToSnap` around the component's own object on a horizontal circle of `radius` (angles from
// the centre's +z towards +x), movementDelta of arc length per frame times the time scale. The angle is
// taken afresh from the target at every enable. A radius of 0 (or less) is logged once and the target
// stays where it is.
class MoveConstantlyAroundCircle : public engine::Behaviour {
    PP_TYPE(MoveConstantlyAroundCircle, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> targetToSnap;
    float radius = 0;
    bool rotateToMovement = false;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    float movementDelta = 1;
    float currentMoveDelta = 0;
    float angleDeltaRadians = 0;
    float currentAngleRadians = 0;
    bool localSpace = false;

    static void describe(engine::TypeBuilder<MoveConstantlyAroundCircle>& t) {
        t.field("targetToSnap", &MoveConstantlyAroundCircle::targetToSnap)
            .field("radius", &MoveConstantlyAroundCircle::radius)
            .field("rotateToMovement", &MoveConstantlyAroundCircle::rotateToMovement)
            .field("smooth", &MoveConstantlyAroundCircle::smooth)
            .field("maxDistanceMovedPerSecond", &MoveConstantlyAroundCircle::maxDistanceMovedPerSecond)
            .field("movementDelta", &MoveConstantlyAroundCircle::movementDelta)
            .field("localSpace", &MoveConstantlyAroundCircle::localSpace)
            .operation("stop", &MoveConstantlyAroundCircle::stop)
            .operation("moveToAngle", &MoveConstantlyAroundCircle::moveToAngle);
    }

    // Ends the per-frame motion (movementDelta becomes 0).
    void stop() { movementDelta = 0; }
    // Swings the target over 2 s (out-sine) to `angle` degrees about the centre, keeping its height.
    void moveToAngle(float angle);

  protected:
    void onEnable() override;
    void update() override;

  private:
    engine::Vector3 circleOffset(float angle) const;
    bool usableRadius();
    bool reportedMissing_ = false;
    bool reportedRadius_ = false;
};

// Scrolls the main texture of `renderer`'s own material by speedPerSecond each second.
class MoveTextureOffsetConstantly : public engine::Behaviour {
    PP_TYPE(MoveTextureOffsetConstantly, engine::Behaviour)
  public:
    engine::Handle<engine::Renderer> renderer;
    engine::Vector2 speedPerSecond;

    static void describe(engine::TypeBuilder<MoveTextureOffsetConstantly>& t) {
        t.field("renderer", &MoveTextureOffsetConstantly::renderer)
            .field("speedPerSecond", &MoveTextureOffsetConstantly::speedPerSecond);
    }

  protected:
    void onEnable() override;
    void update() override;

  private:
    std::shared_ptr<engine::Material> material_;
    bool reportedMissing_ = false;
};

// A conveyor row: the direct children of the object (collected once at start, inactive ones included) move
// along local x at `speed` units per second; a child beyond the loop's end jumps back by the loop length
// (the row's width plus one spacing, so an evenly spaced row wraps without a gap). A row of fewer than two
// children has no spacing: it is logged once and nothing moves.
class PerpetuallyMovingObjects : public engine::Behaviour {
    PP_TYPE(PerpetuallyMovingObjects, engine::Behaviour)
  public:
    float localStartX = 0;
    float localEndX = 0;
    float originalStartX = 0;
    std::vector<engine::Handle<engine::Transform>> children;
    float localDistanceBeforeMovingBack = 4;
    float speed = 5;
    bool stopped = false;
    engine::Handle<engine::Transform> offsetingTransform;

    static void describe(engine::TypeBuilder<PerpetuallyMovingObjects>& t) {
        t.field("localStartX", &PerpetuallyMovingObjects::localStartX)
            .field("localEndX", &PerpetuallyMovingObjects::localEndX)
            .field("localDistanceBeforeMovingBack", &PerpetuallyMovingObjects::localDistanceBeforeMovingBack)
            .field("speed", &PerpetuallyMovingObjects::speed)
            .field("stopped", &PerpetuallyMovingObjects::stopped)
            .field("offsetingTransform", &PerpetuallyMovingObjects::offsetingTransform)
            .operation("setSpeed", &PerpetuallyMovingObjects::setSpeed)
            .operation("moveToOrigin", &PerpetuallyMovingObjects::moveToOrigin);
    }

    void setSpeed(float value) { speed = value; }
    // Stops the row and slides it over 0.5 s until its leftmost child stands at originalStartX.
    void moveToOrigin();

  protected:
    void start() override;
    void update() override;

  private:
    engine::Transform* leftmost() const;
    float offsetX(const engine::Transform& child) const;
    bool usable_ = false;
};

// Turns its own object by rotateDirection * rotateSpeed degrees per second while `isRotating`.
class WheelController : public engine::Behaviour {
    PP_TYPE(WheelController, engine::Behaviour)
  public:
    engine::Vector3 rotateDirection;
    float rotateSpeed = 0;
    bool isRotating = false;

    static void describe(engine::TypeBuilder<WheelController>& t) {
        t.field("rotateDirection", &WheelController::rotateDirection)
            .field("rotateSpeed", &WheelController::rotateSpeed)
            .field("isRotating", &WheelController::isRotating);
    }

  protected:
    void update() override;
};
