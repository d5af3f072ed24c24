// Maps the player's persisted 1-based level index to a level definition. The game manager initialises it
// once at start, reads the index, asks for the definition of an index and moves the index on after a
// completed level (or back for a replay); the index is written to the stored settings at each change.
// Subclasses give initialize, getMaxLevelIndex and getLevel.
//
// The structure is the one writer of the stored level index: the progress lives in the levelIndex asset
// (under "PersistedValue:" + its key), and the index of the last developer load is kept apart under
// kDeveloperLevelIndexKey, which nothing reads as progress. Both key texts are a stored format.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "game/core/PersistedInt.h"

class LevelDefinition;

class LevelStructureManager : public engine::Behaviour {
    PP_TYPE(LevelStructureManager, engine::Behaviour)
  public:
    // Set by decrementLevelIndex, cleared by incrementLevelIndex: the loaded level is a replay, and the
    // game manager sends no analytics for it.
    bool wasLevelIndexDecrementedSinceLastIncrement = false;
    // The asset that stores the index; its key and default are set in content.
    engine::AssetRef<PersistedInt> levelIndex;

    // Where a developer load records the index it loaded: the bare key, without the asset's prefix.
    static constexpr const char* kDeveloperLevelIndexKey = "LevelIndex";

    static void describe(engine::TypeBuilder<LevelStructureManager>& t) {
        t.field("wasLevelIndexDecrementedSinceLastIncrement",
                &LevelStructureManager::wasLevelIndexDecrementedSinceLastIncrement)
            .field("levelIndex", &LevelStructureManager::levelIndex);
    }

    virtual void initialize() = 0;
    // The balance-scale managers configure the loaded level here.
    virtual void startLevel() {}
    // The stored level index (the asset's value; 1 without an asset).
    virtual int getLevelIndex();
    virtual int getMaxLevelIndex() = 0;
    // The definition for a 1-based index, or none.
    virtual LevelDefinition* getLevel(int index) = 0;
    // The definition for a 1-based index when the game only looks ahead (which template a level uses,
    // whether an index exists), without readying it to play. A structure that writes the asked index
    // into a definition shared by several indices overrides this to leave the indices alone.
    virtual LevelDefinition* findLevel(int index) { return getLevel(index); }

    // Stores `index` as the level index: the game manager moves it on past levels that cannot be loaded
    // (never back).
    virtual void setLevelIndex(int index);
    // Moves the stored index on; always answers true.
    bool incrementLevelIndex();
    void decrementLevelIndex();
    // Called when a level demands to be skipped; does nothing here.
    void handleFailedLevelLoad() {}
    // Records `index` under kDeveloperLevelIndexKey and requests a save through the store's writer; the
    // player's progress (the asset's value) is not touched.
    static void storeDeveloperLevelIndex(int index);
};
