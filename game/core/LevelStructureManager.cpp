#include "game/core/LevelStructureManager.h"

int LevelStructureManager::getLevelIndex() {
    PersistedInt* stored = levelIndex.get();
    return stored ? stored->getValue() : 1;
}

void LevelStructureManager::setLevelIndex(int index) {
    if (PersistedInt* stored = levelIndex.get()) stored->setValue(index);
}

bool LevelStructureManager::incrementLevelIndex() {
    if (PersistedInt* stored = levelIndex.get()) stored->increment();
    wasLevelIndexDecrementedSinceLastIncrement = false;
    return true;
}

void LevelStructureManager::decrementLevelIndex() {
    if (PersistedInt* stored = levelIndex.get()) stored->decrement();
    wasLevelIndexDecrementedSinceLastIncrement = true;
}

PP_TYPE_IMPL(LevelStructureManager)
