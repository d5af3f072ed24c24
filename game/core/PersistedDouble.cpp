/*
 * Passes reads and writes through the float store without a cache, flushing after each write.
 */
#include "game/core/PersistedDouble.h"

double PersistedDouble::getValue() {
    lazyInitialize();
    return double(store().getFloat(persistedKey, float(defaultValue)));
}

void PersistedDouble::setValue(double b) {
    lazyInitialize();
    // Large whole numbers lose precision too: 16777217 reads back as 16777216.
    store().setFloat(persistedKey, float(b));
    flush();
}

PP_TYPE_IMPL(PersistedDouble)
