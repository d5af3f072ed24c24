// Shoots whatever rigid body stands between `from` and `to`: every physics step a ray from `from` towards
// `to` (up to `shotMaxDistance`, all layers but 2) looks for a collider with a body on it or above it; once
// more than `delayBetweenShots` seconds have gathered since the last shot (every step with a delay of 0)
// the body is pushed along the ray at the hit point and the optional shot effects are shown for
// `optionalShotEffectDuration` seconds.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {
class Transform;
}

class DrawLineRendererBetween;

class ApplyForceToRigidBodyInTheWay : public engine::Behaviour {
    PP_TYPE(ApplyForceToRigidBodyInTheWay, engine::Behaviour)
  public:
    static constexpr int kShotLayers = ~engine::Physics::kIgnoreRaycastLayer;

    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    float forceMagnitude = 10;
    float delayBetweenShots = 0;
    float accumulatedTimeSinceLastShot = 0;
    float shotMaxDistance = 100;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    engine::Handle<DrawLineRendererBetween> optionalShotVisualizationEffect;
    engine::Handle<engine::GameObject> optionalCustomShotVisualizationEffect;
    float optionalShotEffectDuration = 0.15f;
    float lastShotTimestamp = 0;
    engine::PersistentEvent<> onHitListeners;
    // Shots fired so far.
    int shots = 0;

    static void describe(engine::TypeBuilder<ApplyForceToRigidBodyInTheWay>& t);

  protected:
    void onEnable() override;
    void fixedUpdate() override;
};
