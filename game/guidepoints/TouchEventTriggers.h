// Level components that raise content-bound events from touch input and guide-point state. The hub
// triggers listen to the input hub of their level from their start and stop listening when disabled:
// - TriggerEventOnTouch raises on touch-downs and/or touch-ups (and, with tryTriggerEventOnEnable, at its
//   start for the finger's current state); enabling it again does not subscribe it again.
// - TriggerEventOnHoldTouch raises frame time * timeScale every frame while the finger is down.
// - TriggerEventOnTouchAxisMoved raises the movement along axisNormal (pixels) * scale, with
//   requireAboveZero only for movements that go forwards along the axis.
// The guide-point triggers poll every frame:
// - TriggerEventOnGuidePointTouch raises when the guide point's touch goes down and/or up; with
//   delayToEnsureItWasntCancelled the change must still hold 0.25 s later, so a touch cancelled by the
//   overlap arbitration within that time raises nothing.
// - TriggerEventOnGuidePointAutocompleted raises once per component life, when the guide point completed.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class GuidePoint;
namespace Vimbel {
class InputManager;
}

using TouchAxisMovedEvent = engine::PersistentEvent<float>;

class TriggerEventOnTouch : public engine::Behaviour {
    PP_TYPE(TriggerEventOnTouch, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;
    bool notifyOfTouchDown = false;
    bool notifyOfTouchUp = false;
    bool tryTriggerEventOnEnable = false;

    static void describe(engine::TypeBuilder<TriggerEventOnTouch>& t);

    void handleTouchToggled(bool touchDown);

  protected:
    void start() override;
    void onDisable() override { connection_.disconnect(); }

  private:
    engine::Connection connection_;
};

class TriggerEventOnHoldTouch : public engine::Behaviour {
    PP_TYPE(TriggerEventOnHoldTouch, engine::Behaviour)
  public:
    engine::PersistentEvent<float> listeners;
    bool isTouchDown = false;
    float timeScale = 0;

    static void describe(engine::TypeBuilder<TriggerEventOnHoldTouch>& t);

  protected:
    void start() override;
    void update() override;
    void onDisable() override { connection_.disconnect(); }

  private:
    engine::Connection connection_;
};

class TriggerEventOnTouchAxisMoved : public engine::Behaviour {
    PP_TYPE(TriggerEventOnTouchAxisMoved, engine::Behaviour)
  public:
    TouchAxisMovedEvent listeners;
    float scale = 1;
    engine::Vector2 axisNormal;
    bool requireAboveZero = true;

    static void describe(engine::TypeBuilder<TriggerEventOnTouchAxisMoved>& t);

    void handleTouchMoved(engine::Vector2 delta);

  protected:
    void start() override;
    void onDisable() override { connection_.disconnect(); }

  private:
    engine::Connection connection_;
};

class TriggerEventOnGuidePointTouch : public engine::Behaviour {
    PP_TYPE(TriggerEventOnGuidePointTouch, engine::Behaviour)
  public:
    static constexpr float kCancelGraceSeconds = 0.25f;

    engine::PersistentEvent<> listeners;
    bool notifyOnTouchDown = false;
    bool notifyOnTouchUp = false;
    engine::Handle<GuidePoint> guidePoint;
    bool lastTouchDownState = false;
    bool delayToEnsureItWasntCancelled = false;

    static void describe(engine::TypeBuilder<TriggerEventOnGuidePointTouch>& t);

  protected:
    void update() override;

  private:
    void updateTouchState();
    engine::Task doUpdateAfterDelay();
};

class TriggerEventOnGuidePointAutocompleted : public engine::Behaviour {
    PP_TYPE(TriggerEventOnGuidePointAutocompleted, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;
    engine::Handle<GuidePoint> guidePoint;
    bool notified = false;

    static void describe(engine::TypeBuilder<TriggerEventOnGuidePointAutocompleted>& t);

  protected:
    void update() override;
};
