// Small components that turn pointer input into scene events, each reported through a designer-bound
// event list: a quick tap anywhere in the level (through the level's touch hub), a single or double tap
// on an element, a horizontal swipe, a button's held state, a callback repeated while pressed, a
// draggable image (optionally kept within a radius of its anchor) and an element that passes its
// pointer events on to whatever lies beneath it. Times are scaled game seconds.
#pragma once

#include <functional>
#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// While enabled it listens to its level's touch hub: a touch going up less than tapDuration after the
// last touch went down fires OnSingleTap.
class DetectTap : public engine::Behaviour {
    PP_TYPE(DetectTap, engine::Behaviour)
  public:
    engine::PersistentEvent<> OnSingleTap;
    float tapDuration = 0.3f;
    float pointerDownTime = 0;

    static void describe(engine::TypeBuilder<DetectTap>& t);

    void SingleTap() { OnSingleTap.invoke(); }
    // The hub's toggle: down stores the time, up fires a quick tap.
    void onTouchToggle(bool down);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Connection hub_;
};

// Each pointer-down schedules a single tap timeBetweenTaps later; a second down within timeBetweenTaps of
// the pending first one cancels the scheduled single taps and fires the double tap at once.
class DetectDoubleTouch : public engine::Behaviour, public engine::PointerDownHandler {
    PP_TYPE(DetectDoubleTouch, engine::Behaviour)
  public:
    engine::PersistentEvent<> OnSingleTap;
    engine::PersistentEvent<> OnDoubleTap;
    float firstTapTime = 0;
    float timeBetweenTaps = 0.4f;
    bool doubleTapInitialized = false;

    static void describe(engine::TypeBuilder<DetectDoubleTouch>& t);

    void onPointerDown(engine::PointerEventData& e) override;
    // Log "SingleTap" / "DoubleTap", clear the pending tap and fire the event.
    void SingleTap();
    void DoubleTap();

  private:
    engine::Task doSingleTapAfter(float seconds);
    std::vector<engine::TaskHandle> scheduled_;
};

// A release less than maxTimeToSwipe after the press, moved more than minSwipeDistance pixels
// horizontally in an allowed direction, fires OnSwipe. Vertical movement is ignored.
class DetectHorizontalSwipe : public engine::Behaviour,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler {
    PP_TYPE(DetectHorizontalSwipe, engine::Behaviour)
  public:
    engine::PersistentEvent<> OnSwipe;
    bool right = true;
    bool left = true;
    engine::Vector2 pointerDownPosition;
    float pointerDownTime = 0;
    float maxTimeToSwipe = 0.4f;
    float minSwipeDistance = 30;

    static void describe(engine::TypeBuilder<DetectHorizontalSwipe>& t);

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;
    void Swipe() { OnSwipe.invoke(); }
};

// buttonPressed is set while a pointer is down on the element.
class HeldButton : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
    PP_TYPE(HeldButton, engine::Behaviour)
  public:
    bool buttonPressed = false;

    static void describe(engine::TypeBuilder<HeldButton>&) {}

    void onPointerDown(engine::PointerEventData&) override { buttonPressed = true; }
    void onPointerUp(engine::PointerEventData&) override { buttonPressed = false; }
};

// While a pointer is down on the element, onTouchDown (set by code) runs every frame.
class PointerListener : public engine::Behaviour,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
    PP_TYPE(PointerListener, engine::Behaviour)
  public:
    std::function<void()> onTouchDown;
    bool pressed = false;

    static void describe(engine::TypeBuilder<PointerListener>&) {}

    void onPointerDown(engine::PointerEventData&) override { pressed = true; }
    void onPointerUp(engine::PointerEventData&) override { pressed = false; }

  protected:
    void update() override;
};

// Drags the image on its object with the pointer, projected onto a dragging plane: the rectangle under
// the pointer (dragOnSurfaces) or the canvas above the image. With limitToRadius > 0 the image's
// anchored position stays within that radius of its anchor.
class DraggableImage : public engine::Behaviour,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
    PP_TYPE(DraggableImage, engine::Behaviour)
  public:
    bool dragOnSurfaces = true;
    float limitToRadius = 0;
    bool inputEnabled = true;
    engine::Handle<engine::RectTransform> m_DraggingPlane;
    engine::Handle<engine::Image> image;
    engine::Vector3 offset;
    bool touchDown = false;

    static void describe(engine::TypeBuilder<DraggableImage>& t);

    // The T on `object` or on its nearest ancestor that has one; nullptr for no object.
    template <class T>
    static T* FindInParents(engine::GameObject* object);

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData&) override { touchDown = false; }

  protected:
    void start() override;

  private:
    void setDraggedPosition(engine::PointerEventData& e, bool beginning);
};

// A marker without behaviour.
class LimitToRadius : public engine::Behaviour {
    PP_TYPE(LimitToRadius, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<LimitToRadius>&) {}
};

// Passes a pointer click, down or up on its element to every other UI object under the pointer, as if
// they had been hit directly; its own object is skipped.
class EventBubbler : public engine::Behaviour,
                     public engine::PointerClickHandler,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler {
    PP_TYPE(EventBubbler, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<EventBubbler>&) {}

    void onPointerClick(engine::PointerEventData& e) override { bubble(e, engine::UIEvent::PointerClick); }
    void onPointerDown(engine::PointerEventData& e) override { bubble(e, engine::UIEvent::PointerDown); }
    void onPointerUp(engine::PointerEventData& e) override { bubble(e, engine::UIEvent::PointerUp); }

  private:
    void bubble(engine::PointerEventData& e, engine::UIEvent event);
};

template <class T>
T* DraggableImage::FindInParents(engine::GameObject* object) {
    if (!object) return nullptr;
    for (engine::Transform* t = &object->transform(); t; t = t->parent())
        if (T* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
}
