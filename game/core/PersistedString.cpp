/*
 * Passes reads and writes straight to the store without a cache, flushing after each write.
 */
#include "game/core/PersistedString.h"

std::string PersistedString::getValue() {
    lazyInitialize();
    return store().getString(persistedKey, defaultValue);
}

void PersistedString::setValue(std::string b) {
    lazyInitialize();
    store().setString(persistedKey, b);
    flush();
}

PP_TYPE_IMPL(PersistedString)
