// A touch plane that keeps the drag on a segment: from this object's position along its right axis for
// `length` (no far end when 0 or less), the start being an end too with avoidGoingBeyondLineStart. The
// drag along the line passes whole, its sideways part (along the up axis) at sideMovementToleranceScale;
// past an end the controlled point follows at that scale too, at most twice the length before scaling.
#pragma once

#include "engine/tween/tween.h"
#include "game/guidepoints/TouchPlane.h"

class TouchLine : public TouchPlane {
    PP_TYPE(TouchLine, TouchPlane)
  public:
    // Declared for the content; the line does not animate back.
    engine::TweenHandle movingBackTween;
    float sideMovementToleranceScale = 0.3f;
    // When false the line is a plain touch plane.
    bool allowSnapToLine = true;
    bool avoidGoingBeyondLineStart = false;
    float length = 0;
    // Where the current drag began on the plane.
    engine::Vector3 touchStartWorldPosition;
    // The controlled point's position at the touch-down; zero after the touch-up.
    engine::Vector3 positionOffsetForSnappingEnds;
    // The point the guide point moves along the line.
    engine::Handle<engine::Transform> controlPoint;

    static void describe(engine::TypeBuilder<TouchLine>& t);

    void setLineEnd(engine::Vector3 end);
    void avoidCrossingLineStart() { avoidGoingBeyondLineStart = true; }
    float getEndMovementToleranceScale() const { return sideMovementToleranceScale; }
    // The point of the segment nearest to a position.
    engine::Vector3 snapToLine(engine::Vector3 position);

    void refreshTouchPosition() override;
    void handleTouchDown(bool touchDown) override;
    using TouchPlane::handleTouchMoved;
    void handleTouchMoved(engine::Vector3 touchWorldPosition) override;

    // The rubber band at the ends applied to a drag position.
    engine::Vector3 holdAtEnds(engine::Vector3 position) const;
};
