// Base of components that run an activity (a tween, particles, a sound, an event) while they are enabled,
// and optionally only while the player drags: with onlyWhenTouchMoving the activity starts on the first
// movement heard from the level's touch hub and pauses on touch up, when the finger has not moved for
// more than additionalTimeWhenMoving seconds of game time, or on disable. With restrictToBounds set only
// movements while movedTransform lies in `bounds` (this component's position and scale, taken at start)
// start it. Subclasses say what running means by answering setPaused.
//
// The touch hub is found at start, so switching onlyWhenTouchMoving on later pauses the activity for good.
#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/InputManager.h"

class DoWhileEnabled : public engine::Behaviour {
    PP_TYPE(DoWhileEnabled, engine::Behaviour)
  public:
    bool onlyWhenTouchMoving = false;
    float additionalTimeWhenMoving = 0.25f;
    engine::Handle<engine::Transform> movedTransform;
    engine::Handle<engine::Transform> restrictToBounds;
    engine::Bounds bounds;
    engine::Handle<Vimbel::InputManager> inputManager;
    float lastTouchMovedTimestamp = 0;
    bool isPlaying = false;
    bool isTouchMoving = false;

    static void describe(engine::TypeBuilder<DoWhileEnabled>& t);

    void setOnlyWhenTouchMoving(bool b);
    // Runs (true) or pauses (false) the activity; errors of the subclass are logged and go no further.
    void setPlaying(bool b);
    void handleTouchMoved(engine::Vector2 moveDelta);
    void handleTouchToggled(bool touchDown);

  protected:
    void start() override;
    void onDestroy() override;
    void update() override;
    // Pauses the activity when b is true, runs it when false.
    virtual void setPaused(bool b) = 0;

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Connection moveConnection_;
    engine::Connection toggleConnection_;
};
