/*
 * Spawns the effect chosen by celebration type under this object, and does nothing when that type
 * has no prefab.
 */
#include "game/core/LevelCompletionCelebration.h"

#include "engine/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

void LevelCompletionCelebration::describe(engine::TypeBuilder<LevelCompletionCelebration>& t) {
    t.field("normalEffectPrefab", &LevelCompletionCelebration::normalEffectPrefab)
        .field("loveEffectPrefab", &LevelCompletionCelebration::loveEffectPrefab)
        .operation("celebrate", &LevelCompletionCelebration::celebrate);
}

void LevelCompletionCelebration::celebrate(CelebrationType type) {
    if (type == CelebrationType::None) return;
    // Any type that is neither None nor Love falls to the normal effect.
    engine::GameObject* prefab =
        type == CelebrationType::Love ? loveEffectPrefab.get() : normalEffectPrefab.get();
    if (!prefab) return;
    engine::GameObject* instance = engine::instantiate(*prefab, &transform());
    if (!instance) return;
    // Drops the position and rotation stored in the prefab, so the effect sits exactly on this
    // object; its scale is kept.
    instance->transform().setLocalPosition({0, 0, 0});
    instance->transform().setLocalRotation(engine::Quaternion::identity());
}

PP_TYPE_IMPL(LevelCompletionCelebration)
