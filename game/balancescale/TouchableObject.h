// Something a balance-scale touch can pick, ranked by distance instead of by ray hits. A touch is put on
// the vertical plane through the object that faces the camera; its distance is how far that point lies
// from the object's touch box, plus one hundredth of the object's distance from the camera, so that of two
// boxes holding the touch the nearer one ranks first.
#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace BalanceScale {

class TouchableObject : public engine::Behaviour {
    PP_TYPE_NAMED(TouchableObject, engine::Behaviour, "BalanceScale.TouchableObject")
  public:
    static constexpr float kCameraDistanceFactor = 0.01f;

    // The box point nearest to the last measured touch.
    engine::Vector3 lastClosestPosition;
    // The last touch point on the plane; zero until a touch hits the plane.
    engine::Vector3 lastTouchPosition;

    // The world box a touch is measured against; a zero box here.
    virtual engine::Bounds getTouchBounds() { return {}; }

    // The touch on the object's camera-facing plane, stored in lastTouchPosition; the zero vector (and
    // nothing stored) when the touch misses the plane, runs parallel to it or there is no main camera.
    engine::Vector3 getTouchPositionOnPlane(engine::Vector2 screenPosition);
    float getTouchDistance(engine::Vector2 screenPosition, engine::Vector3& closestPoint);
    // The same, keeping the nearest box point in lastClosestPosition.
    float getTouchDistance(engine::Vector2 screenPosition);
    engine::Vector3 getClosestPoint(engine::Vector2 screenPosition);
};

}  // namespace BalanceScale
