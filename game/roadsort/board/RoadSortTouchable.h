// What the board's touch controller hands touches to: the touchable parts of the drawn roads.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadSortTouchable {
  public:
    // How far the touch is from the touchable; the smallest value takes the touch.
    virtual float getDistanceToClosestCell(engine::Vector3 position) = 0;
    // Touches one cell; the controller does not call it.
    virtual void handleTouchVector(IntVec2 cellPosition, engine::Vector2 cellPivotVector, bool touchdown) = 0;
    // Takes (true) or declines (false) a touch-down; a false answer to a touch-up ends the touch.
    virtual bool handleTouchToggled(engine::Vector3 position, bool touchdown) = 0;
    virtual void handleTouchMoved(engine::Vector3 position, engine::Vector3 delta) = 0;

  protected:
    ~RoadSortTouchable() = default;
};

}  // namespace RoadSort
