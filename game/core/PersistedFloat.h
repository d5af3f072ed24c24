// A float persisted value, stored as a single-precision float. With allowCashing, reads are served from
// cashedValue once loaded; a value approximately -1000 means nothing is cached.
#pragma once

#include "game/core/PersistedValue.h"

class PersistedFloat : public PersistedValue<float> {
    PP_TYPE(PersistedFloat, PersistedValue<float>)
  public:
    static constexpr float kNotCached = -1000.0f;

    bool allowCashing = false;
    float cashedValue = kNotCached;

    void initialize() override;
    float getValue() override;
    void setValue(float b) override;
    void setValueNoFlush(float b);
    void setCachedValueOnly(float b) { cashedValue = b; }
    void increment(float amount) { setValue(getValue() + amount); }
    void add(float amount) { setValue(getValue() + amount); }
    void decrement(float amount) { setValue(getValue() - amount); }

    static void describe(engine::TypeBuilder<PersistedFloat>& t) {
        t.field("allowCashing", &PersistedFloat::allowCashing);
    }
};
