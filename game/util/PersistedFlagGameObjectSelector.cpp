/*
 * Loads a stored flag in a task started by onEnable() and activates the object for its value.
 * toggle(), setValue() and the flip in doSelect() write through store(), which updates
 * currentValue, writes the setting and saves, while announce() only activates. currentValue
 * matches the setting once the task has read it, so changes should follow that read.
 */
#include "game/util/PersistedFlagGameObjectSelector.h"

#include "engine/settings/settings.h"
#include "game/util/PersistenceUtils.h"

void PersistedFlagGameObjectSelector::describe(engine::TypeBuilder<PersistedFlagGameObjectSelector>& t) {
    t.field("persistedKey", &PersistedFlagGameObjectSelector::persistedKey)
        .field("defaultValue", &PersistedFlagGameObjectSelector::defaultValue)
        .field("onTrue", &PersistedFlagGameObjectSelector::onTrue)
        .field("onFalse", &PersistedFlagGameObjectSelector::onFalse)
        .field("flipWhenEnabled", &PersistedFlagGameObjectSelector::flipWhenEnabled)
        .field("waitForEndOfFrame", &PersistedFlagGameObjectSelector::waitForEndOfFrame)
        .field("currentValue", &PersistedFlagGameObjectSelector::currentValue)
        .operation("toggle", &PersistedFlagGameObjectSelector::toggle)
        .operation("setValue", &PersistedFlagGameObjectSelector::setValue);
}

void PersistedFlagGameObjectSelector::onEnable() {
    startTask(doSelect());
}

engine::Task PersistedFlagGameObjectSelector::doSelect() {
    if (waitForEndOfFrame) co_await engine::endOfFrame();
    currentValue = PersistenceUtils::getBool(persistedKey, defaultValue);
    announce();
    // Follows announce(), so the object shown is the one for the value just read. With
    // defaultValue false and nothing stored, onFalse is activated and true is saved; the next
    // enabling reads true and flips nothing.
    if (flipWhenEnabled && currentValue == defaultValue) store(!currentValue);
}

void PersistedFlagGameObjectSelector::toggle(bool shouldTriggerNotification) {
    store(!currentValue);
    if (shouldTriggerNotification) announce();
}

void PersistedFlagGameObjectSelector::setValue(bool b) {
    // An equal value is neither saved nor shown again.
    if (b == currentValue) return;
    store(b);
    announce();
}

void PersistedFlagGameObjectSelector::store(bool value) {
    currentValue = value;
    PersistenceUtils::setBool(persistedKey, value);
    engine::Settings::instance().save();
}

void PersistedFlagGameObjectSelector::announce() {
    if (engine::GameObject* shown = (currentValue ? onTrue : onFalse).get()) shown->setActive(true);
}

PP_TYPE_IMPL(PersistedFlagGameObjectSelector)
