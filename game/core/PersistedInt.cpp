/*
 * Reads and writes the integer through the store, with an optional cache; increment and decrement
 * go through add, so they flush as well.
 */
#include "game/core/PersistedInt.h"

#include "game/util/StoredCounters.h"

void PersistedInt::initialize() {
    PersistedValue::initialize();
    if (allowCashing) cashedValue = -1;
}

int32_t PersistedInt::getValue() {
    lazyInitialize();
    if (allowCashing && cashedValue != -1) return cashedValue;
    const int32_t value = store().getInt(persistedKey, defaultValue);
    if (allowCashing) cashedValue = value;
    return value;
}

void PersistedInt::setValue(int32_t b) {
    setValueNoFlush(b);
    flush();
}

void PersistedInt::setValueNoFlush(int32_t b) {
    lazyInitialize();
    cashedValue = b;
    store().setInt(persistedKey, b);
}

void PersistedInt::add(int32_t count) {
    // At 2147483647, adding 1 leaves the value as it is.
    setValue(StoredCounters::saturatingAdd(getValue(), count));
}

void PersistedInt::alignPersistedStateWithCachedValue() {
    // After setCachedValueOnly(7) this stores 7. It looks at the cache alone, so it also works
    // with allowCashing off.
    if (cashedValue != -1) setValue(cashedValue);
}

PP_TYPE_IMPL(PersistedInt)
