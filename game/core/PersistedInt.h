// An integer persisted value, stored as a 32-bit integer. With allowCashing, reads are served from
// cashedValue once loaded; -1 means nothing is cached (so a stored -1 is always read from the store).
#pragma once

#include <cstdint>

#include "game/core/PersistedValue.h"

class PersistedInt : public PersistedValue<int32_t> {
    PP_TYPE(PersistedInt, PersistedValue<int32_t>)
  public:
    bool allowCashing = false;
    int32_t cashedValue = -1;

    void initialize() override;
    int32_t getValue() override;
    // Stores and saves; also sets the cache, whether or not caching is on.
    void setValue(int32_t b) override;
    void setValueNoFlush(int32_t b);
    // Changes what cached reads answer; the store is untouched.
    void setCachedValueOnly(int32_t b) { cashedValue = b; }
    // Stores the cached value, when there is one.
    void alignPersistedStateWithCachedValue();
    // These stop at the int32 limits instead of wrapping round: a stored value may be anything.
    void increment() { add(1); }
    void decrement() { add(-1); }
    void add(int32_t count);

    static void describe(engine::TypeBuilder<PersistedInt>& t) {
        t.field("allowCashing", &PersistedInt::allowCashing);
    }
};
