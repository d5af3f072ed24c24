/*
 * Looks a level up in two steps: findLevel turns the index into a list position, and getLevel then
 * writes the requested index into the definition it got.
 */
#include "game/core/DynamicLevelStructureManager.h"

#include <algorithm>

#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"

LevelDefinition* DynamicLevelStructureManager::findLevel(int index) {
    LevelDefinitionList* list = levels.get();
    if (!list) return nullptr;
    // A linear search where the first match wins: with a registration of position 5 for index 3,
    // index 3 asks the list for 5, while an unregistered index asks for 1.
    const auto registration =
        std::find_if(registrations.begin(), registrations.end(),
                     [index](const LevelRegistration& r) { return r.intendedLevelIndex == index; });
    return list->getLevelDefinition(registration != registrations.end() ? registration->levelDefinitionIndex
                                                                        : 1);
}

LevelDefinition* DynamicLevelStructureManager::getLevel(int index) {
    LevelDefinition* definition = findLevel(index);
    if (!definition) return nullptr;
    // Written here and not in findLevel, so a plain lookup leaves the definition's numbers as they
    // were.
    definition->localLevelIndex = index;
    definition->playableLocalLevelIndex = index;
    definition->playableGlobalLevelIndex = index;
    return definition;
}

PP_TYPE_IMPL(DynamicLevelStructureManager)
