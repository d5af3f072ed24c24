// Each physics step casts the camera's ray through the screen point of `target` (unlimited length,
// against layerMask) and, through the fire counter, reports whether it hit and the transform it hit.
// The camera is the scene's main camera, taken at start.
#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/EventTypes.h"

class TriggerEventOnRaycastCollisionFromScreen : public engine::Behaviour {
    PP_TYPE(TriggerEventOnRaycastCollisionFromScreen, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    int fireCount = 0;
    bool fireOnlyOnce = false;
    BoolEvent valueListeners;
    TransformEvent targetListeners;
    int layerMask = engine::Physics::kDefaultRaycastLayers;
    engine::Handle<engine::Camera> camera;
    bool lastHitValue = false;
    engine::RaycastHit hitInfo;

    static void describe(engine::TypeBuilder<TriggerEventOnRaycastCollisionFromScreen>& t);

  protected:
    void start() override { camera = engine::Camera::main(); }
    void fixedUpdate() override;
};
