// One level of the sequence: names the level's template by resource path, loads it on demand (at once or in
// the background), keeps it for the rest of the run, and prepares every instance the game manager creates
// from it. The index fields are written by the level list and the structure providers.
//
// A template is an object template whose root carries the Level; it stays loaded (pinned) once cached, so
// every instance is a fresh copy of the same template and each path is loaded at most once per run.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/content/asset_ref.h"
#include "engine/content/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class Level;
class LevelStructureProvider;

class LevelDefinition : public engine::Behaviour {
    PP_TYPE(LevelDefinition, engine::Behaviour)
  public:
    using LevelListener = std::function<void(Level*)>;

    // A direct reference to a template; the loading operations do not use it.
    engine::AssetRef<engine::GameObject> levelPrefab;
    engine::Handle<Level> cachedLevelPrefab;
    std::string levelPrefabPath;
    // A level between regular levels; not counted as playable.
    bool isTransitionLevel = false;
    // Run on every new instance before anything else.
    LevelListener levelInstanceCustomizationFunc;
    engine::Event<Level*> levelInstanceCreationListeners;
    int localLevelIndex = 0;
    int playableLocalLevelIndex = 0;
    int globalLevelIndex = 0;
    int loopIndex = 0;
    // The number shown to the player, counting playable levels across loops.
    int playableGlobalLevelIndex = 0;
    // The level's place in its own family's sequence when it plays in another one (the main road plays the
    // road family's third tutorial as its level 9, say); 0 when the level plays its place in this sequence.
    // Read through Level::getFamilyLevelIndex, which refuses a value outside 0..kMaxFamilyLevelIndex.
    int familyLevelIndex = 0;
    static constexpr int kMaxFamilyLevelIndex = 100000;
    engine::Handle<LevelStructureProvider> structureProvider;

    static void describe(engine::TypeBuilder<LevelDefinition>& t);

    // The cached template, loaded at once when not cached yet; none when the path names no level template.
    virtual Level* getLevelPrefab();
    // Loads levelPrefabPath synchronously when nothing is cached; returns the cache. A path that cannot
    // give a level template is reported once, naming the file and the reason, and not tried again.
    virtual Level* loadLevelFromPath();
    bool levelPrefabLoadFailed() const { return levelPrefabLoadFailed_; }
    // True on the first call only: the game manager reports a level it skips once per run.
    bool markUnloadableReported() { return !std::exchange(unloadableReported_, true); }
    // Customisation, definition assignment, creation listeners and the provider, each failure logged
    // ("Error when assigning level definition to level" + the instance's name); the instance is used anyway.
    virtual void handleLevelInstanceCreated(Level* instance);
    virtual bool shouldLevelBeSkipped() { return false; }
    // Editor-time generation hook.
    virtual void generate() {}

    int getDisplayLevelIndex() const { return playableLocalLevelIndex; }
    int getLoopAwareDisplayLevelIndex() const { return playableGlobalLevelIndex; }
    // A null listener is ignored.
    void registerLevelInstanceCreationListener(LevelListener listener);
    // Loads the template in the background, polled once a frame; ends at once when it is cached. Logs
    // "Took <seconds> to preload level".
    engine::Task preloadLevel();
    // Sets the template's levelIndex to localLevelIndex.
    void initializeLevelPrefab(Level* prefab);
    // Forgets the cached template and frees it, with what only it referred to, unless something else still
    // holds it (another definition's cache of the same template, an AssetRef to it, a loaded resource that
    // refers to it); the next getLevelPrefab loads it again. Returns how many resources were freed.
    size_t releaseLevelPrefab();
    void hideLoadingScreen() {}

  private:
    void cache(engine::GameObject* root);
    engine::ResourcePin cachePin_;
    bool levelPrefabLoadFailed_ = false;
    bool unloadableReported_ = false;
};
