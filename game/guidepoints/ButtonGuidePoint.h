// A guide point that acts as a button: its control point stays on `target` (placed there at
// initialization and again every frame, so dragging has no lasting effect and the handle follows the
// target), and handleClick raises onClick. It is initialized at once, without the base's delay.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"
#include "game/guidepoints/GuidePoint.h"

class ButtonGuidePoint : public GuidePoint {
    PP_TYPE(ButtonGuidePoint, GuidePoint)
  public:
    static constexpr float kDefaultRaycastPadding = -40;

    engine::Handle<engine::Transform> target;
    // Declared for content; not read.
    float touchDistanceToPointToActivate = 0;
    engine::PersistentEvent<> onClick;
    // Declared for content; not read.
    float raycastPadding = kDefaultRaycastPadding;

    static void describe(engine::TypeBuilder<ButtonGuidePoint>& t);

    void initialize() override;
    void handleClick() { onClick.invoke(); }

  protected:
    void update() override;

  private:
    void placeOnTarget();
};

// A UI element's pointer press raises onClickDown (bound in content, for instance to a button guide
// point's handleClick); isPressed holds from the press to the release.
class ButtonGuidePointClickHandler : public engine::Behaviour,
                                     public engine::PointerDownHandler,
                                     public engine::PointerUpHandler {
    PP_TYPE(ButtonGuidePointClickHandler, engine::Behaviour)
  public:
    bool isPressed = false;
    engine::PersistentEvent<> onClickDown;

    static void describe(engine::TypeBuilder<ButtonGuidePointClickHandler>& t) {
        t.field("onClickDown", &ButtonGuidePointClickHandler::onClickDown);
    }

    void onPointerDown(engine::PointerEventData&) override {
        isPressed = true;
        onClickDown.invoke();
    }
    void onPointerUp(engine::PointerEventData&) override { isPressed = false; }
};
