// Conversions between screen points and UI rectangles.
//
// Screen-space canvases live in screen pixels (see canvas.h), so without a camera a screen point is a
// ray along +z from (x, y); it meets the element's plane and is turned into the element's local space.
// With a camera (world-space canvases) the renderer's camera bridge supplies the ray and the projection;
// until one is set, a camera is treated as absent.
#pragma once

#include <functional>

#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;
class RectTransform;

struct UICameraBridge {
    std::function<Ray(const Camera&, Vector2 screenPoint)> screenPointToRay;
    std::function<Vector3(const Camera&, Vector3 worldPoint)> worldToScreenPoint;
};

class RectTransformUtility {
  public:
    // Installed by the renderer; empty functions mean no camera support.
    static void setCameraBridge(UICameraBridge bridge);
    static const UICameraBridge& cameraBridge();

    static Ray screenPointToRay(const Camera* camera, Vector2 screenPoint);
    static Vector2 worldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // False when the ray runs parallel to the rectangle's plane.
    static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Half-open like Rect::contains.
    static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

}  // namespace engine
