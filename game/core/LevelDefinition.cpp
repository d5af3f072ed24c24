/*
 * Loads a level's template from levelPrefabPath, on demand or ahead of time, keeps it pinned, and
 * sets up the instances made from it. getLevelPrefab and preloadLevel share one cache and both end
 * by writing the level index into the template. releaseLevelPrefab empties that cache, so the next
 * request loads again.
 */
#include "game/core/LevelDefinition.h"

#include <exception>
#include <memory>

#include "engine/content/resource_path.h"
#include "engine/content/resource_path_field.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/core/Level.h"
#include "game/core/LevelStructureProvider.h"

void LevelDefinition::describe(engine::TypeBuilder<LevelDefinition>& t) {
    t.field("levelPrefab", &LevelDefinition::levelPrefab)
        .field("levelPrefabPath", &LevelDefinition::levelPrefabPath, engine::resourcePathField())
        .field("isTransitionLevel", &LevelDefinition::isTransitionLevel)
        .field("localLevelIndex", &LevelDefinition::localLevelIndex)
        .field("playableLocalLevelIndex", &LevelDefinition::playableLocalLevelIndex)
        .field("globalLevelIndex", &LevelDefinition::globalLevelIndex)
        .field("loopIndex", &LevelDefinition::loopIndex)
        .field("playableGlobalLevelIndex", &LevelDefinition::playableGlobalLevelIndex)
        .field("familyLevelIndex", &LevelDefinition::familyLevelIndex)
        .field("structureProvider", &LevelDefinition::structureProvider);
}

// A null root, or one without a Level, clears both the template and the pin, so the two always
// change together.
void LevelDefinition::cache(engine::GameObject* root) {
    Level* prefab = root ? root->getComponent<Level>() : nullptr;
    cachedLevelPrefab = prefab;
    // Pinned, so that the template stays loaded until the definition releases it.
    cachePin_ = prefab ? engine::Resources::pin(engine::Resources::pathOf(root)) : nullptr;
}

size_t LevelDefinition::releaseLevelPrefab() {
    Level* prefab = cachedLevelPrefab.get();
    // The path has to be read before the handle is cleared, and the pin dropped before
    // unloadIfUnused, since a pinned template counts as in use.
    const std::string path = prefab ? engine::Resources::pathOf(&prefab->gameObject()) : std::string();
    cachedLevelPrefab = nullptr;
    cachePin_ = nullptr;
    return path.empty() ? 0 : engine::Resources::unloadIfUnused(path);
}

Level* LevelDefinition::getLevelPrefab() {
    if (!cachedLevelPrefab) {
        cachedLevelPrefab = loadLevelFromPath();
        initializeLevelPrefab(cachedLevelPrefab.get());
    }
    return cachedLevelPrefab.get();
}

Level* LevelDefinition::loadLevelFromPath() {
    // A failed load is remembered, so repeated calls return null at once instead of reading the
    // file and logging the error again.
    if (cachedLevelPrefab || levelPrefabPath.empty() || levelPrefabLoadFailed_)
        return cachedLevelPrefab.get();
    // Required: the loader names the file and why it cannot be used (missing, not a file, malformed, a
    // data asset instead of a template).
    engine::GameObject* root =
        engine::Resources::load<engine::GameObject>(levelPrefabPath, engine::LoadMode::Required);
    cache(root);
    if (!cachedLevelPrefab) {
        levelPrefabLoadFailed_ = true;
        // A null root was already reported by the required load; only an object that loaded but
        // has no Level needs its own message.
        if (root) {
            engine::Log::error(engine::contentFileName(levelPrefabPath) +
                                   ": expected a level template (an object with a Level component)",
                               this);
        }
    }
    return cachedLevelPrefab.get();
}

// Writes to the shared template, so instances made from it start with the index: localLevelIndex 4
// gives levelIndex 4. A later change of localLevelIndex does not reach a template that is already
// cached.
void LevelDefinition::initializeLevelPrefab(Level* prefab) {
    if (prefab) prefab->levelIndex = localLevelIndex;
}

void LevelDefinition::registerLevelInstanceCreationListener(LevelListener listener) {
    if (!listener) return;
    levelInstanceCreationListeners.connect(std::move(listener));
}

namespace {

void logAssignmentError(Level* instance, const std::exception& e) {
    engine::Log::error("Error when assigning level definition to level" + instance->gameObject().name(),
                       instance);
    engine::Log::exception(e, instance);
}

}  // namespace

// The customisation runs before setLevelDefinition, so it must not count on the instance knowing
// its definition. Its failure does not stop the steps after it, but those share one guard: if
// setLevelDefinition or a listener throws, the provider is not told.
void LevelDefinition::handleLevelInstanceCreated(Level* instance) {
    if (!instance) return;
    // The customisation is guarded too: a failure must not end the loading task half-way.
    if (levelInstanceCustomizationFunc) {
        try {
            levelInstanceCustomizationFunc(instance);
        } catch (const std::exception& e) {
            logAssignmentError(instance, e);
        }
    }
    try {
        instance->setLevelDefinition(this);
        levelInstanceCreationListeners.invoke(instance);
        if (LevelStructureProvider* provider = structureProvider.get())
            provider->handleLevelInstanceCreated(instance);
    } catch (const std::exception& e) {
        logAssignmentError(instance, e);
    }
}

// Fills the cache over several frames so that a later getLevelPrefab need not block. A failed load
// here does not set levelPrefabLoadFailed_, so getLevelPrefab still makes its own attempt and
// reports the reason.
engine::Task LevelDefinition::preloadLevel() {
    if (cachedLevelPrefab || levelPrefabPath.empty() || levelPrefabLoadFailed_) co_return;
    const engine::Handle<LevelDefinition> self(this);
    const float began = engine::Time::unscaledTime();
    const auto request = engine::Resources::loadAsync<engine::GameObject>(levelPrefabPath);
    while (!request->isDone())
        co_await engine::nextFrame();
    // The definition may have been destroyed while frames passed, so from here on members are
    // reached through the re-checked pointer, not through this.
    LevelDefinition* definition = self.get();
    if (!definition) co_return;
    // A synchronous load may have filled the cache meanwhile; it is the same resource.
    if (!definition->cachedLevelPrefab) {
        definition->cache(request->result());
        definition->initializeLevelPrefab(definition->cachedLevelPrefab.get());
    }
    engine::Log::info("Took " + engine::invariant(engine::Time::unscaledTime() - began) +
                      " to preload level");
}

PP_TYPE_IMPL(LevelDefinition)
