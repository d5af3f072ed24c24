// Where screens outside a level family find the definition of that family's menu level: the family's
// template registry registers it when it wakes (the road-sorting RoadSortPrefRefs), and the settings
// panel's menu button loads it.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelDefinition.h"

class FamilyMenuLevel {
  public:
    static void registerDefinition(engine::Handle<LevelDefinition> definition) {
        definition_ = std::move(definition);
    }
    // The registered definition, or null when none is (or it was destroyed).
    static LevelDefinition* definition() { return definition_.get(); }

  private:
    static inline engine::Handle<LevelDefinition> definition_;
};
