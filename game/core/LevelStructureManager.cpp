/*
 * Forwards reads and changes of the level index to the PersistedInt asset and tracks whether the
 * last step went back. Without an asset, reads give 1 and changes store nothing.
 */
#include "game/core/LevelStructureManager.h"

#include "engine/settings/settings.h"

int LevelStructureManager::getLevelIndex() {
    PersistedInt* stored = levelIndex.get();
    return stored ? stored->getValue() : 1;
}

void LevelStructureManager::setLevelIndex(int index) {
    if (PersistedInt* stored = levelIndex.get()) stored->setValue(index);
}

bool LevelStructureManager::incrementLevelIndex() {
    if (PersistedInt* stored = levelIndex.get()) stored->increment();
    // The flag follows the call, not the stored value, so it changes even without an asset.
    wasLevelIndexDecrementedSinceLastIncrement = false;
    return true;
}

void LevelStructureManager::decrementLevelIndex() {
    if (PersistedInt* stored = levelIndex.get()) stored->decrement();
    wasLevelIndexDecrementedSinceLastIncrement = true;
}

void LevelStructureManager::storeDeveloperLevelIndex(int index) {
    // Writes straight to the settings store, bypassing the asset, so getLevelIndex is unaffected.
    engine::Settings& store = engine::Settings::instance();
    store.setInt(kDeveloperLevelIndexKey, index);
    store.save();
}

PP_TYPE_IMPL(LevelStructureManager)
