/*
 * Carries out developer jumps between levels on behalf of the game manager. The next and previous
 * steps work out an index and start the manager's debugLoadLevel as a task on the manager, while
 * loadLevel does the unloading and loading across frames. The console makers return null when the
 * build, PrefabRefs or the template rules a console out.
 */
#include "game/core/DeveloperLevelNavigation.h"

#include "engine/app/application.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/DebugConsole.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStructureManager.h"
#include "game/core/PrefabRefs.h"
#include "game/util/TransformUtils.h"

engine::Task DeveloperLevelNavigation::loadLevel(engine::Handle<GameManager> game, int index) {
    GameManager* manager = game.get();
    if (!manager) co_return;
    manager->destroyCurrentUi();
    manager->unloadLevel();
    co_await engine::nextFrame();
    // The handle is read again because the manager may have been destroyed while the task was
    // waiting.
    manager = game.get();
    if (!manager) co_return;
    co_await manager->doLoadLevel(nullptr, index, false);
    LevelStructureManager::storeDeveloperLevelIndex(index);
}

void DeveloperLevelNavigation::loadNextLevel() {
    Level* loaded = owner_.level.get();
    if (loaded && loaded->willInterceptDestroy) {
        loaded->willInterceptDestroy();
        return;
    }
    const int stored = owner_.getLevelIndex();
    int next = stored + 1;
    // With stored and attained both 4, the index is incremented and read back as the level to
    // load. With stored 2 and attained 4, level 3 is loaded without calling incrementLevelIndex.
    if (stored == owner_.getAttainedLevelIndex()) {
        owner_.incrementLevelIndex();
        next = owner_.getLevelIndex();
    }
    owner_.startTask(owner_.debugLoadLevel(next));
}

void DeveloperLevelNavigation::loadPrevLevel() {
    const int stored = owner_.getLevelIndex();
    owner_.startTask(owner_.debugLoadLevel(stored >= 2 ? stored - 1 : stored));
}

engine::GameObject* DeveloperLevelNavigation::showProductionDebugConsole() {
    if (!engine::Application::isDeveloperBuild()) return nullptr;
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->productionConsole.get() : nullptr;
    return prefab ? engine::instantiate(*prefab) : nullptr;
}

DebugConsole* DeveloperLevelNavigation::createDebugConsole() {
    if (!engine::Application::isDeveloperBuild() || DebugConsole::Instance()) return nullptr;
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->debugConsolePrefab.get() : nullptr;
    engine::GameObject* instance = prefab ? engine::instantiate(*prefab) : nullptr;
    DebugConsole* console =
        instance ? TransformUtils::find<DebugConsole>(&instance->transform(), 5, true) : nullptr;
    if (!console) return nullptr;
    // The listener captures the manager itself, so it does not depend on this navigation object.
    GameManager* owner = &owner_;
    console->events.connect([owner](DebugConsoleEvent& event) { owner->handleDebugConsoleEvent(event); },
                            owner);
    return console;
}
