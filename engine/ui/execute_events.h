// Sending a UI event to an object. Every call into a handler is guarded: an exception is logged with the
// handler's object name and the others still run.
#pragma once

#include "engine/ui/event_handlers.h"

namespace engine {

enum class UIEvent {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    Submit,
    Cancel
};
const char* uiEventName(UIEvent event);

class ExecuteEvents {
  public:
    // Calls every active and enabled handler of the event on the object itself. Pointer events need
    // PointerEventData (other data is ignored for them). Returns whether a handler was there.
    static bool execute(GameObject* target, BaseEventData& data, UIEvent event);
    // Sends the event to the first object from target upward that handles it; returns that object.
    static GameObject* executeHierarchy(GameObject* target, BaseEventData& data, UIEvent event);
    // The first object from target upward that handles the event, or nullptr.
    static GameObject* getEventHandler(GameObject* target, UIEvent event);
    static bool canHandle(const GameObject& object, UIEvent event);
};

}  // namespace engine
