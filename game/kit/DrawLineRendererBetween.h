// A straight line drawn between two objects (a scene behaviour of level content). At start and every
// physics step a ray from `from` to `to` (pushed `extendedLength` further) is cast against `layerMask`: the
// line ends at the hit, or, with no hit, at an obstacle of `additionalLayerMaskToStopRaycast`, else at the
// end point. `colliding` follows the first ray only; each change recolours the line and, from the second
// change on, plays a light haptic. Only the first two positions of the line renderer are set.
#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class DrawLineRendererBetween : public engine::Behaviour {
    PP_TYPE(DrawLineRendererBetween, engine::Behaviour)
  public:
    // Distances at or below this give the ray no direction.
    static constexpr float kSamePointDistance = 1e-5f;

    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    bool clearLineRendererPointsWhenDisabled = true;
    bool colorOnCollision = true;
    bool stopOnRaycastCollision = true;
    float extendedLength = 0;
    engine::Color colorWhenColliding;
    engine::Color colorWhenNotColliding;
    engine::Gradient gradientColorWhenColliding;
    engine::Gradient gradientColorWhenNotColliding;
    bool colliding = false;
    float collidingToggleTimestamp = 0;
    int32_t collidingToggleCount = 0;
    int layerMask = engine::Physics::kDefaultRaycastLayers;
    int additionalLayerMaskToStopRaycast = 0;
    engine::Vector3 currentFromPosition;
    engine::Vector3 currentToPosition;
    engine::Vector3 lastHitPosition;

    // The gradients start without colour keys, so a line given only plain colours shows them.
    DrawLineRendererBetween();

    static void describe(engine::TypeBuilder<DrawLineRendererBetween>& t);

    void setFromt(engine::Transform* transform);
    void setTo(engine::Transform* transform);
    // The colours take effect at the next change of the colliding state.
    void swapCollisionColors();
    // Casts the ray and places the line; false (with a logged error) when a reference is missing.
    bool evaluate();

  protected:
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

  private:
    void setColliding(bool value);
    void refreshColors();
    bool checkReferences();
};
