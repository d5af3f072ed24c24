/*
 * Runs an effect's one-time start actions and picks random hit types for callers; the actions are
 * independent, so a missing sound component or unsupported haptics skips only that one.
 */
#include "game/services/CommonEffect.h"

#include <array>

#include "engine/scene/game_object.h"
#include "game/services/PlaySoundModel.h"
#include "game/services/VibrationManager.h"
#include "game/util/CollectionUtils.h"
#include "game/util/ParticleSystemAutoDestroy.h"

CommonEffectType CommonEffect::getRandomHitEffect() {
    static std::array<CommonEffectType, 10> hits = {
        CommonEffectType::Bang,  CommonEffectType::Blam,  CommonEffectType::Boom, CommonEffectType::Crack,
        CommonEffectType::Hit,   CommonEffectType::KaPow, CommonEffectType::Poof, CommonEffectType::Pow,
        CommonEffectType::Smack, CommonEffectType::Zap};
    return CollectionUtils::random(hits);
}

void CommonEffect::start() {
    if (playSfx)
        if (auto* sound = getComponent<PlaySoundModel>()) sound->playSound();
    if (vibration != -1 && VibrationManager::isHapticsSupported()) VibrationManager::playPreset(vibration);
    // An effect that already carries the component keeps its own delay; only one added here gets
    // 1.5.
    if (!getComponent<ParticleSystemAutoDestroy>())
        gameObject().addComponent<ParticleSystemAutoDestroy>()->delay = 1.5f;
}

PP_TYPE_IMPL(CommonEffect)
