// Parametric haptics that follow the finger: movement heard from the level's touch hub accumulates, and at
// most once per hapticHitPeriod (a spacing that advances by whole periods, so after a pause it lets a
// run of events through until it has caught up) one emphasis plays whose strength grows with the
// movement between minDistance and maxDistance, scaled by the tuning of HapticsConstants. Hits play
// through VibrationManager, so the player's vibration option silences them.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/core/InputManager.h"

class HapticBasedOnMovementVelocity : public engine::Behaviour {
    PP_TYPE(HapticBasedOnMovementVelocity, engine::Behaviour)
  public:
    // The touch hub's movement unit is a pixel; this converts it to the distances below.
    static constexpr float kDistancePerMovement = 0.01f;

    float hapticHitPeriod = 0.01f;
    float hapticIntensity = 1;
    float hapticSharpness = 1;
    float hapticLinearIntensityRange = 1;
    float hapticLinearSharpnessRange = 1;
    float minDistance = 0.05f;
    float maxDistance = 0.2f;
    float lastHapticHitTimestamp = 0;
    engine::Handle<Vimbel::InputManager> inputManager;
    float accumulatedDistanceSinceLastHapticHit = 0;

    static void describe(engine::TypeBuilder<HapticBasedOnMovementVelocity>& t);

    void handleTouchMoved(engine::Vector2 moveDelta);

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Connection moveConnection_;
};
