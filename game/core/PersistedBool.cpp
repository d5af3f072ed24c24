/*
 * Reads and writes the boolean through PersistenceUtils, with an optional cache in front. setValue
 * is the unflushed write followed by a flush.
 */
#include "game/core/PersistedBool.h"

#include "game/util/PersistenceUtils.h"

void PersistedBool::initialize() {
    PersistedValue::initialize();
    if (allowCashing) didLoadCachedValue = false;
}

bool PersistedBool::getValue() {
    lazyInitialize();
    if (allowCashing && didLoadCachedValue) return cashedValue;
    const bool value = PersistenceUtils::getBool(persistedKey, defaultValue);
    if (allowCashing) {
        cashedValue = value;
        didLoadCachedValue = true;
    }
    return value;
}

void PersistedBool::setValue(bool b) {
    setValueNoFlush(b);
    flush();
}

void PersistedBool::setValueNoFlush(bool b) {
    // Comes before the cache is filled, since initialize clears didLoadCachedValue when caching is
    // on.
    lazyInitialize();
    cashedValue = b;
    didLoadCachedValue = true;
    PersistenceUtils::setBool(persistedKey, b);
}

PP_TYPE_IMPL(PersistedBool)
