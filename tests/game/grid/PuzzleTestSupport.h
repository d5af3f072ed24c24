// Scene pieces for the tests of the small grid puzzles: a touch plane whose events the test fires, a main
// camera looking straight down, polyomino templates, and a finger put at a world point on screen.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"
#include "game/core/TouchPlaneBase.h"
#include "game/grid/BoardPiece.h"
#include "game/util/IntVec2.h"

namespace puzzletest {

class FakeTouchPlane : public TouchPlaneBase {
    PP_TYPE_INLINE(FakeTouchPlane, TouchPlaneBase)
  public:
    engine::Connection addTouchMovementListener(MovementListener listener,
                                                const engine::Object* owner) override {
        return moved_.connect(std::move(listener), owner);
    }
    engine::Connection addTouchToggleListener(ToggleListener listener, const engine::Object* owner) override {
        return toggled_.connect(std::move(listener), owner);
    }
    void toggle(bool down) { toggled_.invoke(engine::Vector3::zero(), down); }
    void move(engine::Vector3 delta) { moved_.invoke(engine::Vector3::zero(), delta); }

  private:
    engine::Event<engine::Vector3, engine::Vector3> moved_;
    engine::Event<engine::Vector3, bool> toggled_;
};

// A main camera 20 units above (x, z), looking straight down.
inline engine::Camera* topDownCamera(float x, float z) {
    auto* object = engine::GameObject::create("Main Camera");
    object->tag = "MainCamera";
    object->transform().setPosition({x, 20, z});
    object->transform().setEulerAngles({90, 0, 0});
    return object->addComponent<engine::Camera>();
}

// Puts the hub's finger on the screen point of `world`, moved by `pixels`.
inline void touchAt(Vimbel::InputManager& hub, const engine::Camera& camera, engine::Vector3 world,
                    engine::Vector2 pixels = {}) {
    const engine::Vector3 screen = camera.worldToScreenPoint(world);
    hub.endTouch = engine::Vector2{screen.x, screen.y} + pixels;
}

// A polyomino template of the given filled squares (col, row) on a fresh object under `parent`.
inline Jam::BoardPiece* piece(engine::Transform* parent, const std::vector<IntVec2>& squares) {
    int width = 1;
    int height = 1;
    for (const IntVec2 s : squares) {
        width = std::max(width, s.x + 1);
        height = std::max(height, s.y + 1);
    }
    auto* p = engine::GameObject::create("Piece", parent)->addComponent<Jam::BoardPiece>();
    p->width = width;
    p->height = height;
    p->shape = Array2D<bool>(width, height);
    for (const IntVec2 s : squares)
        p->shape(s.x, s.y) = true;
    return p;
}

}  // namespace puzzletest
