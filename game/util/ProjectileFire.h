// Ballistic launches of level content. ProjectileFire, at start, launches `projectile` along the arc at
// `initialAngle` degrees that lands on `targetPoint` (moved by a random amount in x and z within
// `positionVarianceAsRatioOfDistance` of the distance); an aim point out of reach at that angle is
// reported and the projectile is left as it was. ProjectileMovingObject moves an object along the path of
// a line drawn along a Bézier path.
#pragma once

#include <optional>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class DrawRenderLineAlongPath;

class ProjectileFire : public engine::Behaviour {
    PP_TYPE(ProjectileFire, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> projectile;
    float initialAngle = 0;
    engine::Handle<engine::Transform> targetPoint;
    float positionVarianceAsRatioOfDistance = 0;
    float velocityScale = 0;

    static void describe(engine::TypeBuilder<ProjectileFire>& t);

    void setTargetPoint(engine::Transform* target) { targetPoint = target; }
    void setPositionVarianceAsRatioOfDistance(float value) { positionVarianceAsRatioOfDistance = value; }

    // The launch speed that lands `horizontalDistance` away and `height` above at `angleDegrees` under
    // gravity `g`; none when no real, finite speed does.
    static std::optional<float> launchSpeed(float horizontalDistance, float height, float g,
                                            float angleDegrees);

    // Aims and launches (what start runs); false, with a logged error, when nothing was launched.
    bool fire();

  protected:
    void start() override;
};

class ProjectileMovingObject : public engine::Behaviour {
    PP_TYPE(ProjectileMovingObject, engine::Behaviour)
  public:
    engine::Handle<DrawRenderLineAlongPath> line;
    engine::Handle<engine::Transform> movedObject;
    float lastTime = 0;

    static void describe(engine::TypeBuilder<ProjectileMovingObject>& t);

    // Moves the object to the point at `time` (0..1) of the line's path, stopping at its end.
    void setTime(float time);
    // Runs the time from 0 to 1 over `duration` seconds.
    void moveToEnd(float duration);
};
