// Components of level content that vibrate the phone through VibrationManager: when shown, on contacts,
// repeatedly while enabled, or on request of a scene event. Presets are numbered as in VibrationManager.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/DoWhileEnabled.h"

// A light guide-point impact when enabled; with fireOnce only on the first enabling.
class VibrateGuidePointImpact : public engine::Behaviour {
    PP_TYPE(VibrateGuidePointImpact, engine::Behaviour)
  public:
    bool vibrated = false;
    bool fireOnce = true;

    static void describe(engine::TypeBuilder<VibrateGuidePointImpact>& t);

  protected:
    void onEnable() override;
};

// vibrate() plays one of `impacts` at random, under VibrationManager's shared cool-down. A device whose
// haptics are reported unsupported gets a cool-down of at least 0.5 s.
class VibrateRandomImpact : public engine::Behaviour {
    PP_TYPE(VibrateRandomImpact, engine::Behaviour)
  public:
    static constexpr float kUnsupportedCooldown = 0.5f;
    std::vector<int> impacts{4, 5, 7};  // light, medium and rigid impact
    float cooldown = 0.25f;
    bool vibrateOnStart = false;

    static void describe(engine::TypeBuilder<VibrateRandomImpact>& t);

    void vibrate();

  protected:
    void start() override;
};

// When it starts, adds a single-firing collision trigger and a VibrateRandomImpact with its defaults to
// its object; the first contact (with optionalTargetParent or below it, when set) vibrates once.
class VibrateRandomImpactOnCollision : public engine::Behaviour {
    PP_TYPE(VibrateRandomImpactOnCollision, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> optionalTargetParent;
    engine::Handle<VibrateRandomImpact> vibrateRandomImpact;

    static void describe(engine::TypeBuilder<VibrateRandomImpactOnCollision>& t);

    void handleCollision();

  protected:
    void start() override;
};

// While its activity runs, plays its preset every `cooldown` seconds.
class PlayVibrationWhileEnabled : public DoWhileEnabled {
    PP_TYPE(PlayVibrationWhileEnabled, DoWhileEnabled)
  public:
    // The preset; named so because type() is the run-time type; the content field is "type".
    int preset = 4;
    float cooldown = 0.5f;
    float lastVibrationTime = 0;
    bool paused = false;

    static void describe(engine::TypeBuilder<PlayVibrationWhileEnabled>& t);

  protected:
    void start() override;
    void update() override;
    void setPaused(bool b) override { paused = b; }
};

// Plays its preset when enabled and on vibrate().
class TriggerVibration : public engine::Behaviour {
    PP_TYPE(TriggerVibration, engine::Behaviour)
  public:
    // The preset; named so because type() is the run-time type; the content field is "type".
    int preset = 4;

    static void describe(engine::TypeBuilder<TriggerVibration>& t);

    void vibrate();

  protected:
    void onEnable() override { vibrate(); }
};

// Carried by level content; it has no behaviour.
class CustomizeHaptics : public engine::Behaviour {
    PP_TYPE(CustomizeHaptics, engine::Behaviour)
  public:
    bool disableHaptics = false;

    static void describe(engine::TypeBuilder<CustomizeHaptics>& t) {
        t.field("disableHaptics", &CustomizeHaptics::disableHaptics);
    }
};
