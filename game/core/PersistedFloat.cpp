/*
 * Reads and writes the float through the store, with an optional cache whose empty state is a
 * marker value, not a flag.
 */
#include "game/core/PersistedFloat.h"

#include "engine/math/mathf.h"

void PersistedFloat::initialize() {
    PersistedValue::initialize();
    if (allowCashing) cashedValue = kNotCached;
}

float PersistedFloat::getValue() {
    lazyInitialize();
    // A stored value close to the marker is never taken as cached, so it is read from the store
    // each time.
    if (allowCashing && !engine::mathf::approximately(cashedValue, kNotCached)) return cashedValue;
    const float value = store().getFloat(persistedKey, defaultValue);
    if (allowCashing) cashedValue = value;
    return value;
}

void PersistedFloat::setValue(float b) {
    setValueNoFlush(b);
    flush();
}

void PersistedFloat::setValueNoFlush(float b) {
    lazyInitialize();
    cashedValue = b;
    store().setFloat(persistedKey, b);
}

PP_TYPE_IMPL(PersistedFloat)
