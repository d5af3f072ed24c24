// The level structure as chosen level indexes mapped to positions in one level list; every other index
// gives the list's first level. The definition handed out carries the requested index as its local,
// playable and display numbers. The balance-scale family derives its managers from it.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/LevelStructureManager.h"

class LevelDefinitionList;

class DynamicLevelStructureManager : public LevelStructureManager {
    PP_TYPE(DynamicLevelStructureManager, LevelStructureManager)
  public:
    struct LevelRegistration {
        // 1-based position in `levels`.
        int levelDefinitionIndex = 0;
        // The level index it serves.
        int intendedLevelIndex = 0;
        // Not consulted by the lookup.
        bool isDynamic = false;

        static void describe(engine::StructBuilder<LevelRegistration>& b) {
            b.field("levelDefinitionIndex", &LevelRegistration::levelDefinitionIndex)
                .field("intendedLevelIndex", &LevelRegistration::intendedLevelIndex)
                .field("isDynamic", &LevelRegistration::isDynamic);
        }
    };

    static constexpr int kMaxLevelIndex = 100;

    engine::Handle<LevelDefinitionList> levels;
    std::vector<LevelRegistration> registrations;

    static void describe(engine::TypeBuilder<DynamicLevelStructureManager>& t) {
        t.field("levels", &DynamicLevelStructureManager::levels)
            .field("registrations", &DynamicLevelStructureManager::registrations);
    }

    void initialize() override {}
    int getMaxLevelIndex() override { return kMaxLevelIndex; }
    // The first registration for the index decides the position; none when the list is missing or empty.
    LevelDefinition* getLevel(int index) override;
    LevelDefinition* findLevel(int index) override;
};
