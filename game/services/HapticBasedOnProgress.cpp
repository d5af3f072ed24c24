/*
 * Tracks a snapshot of the remaining progress on each update, after onEnable has looked up the
 * provider and checked that haptics are wanted. The snapshot falls at once when the remaining part
 * shrinks, but climbs in limited steps when it grows.
 */
#include "game/services/HapticBasedOnProgress.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/FeatureFlags.h"
#include "game/services/HapticStorage.h"
#include "game/services/HapticsConstants.h"
#include "game/services/VibrationManager.h"

void HapticBasedOnProgress::onEnable() {
    source = getComponent<ProgressProvider>();
    FeatureFlags* flags = FeatureFlags::Instance();
    // A missing FeatureFlags instance counts as the flag being off.
    if (VibrationManager::isLowEndDevice() || HapticStorage::Instance().getIndex() <= 0 || !flags ||
        !flags->continuousVibration.enabled())
        setEnabled(false);
}

void HapticBasedOnProgress::update() {
    ProgressProvider* provider = source.get();
    if (!provider) return;
    const float remaining = 1 - std::clamp(provider->getProgress(), 0.f, 1.f);
    const float difference = remaining - hapticLastProgressHitSnapshot;
    const float backlog = HapticsConstants::hapticMaxProgressBacklog;
    const float changeDelta = HapticsConstants::hapticProgressChangeDelta;
    // Caps the lag: with a backlog of 0.2, snapshot 0.1 and remaining 0.5, the snapshot jumps to
    // 0.3. `difference` is not recomputed, so the step below can still follow in the same frame.
    if (backlog > 0 && difference > backlog) hapticLastProgressHitSnapshot = remaining - backlog;
    // The step scales with frame time up to one changeDelta: half of it at 120 frames per second,
    // all of it at 60 or fewer. Positive gaps no larger than changeDelta are left as they are.
    if (changeDelta > 0 && difference > 0 && difference > changeDelta)
        hapticLastProgressHitSnapshot += std::min(engine::Time::deltaTime() * 60, 1.f) * changeDelta;
    else if (difference < 0)
        hapticLastProgressHitSnapshot = remaining;
}

void PredefinedHapticBasedOnProgress::describe(engine::TypeBuilder<PredefinedHapticBasedOnProgress>& t) {
    t.field("type", &PredefinedHapticBasedOnProgress::hapticType);
}

void PredefinedHapticBasedOnProgress::start() {
    if (!getComponent<HapticBasedOnProgress>()) gameObject().addComponent<HapticBasedOnProgress>();
}

PP_TYPE_IMPL(HapticBasedOnProgress)
PP_TYPE_IMPL(PredefinedHapticBasedOnProgress)
