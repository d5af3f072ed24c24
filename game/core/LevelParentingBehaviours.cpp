/*
 * Both components search upwards from their own transform for a level and reparent when enabled.
 * They differ when none is found: one falls back to the game manager, the other reports an error.
 */
#include "game/core/LevelParentingBehaviours.h"

#include "engine/log/log.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void SetLevelParent::describe(engine::TypeBuilder<SetLevelParent>& t) {
    t.field("child", &SetLevelParent::child).operation("setLevelParent", &SetLevelParent::setLevelParent);
}

void SetLevelParent::setLevelParent() {
    // The default is kept in the field, so later calls move the same object.
    if (!child) child = &transform();
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    // Tried only when no level lies above; the manager may itself be absent or have no level.
    if (!level)
        if (GameManager* manager = GameManager::Instance()) level = manager->level.get();
    if (!level) return;
    child->setParent(&level->transform(), true);
}

void SetSceneParent::onEnable() {
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    if (!level) {
        engine::Log::error("SetSceneParent on " + gameObject().name() + " has no Level above it", this);
        return;
    }
    transform().setParent(level->transform().parent(), true);
}

PP_TYPE_IMPL(SetLevelParent)
PP_TYPE_IMPL(SetSceneParent)
