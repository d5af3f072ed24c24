// The level's touch hub. Once a frame (in update) it reads the engine's touches and keeps one logical
// touch: where it began, where it is, where it was last reported, whether it is down. Movement listeners
// hear the screen-space movement since the last report, toggle listeners hear down and up, touches
// listeners hear the frame's raw touches. A touch that begins on a UI element carrying
// StopInputManagerTouch (the level HUD's buttons) is not taken, so pressing a button does not also act on
// the level.
//
// Phases: Began takes the touch (unless input is disabled or it is on a marked UI element; a Began while
// down restarts the touch without a toggle); Moved reports a non-zero movement; Ended and Canceled end a
// held touch (a cancelled touch must not leave the hub down). A hub outside any level takes every touch.
// Listeners are called directly, in the order added; their exceptions reach the engine's update guard.
#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"

class Level;

namespace Vimbel {

class InputManager : public engine::Behaviour {
    PP_TYPE_NAMED(InputManager, engine::Behaviour, "Vimbel.InputManager")
  public:
    using TouchMoveListener = engine::Delegate<engine::Vector2>;
    using TouchToggleListener = engine::Delegate<bool>;
    using TouchesListener = engine::Delegate<const std::vector<engine::Touch>&>;

    static constexpr float kTapSeconds = 0.2f;
    static constexpr float kTapPixels = 20;

    engine::Vector2 endTouch;      // last reported movement, or the touch end
    engine::Vector2 currentTouch;  // latest position
    engine::Vector2 prevTouch;     // the position before currentTouch
    engine::Vector2 startTouch;    // where the touch began
    bool touchDown = false;
    float touchToggledTimestamp = 0;  // scaled game seconds
    float touchMovedTimestamp = 0;
    float touchTimestamp = 0;
    float startTouchTime = 0;  // unscaled seconds
    // When false new touches are not taken; a held touch still moves and ends.
    bool inputEnabled = true;
    TouchMoveListener touchMovementListeners;
    TouchToggleListener touchToggleListeners;
    TouchesListener touchesListeners;
    // When false only the first touch of each frame is handled; when true every touch feeds the one
    // logical touch, in order.
    bool supportMultiTouch = false;
    // Set by the start-level screen's intro button; cleared on every touch up.
    bool didClickIntroGameplayButton = false;
    // The enclosing level, found at the first touch.
    engine::Handle<Level> level;
    engine::Vector2 lastMovedPosition;

    static void describe(engine::TypeBuilder<InputManager>& t);

    // Subscriptions; an owner, when given, ends its subscription when it is destroyed.
    engine::Connection addTouchMovementListener(std::function<void(engine::Vector2)> listener,
                                                const engine::Object* owner = nullptr);
    engine::Connection addTouchToggleListener(std::function<void(bool)> listener,
                                              const engine::Object* owner = nullptr);
    engine::Connection addTouchesListener(std::function<void(const std::vector<engine::Touch>&)> listener,
                                          const engine::Object* owner = nullptr);
    static void removeListener(engine::Connection& connection) { connection.disconnect(); }

    // One frame's touches; nothing at all (not even the touches listeners) when there are none.
    void notifyTouches(const std::vector<engine::Touch>& touches);
    // Reads the engine's touches and handles them, for callers that step the hub by hand.
    void handleTouchInput();
    // One touch; the finger id is not used.
    void handleTouch(int touchFingerId, engine::Vector2 touchPosition, engine::TouchPhase touchPhase);
    void setTouchDown(bool b);
    // endTouch over the screen size (0 to 1 on each axis).
    engine::Vector2 getTouchPositionRatio() const;
    // Under 0.2 s of unscaled time since the touch began, and endTouch under 20 px from startTouch.
    bool didTap() const;

  protected:
    void update() override;

  private:
    void endHeldTouch(engine::Vector2 position);
    // Whether a touch beginning here lands on a marked HUD element of the enclosing level.
    bool isOnLevelHudButton(engine::Vector2 position);
};

}  // namespace Vimbel
