#include "game/core/PersistedInt.h"

#include <algorithm>
#include <limits>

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
    const int64_t sum = int64_t(getValue()) + count;
    setValue(int32_t(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void PersistedInt::alignPersistedStateWithCachedValue() {
    if (cashedValue != -1) setValue(cashedValue);
}
