// Scene behaviours that write the engine's one global time scale: a timed slow motion or speed change, a
// fast-forward that decays by itself, a brief speed-up, a rescue screen for a game left slowed or paused,
// and an empty loader hook. None coordinates with the others: the last writer wins.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// Enabled: the time scale jumps to fromTimeScale, then tweens to toTimeScale over `duration` (scaled
// time, so its pace follows what it writes). Disabled: the tween is killed and the time scale is 1.
class SetTimeScale : public engine::Behaviour {
    PP_TYPE(SetTimeScale, engine::Behaviour)
  public:
    float fromTimeScale = 1;
    float toTimeScale = 1;
    float duration = 0;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<SetTimeScale>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// Keeps the engine's time scale at its own value, which addTimeScale pushes up (within
// [minTimeScale, maxTimeScale]) and which decays by the scaled frame time / cooldownDuration each frame.
// While enabled it undoes any other writer in the next frame; disabled, the time scale is 1.
class TimeScaleController : public engine::Behaviour {
    PP_TYPE(TimeScaleController, engine::Behaviour)
  public:
    float maxTimeScale = 2;
    float minTimeScale = 1;
    float cooldownDuration = 2;
    float timeScale = 0;

    static void describe(engine::TypeBuilder<TimeScaleController>& t);

    void addTimeScale(float timeScaleDelta);
    // One frame of `scaledDeltaTime`.
    void step(float scaledDeltaTime);

  protected:
    void update() override;
    void onDisable() override;
};

// fastForward (at start unless fastForwardOnStart is cleared): below time scale 3 the time scale rises by
// 1, then after 1 s it decays to 1 over 2 s. Disabled, the time scale is 1.
class FastForwardTimeBriefly : public engine::Behaviour {
    PP_TYPE(FastForwardTimeBriefly, engine::Behaviour)
  public:
    static constexpr float kFastForwardBelow = 3;
    static constexpr float kAddBelow = 2.5f;

    engine::SequenceHandle timeScaleTween;
    bool fastForwardOnStart = true;

    static void describe(engine::TypeBuilder<FastForwardTimeBriefly>& t);

    void fastForward();
    // Adds `amount` while the time scale is below 2.5 (an animation event's hook).
    void addTimeScale(float amount);

  protected:
    void start() override;
    void onDisable() override;
};

// A canvas that lives only while the game runs slower than normal: it destroys its object in any frame
// that finds the time scale at 1 or more; its button restores normal speed.
class TimeScaleRescueCanvas : public engine::Behaviour {
    PP_TYPE(TimeScaleRescueCanvas, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<TimeScaleRescueCanvas>& t);
    void restoreTimeScale();

  protected:
    void update() override;
};

// Start, game start and pause hooks that do nothing.
class Loader : public engine::Behaviour {
    PP_TYPE(Loader, engine::Behaviour)
};
