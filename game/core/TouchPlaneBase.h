// What the level's touch plane tells its listeners: the finger's world positions on the plane and its
// movements, and the touch going down or up. The plane itself lives with the guide points; the folders
// below them (the small grid puzzles) hold a handle of this base and subscribe through it.
#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class TouchPlaneBase : public engine::Behaviour {
    PP_TYPE(TouchPlaneBase, engine::Behaviour)
  public:
    // (world position, movement)
    using MovementListener = std::function<void(engine::Vector3, engine::Vector3)>;
    // (world position, finger down)
    using ToggleListener = std::function<void(engine::Vector3, bool)>;

    // Listeners hear events in the order they were added; the connection removes one, and a listener with
    // an owner ends when that object is destroyed.
    virtual engine::Connection addTouchMovementListener(MovementListener listener,
                                                        const engine::Object* owner = nullptr) = 0;
    virtual engine::Connection addTouchToggleListener(ToggleListener listener,
                                                      const engine::Object* owner = nullptr) = 0;

    // Connects a listener's own handleTouchToggled(point, down) and handleTouchMoved(point, delta), owned by
    // it, unless `toggle` is still connected.
    template <class Listener>
    void connectHandlers(Listener* listener, engine::Connection& toggle, engine::Connection& movement) {
        if (toggle.connected()) return;
        toggle = addTouchToggleListener(
            [listener](engine::Vector3 p, bool down) { listener->handleTouchToggled(p, down); }, listener);
        movement = addTouchMovementListener(
            [listener](engine::Vector3 p, engine::Vector3 delta) { listener->handleTouchMoved(p, delta); },
            listener);
    }
};
