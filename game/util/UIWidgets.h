// Small UI widgets that work by themselves: a radial progress display, a width limit, a text outline, a
// two-colour gradient on a quad, and a button that passes its pointer and submit events up to its parent.
#pragma once

#include <string>

#include "engine/content/persistent_event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// A radial fill showing a progress value.
class ProgressCircle : public engine::Behaviour {
    PP_TYPE(ProgressCircle, engine::Behaviour)
  public:
    engine::Handle<engine::Image> image;

    static void describe(engine::TypeBuilder<ProgressCircle>& t) { t.field("image", &ProgressCircle::image); }

    // Passed on unclamped; the image shows at most a full circle.
    void setProgress(float progress) { image->setFillAmount(progress); }
};

// When it wakes, its width becomes its parent's width, at most maxWidth, with its anchors kept.
class MaxWidthLimiter : public engine::Behaviour {
    PP_TYPE(MaxWidthLimiter, engine::Behaviour)
  public:
    float maxWidth = 500;
    engine::Handle<engine::RectTransform> rectTransform;

    static void describe(engine::TypeBuilder<MaxWidthLimiter>& t) {
        t.field("maxWidth", &MaxWidthLimiter::maxWidth);
    }

  protected:
    void awake() override;
};

// When it starts, gives the text on its object an outline of outlineWidth and an underlay dilated by
// `dilate`; a negative value leaves that setting as authored.
class SetStyledTextOutline : public engine::Behaviour {
    PP_TYPE(SetStyledTextOutline, engine::Behaviour)
  public:
    float outlineWidth = -1;
    float dilate = -1;
    engine::Handle<engine::Text> text;

    static void describe(engine::TypeBuilder<SetStyledTextOutline>& t) {
        t.field("outlineWidth", &SetStyledTextOutline::outlineWidth)
            .field("dilate", &SetStyledTextOutline::dilate);
    }

  protected:
    void start() override;
};

// Colours the first four vertices of its mesh (a quad) top, bottom, top, bottom when it starts; the
// other vertices become transparent black. A mesh of fewer than four vertices is left as it is (logged).
class GradientBackground : public engine::Behaviour {
    PP_TYPE(GradientBackground, engine::Behaviour)
  public:
    engine::Color topColor;
    engine::Color bottomColor;

    static void describe(engine::TypeBuilder<GradientBackground>& t) {
        t.field("topColor", &GradientBackground::topColor)
            .field("bottomColor", &GradientBackground::bottomColor);
    }

  protected:
    void start() override;
};

// Pointer and submit events of designer-bound listeners on a UI element (the pointer down, up, click,
// drag and submit listeners run when the element gets those events).
class EventTrigger : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::DragHandler,
                     public engine::SubmitHandler {
    PP_TYPE(EventTrigger, engine::Behaviour)
  public:
    engine::PersistentEvent<> pointerDown, pointerUp, pointerClick, drag, submit;

    static void describe(engine::TypeBuilder<EventTrigger>& t) {
        t.field("pointerDown", &EventTrigger::pointerDown)
            .field("pointerUp", &EventTrigger::pointerUp)
            .field("pointerClick", &EventTrigger::pointerClick)
            .field("drag", &EventTrigger::drag)
            .field("submit", &EventTrigger::submit);
    }

    void onPointerDown(engine::PointerEventData&) override { pointerDown.invoke(); }
    void onPointerUp(engine::PointerEventData&) override { pointerUp.invoke(); }
    void onPointerClick(engine::PointerEventData&) override { pointerClick.invoke(); }
    void onDrag(engine::PointerEventData&) override { drag.invoke(); }
    void onSubmit(engine::BaseEventData&) override { submit.invoke(); }
};

enum class ButtonBubbleBehaviour { DoNotBubble = 0, BubbleWithoutTrigger = 1, BubbleAlways = 2 };
PP_ENUM(ButtonBubbleBehaviour, {ButtonBubbleBehaviour::DoNotBubble, "DoNotBubble"},
        {ButtonBubbleBehaviour::BubbleWithoutTrigger, "BubbleWithoutTrigger"},
        {ButtonBubbleBehaviour::BubbleAlways, "BubbleAlways"})

// Lets a button pass its pointer down, up, click, drag and submit events on to its parent (or to
// specificBubbledObject): to the first object from there upward that handles them. By default only a
// button without an event trigger passes them on. With DelaySubmitTilKeyUp a submit is passed on once
// no key or button is held any more, at the end of that frame.
class UiButtonEventBubbling : public engine::Behaviour,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::PointerClickHandler,
                              public engine::SubmitHandler,
                              public engine::DragHandler {
    PP_TYPE(UiButtonEventBubbling, engine::Behaviour)
  public:
    using ButtonBubbleBehaviour = ::ButtonBubbleBehaviour;

    ButtonBubbleBehaviour buttonBubbleBehaviour = ButtonBubbleBehaviour::BubbleWithoutTrigger;
    bool DelaySubmitTilKeyUp = false;
    bool hasButton = false;
    bool hasEventTrigger = false;
    engine::TaskHandle delayedSubmit;
    engine::Handle<engine::GameObject> specificBubbledObject;

    static void describe(engine::TypeBuilder<UiButtonEventBubbling>& t) {
        t.field("buttonBubbleBehaviour", &UiButtonEventBubbling::buttonBubbleBehaviour)
            .field("DelaySubmitTilKeyUp", &UiButtonEventBubbling::DelaySubmitTilKeyUp)
            .field("specificBubbledObject", &UiButtonEventBubbling::specificBubbledObject);
    }

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override { forward(e, engine::UIEvent::PointerUp); }
    void onPointerClick(engine::PointerEventData& e) override { forward(e, engine::UIEvent::PointerClick); }
    void onSubmit(engine::BaseEventData& e) override;
    void onDrag(engine::PointerEventData& e) override { forward(e, engine::UIEvent::Drag); }

  protected:
    void awake() override;

  private:
    void forward(engine::BaseEventData& e, engine::UIEvent event);
    engine::Task submitAfterKeyUp();
};
