// A scroll view: dragging moves the content rectangle inside the viewport (horizontally and / or
// vertically), by the pointer's movement in canvas units. Clamped movement keeps the content covering
// the viewport; elastic and unrestricted movement let it go (elastic springs back when released).
// normalizedPosition is (0, 0) with the content's lower-left at the viewport's lower-left and (1, 1) at
// its upper-right. Inertia keeps moving after a release, slowing by decelerationRate per second.
// On a canvas whose scale is not a positive number (a degenerate reference resolution) pointer pixels
// have no size in canvas units: dragging there moves nothing.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
    PP_TYPE(ScrollRect, Behaviour)
  public:
    static void describe(TypeBuilder<ScrollRect>& t);

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: this element's own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    PersistentEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    void stopMovement() { velocity_ = {}; }

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;

  protected:
    void lateUpdate() override;

  private:
    RectTransform& viewRect() const;
    // How far the content must move (in canvas units) to cover the viewport again.
    Vector2 overshoot(Vector2 anchored) const;
    void moveContent(Vector2 by);
    float canvasScale() const;
    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace engine

PP_ENUM(engine::ScrollMovementType, {engine::ScrollMovementType::Unrestricted, "Unrestricted"},
        {engine::ScrollMovementType::Elastic, "Elastic"}, {engine::ScrollMovementType::Clamped, "Clamped"})
