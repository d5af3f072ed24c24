// One step of a level told as a chain of cut scenes. A step is a scene object holding the step's content
// and a link `next` to the step after it; exactly one step of a chain is shown at a time. Advancing hides
// this step's object and then shows next's, and showing an object is what starts a step (its components
// come alive). A step hidden already cannot be advanced again; a step without next ends the chain. Chains
// that loop are not detected.
//
// Hooks: when the object is created the step finds its level (the nearest chain level on or above it,
// see setChainLevelType; a level set in content is kept); when it starts it registers with that level's
// life cycle (nowhere without one), so a step first shown after loading runs the states already passed at
// once. activationListeners fire each time the object is shown and each time it is hidden; listeners read
// the object's own active flag to tell which.
#pragma once

#include <string>

#include "engine/content/persistent_event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/util/GameObjectNameGenerator.h"

class Level;

class CutScene : public LevelStartAwareBehavior, public GameObjectNameGenerator {
    PP_TYPE(CutScene, LevelStartAwareBehavior)
  public:
    engine::Handle<Level> level;
    engine::Handle<CutScene> next;
    // Editor bookkeeping; nothing reads it.
    int cutSceneIndex = 0;
    engine::PersistentEvent<> activationListeners;

    static void describe(engine::TypeBuilder<CutScene>& t);

    // The level type whose instances hold cut-scene chains (the character-puzzle level), set at start-up by
    // the module that defines it. Without one no step finds a level.
    static void setChainLevelType(const engine::TypeInfo* type) { chainLevelType_ = type; }
    static const engine::TypeInfo* chainLevelType() { return chainLevelType_; }

    std::string generateGameObjectName() override { return generateDefaultGameObjectName(*this); }
    void initialize() override {}

    // Advances after `delay` seconds of scaled time: at once, inside the call, for a delay of 0; otherwise
    // in a later frame, by a task that hiding this step ends.
    virtual void advanceCutScene(float delay);
    virtual void forceAdvanceCutScene();
    // Hides this step (when it is shown) and shows next.
    virtual void advanceCutScene();
    virtual void advanceCutSceneByProgressProvider();
    virtual void advanceCutSceneByContinueButton();
    virtual void handleRootCutSceneEnabled() {}

    // `level`, looked up when it is none.
    Level* resolveLevel();

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Registers with `level` rather than with the nearest level of any kind.
    void registerWithLevel() override;

  private:
    engine::Task doAdvanceCutScene(float delay);

    static inline const engine::TypeInfo* chainLevelType_ = nullptr;
};
