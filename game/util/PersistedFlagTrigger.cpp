/*
 * Reads a stored flag on enabling and invokes the event for its value, then does the same after
 * each change. toggle() and setValue() call store() before announce(), so listeners run when
 * currentValue and the setting already hold the new value.
 */
#include "game/util/PersistedFlagTrigger.h"

#include "engine/settings/settings.h"
#include "game/util/PersistenceUtils.h"

void PersistedFlagTrigger::describe(engine::TypeBuilder<PersistedFlagTrigger>& t) {
    t.field("persistedKey", &PersistedFlagTrigger::persistedKey)
        .field("defaultValue", &PersistedFlagTrigger::defaultValue)
        .field("onTrue", &PersistedFlagTrigger::onTrue)
        .field("onFalse", &PersistedFlagTrigger::onFalse)
        .field("currentValue", &PersistedFlagTrigger::currentValue)
        .field("flipWhenEnabled", &PersistedFlagTrigger::flipWhenEnabled)
        .operation("toggle", &PersistedFlagTrigger::toggle)
        .operation("setValue", &PersistedFlagTrigger::setValue);
}

void PersistedFlagTrigger::onEnable() {
    currentValue = PersistenceUtils::getBool(persistedKey, defaultValue);
    announce();
    // With defaultValue false and nothing stored, onFalse is invoked, true is saved and onTrue
    // follows at once. The next enabling reads true and invokes onTrue alone.
    if (flipWhenEnabled && currentValue == defaultValue) toggle();
}

void PersistedFlagTrigger::toggle() {
    store(!currentValue);
    announce();
}

void PersistedFlagTrigger::setValue(bool b) {
    if (b == currentValue) return;
    store(b);
    announce();
}

void PersistedFlagTrigger::store(bool value) {
    currentValue = value;
    PersistenceUtils::setBool(persistedKey, value);
    engine::Settings::instance().save();
}

void PersistedFlagTrigger::announce() {
    if (currentValue) {
        onTrue.invoke();
    } else {
        onFalse.invoke();
    }
}

PP_TYPE_IMPL(PersistedFlagTrigger)
