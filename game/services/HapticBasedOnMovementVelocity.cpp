/*
 * Listens to touch movement while enabled and turns the distance gathered between hits into one
 * emphasis. awake finds the hub, onEnable subscribes and onDisable drops that connection.
 * handleTouchMoved is the whole pipeline: add distance, check the period, scale, play, clear.
 */
#include "game/services/HapticBasedOnMovementVelocity.h"

#include <algorithm>

#include "engine/time/time.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/services/HapticsConstants.h"
#include "game/services/VibrationManager.h"
#include "game/util/TransformUtils.h"

void HapticBasedOnMovementVelocity::describe(engine::TypeBuilder<HapticBasedOnMovementVelocity>& t) {
    t.field("hapticHitPeriod", &HapticBasedOnMovementVelocity::hapticHitPeriod)
        .field("hapticIntensity", &HapticBasedOnMovementVelocity::hapticIntensity)
        .field("hapticSharpness", &HapticBasedOnMovementVelocity::hapticSharpness)
        .field("hapticLinearIntensityRange", &HapticBasedOnMovementVelocity::hapticLinearIntensityRange)
        .field("hapticLinearSharpnessRange", &HapticBasedOnMovementVelocity::hapticLinearSharpnessRange)
        .field("minDistance", &HapticBasedOnMovementVelocity::minDistance)
        .field("maxDistance", &HapticBasedOnMovementVelocity::maxDistance)
        .field("inputManager", &HapticBasedOnMovementVelocity::inputManager);
}

void HapticBasedOnMovementVelocity::awake() {
    // A hub that is already set wins; the search under the level is the fallback. With neither,
    // onEnable subscribes to nothing.
    if (inputManager) return;
    if (Level* level = TransformExtensionsPR::findLevelParent(&transform()))
        inputManager = TransformUtils::find<Vimbel::InputManager>(&level->transform(), 3);
}

void HapticBasedOnMovementVelocity::onEnable() {
    if (Vimbel::InputManager* hub = inputManager.get())
        moveConnection_ =
            hub->addTouchMovementListener([this](engine::Vector2 delta) { handleTouchMoved(delta); }, this);
}

void HapticBasedOnMovementVelocity::onDisable() {
    Vimbel::InputManager::removeListener(moveConnection_);
}

void HapticBasedOnMovementVelocity::handleTouchMoved(engine::Vector2 moveDelta) {
    // Added before the period check, so movement from events that come too early still counts
    // towards the next hit. A move of 12 units adds 0.12.
    accumulatedDistanceSinceLastHapticHit += kDistancePerMovement * moveDelta.magnitude();
    if (engine::Time::time() - lastHapticHitTimestamp <= hapticHitPeriod) return;
    lastHapticHitTimestamp += hapticHitPeriod;
    if (accumulatedDistanceSinceLastHapticHit > minDistance) {
        // With the default limits, 0.1 gives t = (0.1 - 0.05) / (0.2 - 0.05), about 0.33; anything
        // from 0.2 up gives 1.
        const float accumulated = std::min(accumulatedDistanceSinceLastHapticHit, maxDistance);
        // A range of no width counts as full movement at once.
        const float t =
            maxDistance > minDistance ? (accumulated - minDistance) / (maxDistance - minDistance) : 1.f;
        const float amplitude =
            (hapticIntensity + hapticLinearIntensityRange * t * HapticsConstants::hapticIntensityRangeScale) *
            HapticsConstants::hapticIntensityScale;
        const float frequency =
            (hapticSharpness + t * hapticLinearSharpnessRange * HapticsConstants::hapticSharpnessRangeScale) *
            HapticsConstants::hapticSharpnessScale;
        VibrationManager::playEmphasis(amplitude, frequency);
    }
    // Cleared even when the distance was too short for a hit, so slow movement does not add up
    // across periods.
    accumulatedDistanceSinceLastHapticHit = 0;
}

PP_TYPE_IMPL(HapticBasedOnMovementVelocity)
