// Base of the touch-picked pieces of the small grid puzzles: it knows its level and how far, in screen
// pixels, it is from the level's last touch, which the puzzles compare to pick the piece under the finger.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/Level.h"

namespace PuzzleCore {

class TouchPoint : public engine::Behaviour {
    PP_TYPE_NAMED(TouchPoint, engine::Behaviour, "PuzzleCore.TouchPoint")
  public:
    static void describe(engine::TypeBuilder<TouchPoint>& t) { t.field("level", &TouchPoint::level); }

    engine::Handle<Level> level;

    // The screen distance between the piece as the main camera sees it and the level's last touch; a large
    // value without a camera or a touch hub.
    float getTouchDistanceToControlPoint() const;

  protected:
    // Finds the level root among the parents.
    void awake() override;
};

}  // namespace PuzzleCore
