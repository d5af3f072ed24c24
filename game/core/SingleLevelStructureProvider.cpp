/*
 * Creates the segment's LevelDefinition on demand and remembers it in a handle. Whether the level
 * is a transition is read from the template instead, so that question creates no instance.
 */
#include "game/core/SingleLevelStructureProvider.h"

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "game/core/LevelDefinition.h"

LevelDefinition* SingleLevelStructureProvider::getLevelDefinition(int, int) {
    // Index and loop count are ignored. A new instance is made only when the handle no longer
    // yields one.
    if (LevelDefinition* instance = levelDefinitionInstance.get()) return instance;
    engine::GameObject* prefab = levelDefinition.get();
    const LevelDefinition* definition = prefab ? prefab->getComponent<LevelDefinition>() : nullptr;
    LevelDefinition* instance = definition ? engine::instantiate(*definition, &transform()) : nullptr;
    // Covers a missing template, a template without the component and a failed instantiation.
    // Nothing is remembered, so a later call tries again and logs again.
    if (!instance) {
        engine::Log::error(
            name() + ": levelDefinition \"" + levelDefinition.path() + "\" holds no LevelDefinition", this);
        return nullptr;
    }
    // The back reference and numbers are set before the instance is stored and returned, so
    // callers of this method get a numbered definition from the first call on.
    instance->structureProvider = this;
    instance->localLevelIndex = 1;
    instance->playableLocalLevelIndex = 1;
    levelDefinitionInstance = instance;
    return instance;
}

int SingleLevelStructureProvider::getTransitionLevelCount() {
    engine::GameObject* prefab = levelDefinition.get();
    const LevelDefinition* definition = prefab ? prefab->getComponent<LevelDefinition>() : nullptr;
    return definition && definition->isTransitionLevel ? 1 : 0;
}

PP_TYPE_IMPL(SingleLevelStructureProvider)
