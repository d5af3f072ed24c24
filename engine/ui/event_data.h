// What the UI event system passes to handlers: the pointer (a finger or the mouse), where it is, what it
// pressed and drags, and the ray-cast hits under it.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// One UI element under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingOrder = 0;  // of the canvas it draws in
    int depth = 0;         // draw position within the canvas (higher draws later, on top)
    int index = 0;         // position in the sorted list, 0 for the top element
    bool isValid() const { return gameObject.get() != nullptr; }
};

class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    // A handler that uses the event marks it so.
    void use() { used = true; }
    bool used = false;
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
  public:
    int pointerId = -1;  // finger id, or -1 for the mouse
    PointerButton button = PointerButton::Left;
    Vector2 position;       // screen pixels
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the press began
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;     // the top element under the pointer
    Handle<GameObject> pointerPress;     // the element that took the press
    Handle<GameObject> rawPointerPress;  // the top element at the press, handler or not
    Handle<GameObject> pointerDrag;      // the element that drags with this pointer
    std::vector<Handle<GameObject>> hovered;
    // Camera of the canvas under the pointer; none for screen-space canvases.
    const Camera* enterEventCamera = nullptr;
    const Camera* pressEventCamera = nullptr;
    float clickTime = 0;  // unscaled seconds of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
