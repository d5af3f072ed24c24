// The UI event system: finds the UI elements under a screen point and turns the frame's touches (and a
// real mouse, when one was injected) into pointer events.
//
// Ray casts (raycastAll) visit every enabled root screen-space canvas (world-space ones when they have
// a worldCamera and the camera bridge is set) and list every graphic hit at the point, sorted front to
// back: the first result is the element drawn last, on top (canvas sortingOrder first, then hierarchy
// order). The layout is refreshed first. The canvases' objects and their UI components are gathered once
// per change of the scene (objects created, destroyed, moved or (de)activated, components added,
// removed, enabled or disabled); their fields (raycastTarget, blocksRaycasts, sorting) are read at each
// cast.
//
// Dispatch runs in the Input phase (after Input builds the frame; see engine/scene/phase_order.h), each
// handler call guarded. Per pointer:
//   press (Began): pointer down goes to the first handler at or above the top element; that object
//     (or, with no down handler, the first click handler) becomes pointerPress; the first drag handler
//     becomes pointerDrag and hears initialize-potential-drag. A selection that is not the selectable
//     pressed is cleared.
//   move (Moved / Stationary): once the pointer is pixelDragThreshold away from the press position,
//     begin-drag goes to pointerDrag (a different pointerPress then gets pointer up and loses its click);
//     while dragging, each frame with movement sends drag.
//   release (Ended): pointer up to pointerPress; click when the release is over the same click handler
//     and the press is still eligible; drop to the handler under the pointer when dragging; end-drag.
//   Canceled releases without click or drop.
// Enter and exit follow the top element under each pointer. Return submits to, and Escape cancels on,
// the selected object (bubbling like pointer events).
// Each engine has its own system, made when the first canvas wakes (or on first use).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/touch.h"
#include "engine/ui/event_data.h"

namespace engine {

class EventSystem {
  public:
    // The current engine's event system (made with the first canvas, or on first use).
    static EventSystem& current();

    void raycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> raycastAll(Vector2 screenPosition) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the previous selection and select to the new one.
    void setSelectedGameObject(GameObject* object);
    // Whether the pointer (finger id, or -1 for the mouse) is over a UI element now.
    bool isPointerOverGameObject(int pointerId = -1) const;
    // The live data of a pointer, or nullptr.
    PointerEventData* pointerData(int pointerId);

    float pixelDragThreshold = 10;
    bool enabled = true;

    // Dispatches this frame's input; called by the Input phase.
    void processFrame();
    // Forgets pointers and the selection.
    void reset();

  private:
    void processPointer(int pointerId, Vector2 position, TouchPhase phase, bool removeWhenReleased);
    void press(PointerEventData& pd, GameObject* current);
    void release(PointerEventData& pd, GameObject* current, bool canceled);
    void drag(PointerEventData& pd);
    void enterExit(PointerEventData& pd, GameObject* current);

    // The objects and components the ray casts visit, gathered once per change of the scene
    // (GameObject::sceneRevision); the flags that decide a hit are read at each cast.
    struct TargetTree;
    const TargetTree& targets() const;
    mutable std::shared_ptr<TargetTree> targets_;

    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
    bool mouseWasDown_ = false;
};

}  // namespace engine
