// Carries an object round a closed Bézier loop laid through this object's children (their positions in
// this object's space, in child order): each physics step it advances speed x speedCurve(lap fraction)
// world units, and the rider takes the loop's point and rotation there, turned further by rotationOffset
// (Euler degrees, in the rider's frame). With updateCameraYawBasedOnPath the main camera's rig follows the
// ride's yaw (plus yawOffset). With fewer than two children there is no loop and nothing moves.
#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/bezier/vertex_path.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class RollercoasterPath : public engine::Behaviour {
    PP_TYPE(RollercoasterPath, engine::Behaviour)
  public:
    static constexpr float kMaxAngleError = 0.3f;
    static constexpr float kMinVertexSpacing = 0.0f;
    // An authored speed (times its curve) is taken within +-kMaxSpeed; one that is not a number stands.
    static constexpr float kMaxSpeed = 1000.0f;

    std::optional<engine::VertexPath> path;
    engine::Handle<engine::Transform> movedObject;
    float speed = 10.0f;
    float distance = 0.0f;
    float totalDistance = 0.0f;
    engine::Vector3 rotationOffset;
    float yawOffset = 0.0f;
    engine::AnimationCurve speedCurve = engine::AnimationCurve::constant(0.0f, 1.0f, 1.0f);
    bool updateCameraYawBasedOnPath = false;

    static void describe(engine::TypeBuilder<RollercoasterPath>& t);

    void setUpdateCameraYawBasedOnPath(bool v) { updateCameraYawBasedOnPath = v; }
    // Builds the loop from the children; false (and no loop) with fewer than two.
    bool buildPath();
    // One physics step of dt seconds.
    void advance(float dt);
    // Places movedObject for the current distance.
    void updateMovedObject();

  protected:
    void start() override;
    void fixedUpdate() override;
};
