// The plane on which touches are followed in the world: the plane through this object's position at right
// angles to its forward (z) axis. It listens to the touch hub of the level above it (Vimbel.InputManager)
// and tells its listeners where the finger meets the plane, seen through the main camera.
//
// Toggle listeners hear (position on the plane, down) at touch-down and touch-up; movement listeners hear
// (position on the plane, movement on the plane since the previous event) on every move of a held touch.
// The movement is scaled by movementScale and then either shortened to maxMovementDistancePerFrame or,
// when maxMovementDistancePerSecond is above 0, to that speed times the frame time. A touch whose ray
// misses the plane (no main camera, parallel, behind the camera) is not reported.
#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class TouchPlane : public engine::Behaviour {
    PP_TYPE(TouchPlane, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<TouchPlane>& t);

    float movementScale = 1.0f;
    float maxMovementDistancePerFrame = 5.0f;
    float maxMovementDistancePerSecond = 0.0f;
    engine::Event<engine::Vector3, bool> touchToggleListeners;
    engine::Event<engine::Vector3, engine::Vector3> touchMovementListeners;

    // The point of the plane nearest to a world position.
    virtual engine::Vector3 snapToPlane(engine::Vector3 position);
    // Where the main camera's ray through the screen point meets the plane; none when it does not.
    std::optional<engine::Vector3> projectScreenPoint(engine::Vector2 screen) const;
    // The hub's events, for hubs stepped by hand and for listening to another hub.
    void handleHubToggled(engine::Vector2 screen, bool down);
    void handleHubMoved(engine::Vector2 screen);

  protected:
    // Subscribes to the touch hub of the nearest level above.
    void start() override;

  private:
    engine::Vector3 lastPosition_;
    bool held_ = false;
};
