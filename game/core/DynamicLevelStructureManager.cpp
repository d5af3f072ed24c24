#include "game/core/DynamicLevelStructureManager.h"

#include <algorithm>

#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"

LevelDefinition* DynamicLevelStructureManager::getLevel(int index) {
    LevelDefinitionList* list = levels.get();
    if (!list) return nullptr;
    const auto registration =
        std::find_if(registrations.begin(), registrations.end(),
                     [index](const LevelRegistration& r) { return r.intendedLevelIndex == index; });
    LevelDefinition* definition = list->getLevelDefinition(
        registration != registrations.end() ? registration->levelDefinitionIndex : 1);
    if (!definition) return nullptr;
    definition->localLevelIndex = index;
    definition->playableLocalLevelIndex = index;
    definition->playableGlobalLevelIndex = index;
    return definition;
}

PP_TYPE_IMPL(DynamicLevelStructureManager)
