/*
 * Delivers UI events to the components of one object, finding handlers by asking with dynamic_cast
 * whether a component implements the event's interface. One switch, dispatch(), serves both
 * questions and calls: with `call` false it only reports whether a handler is there.
 * getEventHandler() climbs the parents using that question, execute() calls the handlers of a
 * single object, and executeHierarchy() joins the two. Nothing is kept between calls.
 */
#include "engine/ui/execute_events.h"

#include "engine/scene/engine.h"

namespace engine {

const char* uiEventName(UIEvent event) {
    switch (event) {
        case UIEvent::PointerEnter:
            return "PointerEnter";
        case UIEvent::PointerExit:
            return "PointerExit";
        case UIEvent::PointerDown:
            return "PointerDown";
        case UIEvent::PointerUp:
            return "PointerUp";
        case UIEvent::PointerClick:
            return "PointerClick";
        case UIEvent::InitializePotentialDrag:
            return "InitializePotentialDrag";
        case UIEvent::BeginDrag:
            return "BeginDrag";
        case UIEvent::Drag:
            return "Drag";
        case UIEvent::EndDrag:
            return "EndDrag";
        case UIEvent::Drop:
            return "Drop";
        case UIEvent::Scroll:
            return "Scroll";
        case UIEvent::Select:
            return "Select";
        case UIEvent::Deselect:
            return "Deselect";
        case UIEvent::Submit:
            return "Submit";
        case UIEvent::Cancel:
            return "Cancel";
    }
    // Reached only by a value that is not one of the enumerators, for example an int cast to
    // UIEvent.
    return "Unknown";
}

namespace {

// Used when handlers are looked up and again just before each call, because an earlier handler may
// have disabled or destroyed a later one.
bool isLive(const Component& c) {
    return !c.isDestroyRequested() && c.isActiveAndEnabled();
}

// Calls the handler of `event` on component c when it implements it; returns whether it does.
bool dispatch(Component& c, BaseEventData& data, UIEvent event, bool call) {
    // Null when the data is not pointer data. A pointer handler is then still reported as present,
    // but it is not called.
    auto* p = dynamic_cast<PointerEventData*>(&data);
// Both paths of the macro return, so the cases below need no break. It relies on the local names
// c, p and call.
#define PP_UI_POINTER(Iface, method)                            \
    if (auto* h = dynamic_cast<Iface*>(&c)) {                   \
        if (call && p) guardedCall(&c, [&] { h->method(*p); }); \
        return true;                                            \
    }                                                           \
    return false;
#define PP_UI_BASE(Iface, method)                            \
    if (auto* h = dynamic_cast<Iface*>(&c)) {                \
        if (call) guardedCall(&c, [&] { h->method(data); }); \
        return true;                                         \
    }                                                        \
    return false;
    switch (event) {
        case UIEvent::PointerEnter:
            PP_UI_POINTER(PointerEnterHandler, onPointerEnter)
        case UIEvent::PointerExit:
            PP_UI_POINTER(PointerExitHandler, onPointerExit)
        case UIEvent::PointerDown:
            PP_UI_POINTER(PointerDownHandler, onPointerDown)
        case UIEvent::PointerUp:
            PP_UI_POINTER(PointerUpHandler, onPointerUp)
        case UIEvent::PointerClick:
            PP_UI_POINTER(PointerClickHandler, onPointerClick)
        case UIEvent::InitializePotentialDrag:
            PP_UI_POINTER(InitializePotentialDragHandler, onInitializePotentialDrag)
        case UIEvent::BeginDrag:
            PP_UI_POINTER(BeginDragHandler, onBeginDrag)
        case UIEvent::Drag:
            PP_UI_POINTER(DragHandler, onDrag)
        case UIEvent::EndDrag:
            PP_UI_POINTER(EndDragHandler, onEndDrag)
        case UIEvent::Drop:
            PP_UI_POINTER(DropHandler, onDrop)
        case UIEvent::Scroll:
            PP_UI_POINTER(ScrollHandler, onScroll)
        case UIEvent::Select:
            PP_UI_BASE(SelectHandler, onSelect)
        case UIEvent::Deselect:
            PP_UI_BASE(DeselectHandler, onDeselect)
        case UIEvent::Submit:
            PP_UI_BASE(SubmitHandler, onSubmit)
        case UIEvent::Cancel:
            PP_UI_BASE(CancelHandler, onCancel)
    }
#undef PP_UI_POINTER
#undef PP_UI_BASE
    return false;
}

}  // namespace

bool ExecuteEvents::canHandle(const GameObject& object, UIEvent event) {
    BaseEventData none;
    // A plain BaseEventData is enough here: with `call` false no handler ever sees it.
    for (auto& c : object.components())
        if (isLive(*c) && dispatch(*c, none, event, false)) return true;
    return false;
}

bool ExecuteEvents::execute(GameObject* target, BaseEventData& data, UIEvent event) {
    if (!target || !alive(target)) return false;
    // Handles: a handler may destroy its object or others on it.
    std::vector<Handle<Component>> handlers;
    BaseEventData none;
    // All handlers are collected before the first one runs, since a handler may add or remove
    // components and so change the list being walked.
    for (auto& c : target->components())
        if (isLive(*c) && dispatch(*c, none, event, false)) handlers.emplace_back(c.get());
    // A handler destroyed meanwhile yields null and one disabled meanwhile fails isLive(). If the
    // first of two handlers disables the second, the second is not called.
    for (auto& h : handlers)
        if (Component* c = h.get(); c && isLive(*c)) dispatch(*c, data, event, true);
    // Tells whether handlers were found, not whether they ran to the end: one that threw still
    // counts.
    return !handlers.empty();
}

// An object whose handlers are all disabled is passed over, so its parent may get the event
// instead. A null target gives nullptr.
GameObject* ExecuteEvents::getEventHandler(GameObject* target, UIEvent event) {
    for (GameObject* g = target; g; g = g->parentObject())
        if (canHandle(*g, event)) return g;
    return nullptr;
}

GameObject* ExecuteEvents::executeHierarchy(GameObject* target, BaseEventData& data, UIEvent event) {
    GameObject* handler = getEventHandler(target, event);
    if (handler) execute(handler, data, event);
    return handler;
}

}  // namespace engine
