// The game manager's developer navigation: loads a level by index without a transition and without
// skipping, steps to the next or previous level, and opens the feature-flag console. Owned by the game
// manager, whose debugLoadLevel, loadNextLevel, loadPrevLevel, showProductionDebugConsole and
// createDebugConsole come here.
#pragma once

#include "engine/scene/handle.h"
#include "engine/task/task.h"

class DebugConsole;
class GameManager;
namespace engine {
class GameObject;
}

class DeveloperLevelNavigation {
  public:
    explicit DeveloperLevelNavigation(GameManager& owner) : owner_(owner) {}
    DeveloperLevelNavigation(const DeveloperLevelNavigation&) = delete;
    DeveloperLevelNavigation& operator=(const DeveloperLevelNavigation&) = delete;

    // Drops the screen at once and the level, waits a frame and loads the level at `index` for `game`;
    // afterwards the level structure records `index` as the developer load's (the progress stays).
    static engine::Task loadLevel(engine::Handle<GameManager> game, int index);
    // Moves the stored index on and loads that level (a level's destroy hook takes over instead when it
    // has one).
    void loadNextLevel();
    // Loads the level before the stored index (level 1 stays level 1); the stored index is not moved.
    void loadPrevLevel();
    // In a developer build, the feature-flag console made from PrefabRefs' productionConsole template.
    static engine::GameObject* showProductionDebugConsole();
    // In a developer build and while no keyboard console exists, one made from PrefabRefs'
    // debugConsolePrefab, its commands going to the owner's handleDebugConsoleEvent.
    DebugConsole* createDebugConsole();

  private:
    GameManager& owner_;
};
