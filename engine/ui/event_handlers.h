// Interfaces a component implements to hear UI events. The event system sends each event to the first
// object, from the one under the pointer up through its ancestors, that has an active and enabled
// component implementing the interface, and there to every such component (see execute_events.h).
#pragma once

#include "engine/ui/event_data.h"

namespace engine {

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
class InitializePotentialDragHandler {
  public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
  public:
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& e) = 0;
};
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEventData& e) = 0;
};
class SelectHandler {
  public:
    virtual ~SelectHandler() = default;
    virtual void onSelect(BaseEventData& e) = 0;
};
class DeselectHandler {
  public:
    virtual ~DeselectHandler() = default;
    virtual void onDeselect(BaseEventData& e) = 0;
};
class SubmitHandler {
  public:
    virtual ~SubmitHandler() = default;
    virtual void onSubmit(BaseEventData& e) = 0;
};
class CancelHandler {
  public:
    virtual ~CancelHandler() = default;
    virtual void onCancel(BaseEventData& e) = 0;
};

}  // namespace engine
