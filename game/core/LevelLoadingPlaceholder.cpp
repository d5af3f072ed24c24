/*
 * Registers the placeholder with its level on awake, then answers two of the level's states:
 * Preloading creates the instance and Started passes it through the configs again. Both meet in
 * the `instance` handle, which the first successful creation fills. Started never creates
 * anything, so it does nothing while that handle is empty.
 */
#include "game/core/LevelLoadingPlaceholder.h"

#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_info.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void LevelLoadingPlaceholder::describe(engine::TypeBuilder<LevelLoadingPlaceholder>& t) {
    t.field("instance", &LevelLoadingPlaceholder::instance)
        .field("setLevelParent", &LevelLoadingPlaceholder::setLevelParent)
        .field("overrideInstanceParent", &LevelLoadingPlaceholder::overrideInstanceParent);
}

void LevelLoadingPlaceholder::awake() {
    // The level type is looked up by its registered name; when no such type exists the placeholder
    // registers nowhere.
    const engine::TypeInfo* levelType = engine::TypeRegistry::instance().find(kPlaceholderLevelType);
    if (!levelType) return;
    // Walks up from the object itself and stops at the first match, so a placeholder listens to
    // one level; a Level that is not of the looked-up type is passed over.
    for (engine::Transform* t = &transform(); t; t = t->parent())
        for (Level* level : t->gameObject().getComponents<Level>())
            if (level->type().isA(*levelType)) {
                level->registerLevelLoadingListener(this);
                return;
            }
}

void LevelLoadingPlaceholder::handleLevelLifecycleStateChange(LevelLoadingContext&,
                                                              LevelLifecycleState state) {
    if (state == LevelLifecycleState::Preloading) {
        // Only the object's own flag counts: a placeholder under an inactive parent still creates
        // its instance.
        if (gameObject().activeSelf()) instantiatePlaceholder();
    } else if (state == LevelLifecycleState::Started) {
        if (engine::GameObject* made = instance.get())
            applyConfigs(*made, PlaceholderConfig::StateChange::LevelStarted);
    }
}

void LevelLoadingPlaceholder::applyConfigs(engine::GameObject& made,
                                           PlaceholderConfig::StateChange stateChange) {
    for (PlaceholderConfig* config : gameObject().getComponents<PlaceholderConfig>())
        config->configure(*this, made, stateChange);
}

engine::GameObject* LevelLoadingPlaceholder::instantiatePlaceholder(bool shouldApplyConfigs) {
    // Preloading comes in several passes, so a later call hands back the first instance and does
    // not run the configs again.
    if (engine::GameObject* made = instance.get()) return made;
    engine::GameObject* prefab = getPrefab();
    if (!prefab) {
        const std::string message = "Prefab not found for placeholder " + gameObject().name();
        engine::Log::error(message, this);
        engine::Log::exception(std::runtime_error(message), this);
        return nullptr;
    }
    // The parent is settled from weakest to strongest: the placeholder, then the level if wanted
    // and found, then overrideInstanceParent.
    engine::Transform* parent = &transform();
    if (setLevelParent)
        if (Level* level = TransformExtensionsPR::findLevelParent(&transform())) parent = &level->transform();
    if (engine::Transform* chosen = overrideInstanceParent.get()) parent = chosen;
    engine::GameObject* made =
        engine::instantiate(*prefab, transform().position(), transform().rotation(), parent);
    if (!made) return nullptr;
    // Stored before the configs run, so a config that asks the placeholder for its instance gets
    // this one instead of starting a second.
    instance = made;
    // Only the x scale is taken, for all axes: a placeholder scaled (2, 3, 1) turns an instance of
    // local scale (1, 1, 1) into (2, 2, 2). This depends on setLevelParent alone, even when
    // overrideInstanceParent chose the parent.
    if (setLevelParent)
        made->transform().setLocalScale(made->transform().localScale() * transform().localScale().x);
    if (shouldApplyConfigs) applyConfigs(*made, PlaceholderConfig::StateChange::PlaceholderInstanceCreated);
    return made;
}

engine::Bounds LevelLoadingPlaceholder::getPlaceholdersBounds(bool local) {
    return engine::Bounds::fromCenterSize(local ? engine::Vector3{} : transform().position(),
                                          getPlaceholderSize());
}

std::string LevelLoadingPlaceholder::generateGameObjectName() {
    std::string name = type().name();
    const std::string slug = getNameSlug();
    if (!slug.empty()) name += "-" + slug;
    return name;
}

PP_TYPE_IMPL(LevelLoadingPlaceholder)
