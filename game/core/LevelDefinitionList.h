// The ordered levels of one segment of the game: an object template whose children carry one
// LevelDefinition each, in order of play. Building the sequence (on first use) collects the active
// definitions of the list's object and its direct children, drops the levels the feature flags exclude,
// numbers the levels (localLevelIndex from 1; playableLocalLevelIndex, which a transition level shares
// with the playable level after it) and registers the unlockable items the levels carry.
//
// Indexes passed in are 1-based. An index past the end wraps to the start, or gives the last level with
// loadLastLevelInsteadOfLooping; an index of 0 or below gives none (except in a one-level list, where
// every index gives its level).
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/util/Generator.h"

class Level;
class LevelDefinition;
class UnlockableItemModel;

class LevelDefinitionList : public Generator {
    PP_TYPE(LevelDefinitionList, Generator)
  public:
    // The built sequence.
    std::vector<engine::Handle<LevelDefinition>> levelDefinitions;
    // Items registered while building, in level order; emptied only by initialize.
    std::vector<engine::Handle<UnlockableItemModel>> unlockableItems;
    // The last order handed to setLevelOrder; the lookup does not consult it.
    std::vector<int> levelOrder;
    bool lazyInitialized = false;
    bool loadLastLevelInsteadOfLooping = false;

    static void describe(engine::TypeBuilder<LevelDefinitionList>& t) {
        t.field("loadLastLevelInsteadOfLooping", &LevelDefinitionList::loadLastLevelInsteadOfLooping);
    }

    void generate() override {}
    void clearGenerated() override {}

    // Forgets the sequence, the order and the items and builds anew.
    void initialize();
    const std::vector<engine::Handle<LevelDefinition>>& getLevels();
    LevelDefinition* getLevelDefinition(int indexToLoad);
    // The template of that definition, or none.
    Level* getLevel(int indexToLoad);
    // These three read the sequence as built; callers build first (getLevels or a lookup).
    int getLevelCount() const { return static_cast<int>(levelDefinitions.size()); }
    int getTransitionLevelCount() const;
    // (indexToLoad - 1) remainder the count, truncated (negative below 1); indexToLoad - 1 when empty.
    int getLocalLevelIndex(int indexToLoad) const;
    // Deactivates the definition at 1-based `index` and takes it out; nothing outside 1..count.
    void disableLevel(int index);
    // Stores the order and logs the sequence before and after.
    void setLevelOrder(std::vector<int> order);

  private:
    // Does its work when the sequence is empty or lazyInitialized is clear.
    void lazyInitialize();
    void hideObjectionableContent();
    void removeExcludedLevels();
    void registerUnlockableItems();
    void numberPlayableLevels();
};
