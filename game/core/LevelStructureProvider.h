// One segment of a list-based level structure (a level list, a single level, bonus levels), handing out
// the definitions of its levels by a 1-based local index. Providers build their content on first use and
// keep it for the whole run.
#pragma once

#include "engine/scene/component.h"

class Level;
class LevelDefinition;

class LevelStructureProvider : public engine::Behaviour {
    PP_TYPE(LevelStructureProvider, engine::Behaviour)
  public:
    // When false, no analytics are sent while a level of this provider is loaded.
    bool sendAnalytics = true;

    static void describe(engine::TypeBuilder<LevelStructureProvider>& t) {
        t.field("sendAnalytics", &LevelStructureProvider::sendAnalytics);
    }

    virtual int getLevelCount() = 0;
    // The definition at the local index, or none; loopedCount is the number of passes over the structure.
    virtual LevelDefinition* getLevelDefinition(int index, int loopedCount) = 0;
    // Told after a level instance was made from one of the provider's definitions.
    virtual void handleLevelInstanceCreated(Level*) {}
    virtual int getTransitionLevelCount() = 0;
    virtual bool shouldSkipLevel(int, int) { return false; }
    virtual int getPlayableLevelCount() = 0;
    // The playable number of the level at a local index, counted from 1 within the provider.
    virtual int getLocalPlayableLevelIndex(int localIndex) = 0;
    virtual bool disableLevel(int index, int loopCount) = 0;
};
