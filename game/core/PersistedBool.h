// A boolean persisted value, stored as the integer 1 or 0; only a stored 1 reads as true. With
// allowCashing, reads are served from cashedValue once didLoadCachedValue is set.
#pragma once

#include "game/core/PersistedValue.h"

class PersistedBool : public PersistedValue<bool> {
    PP_TYPE(PersistedBool, PersistedValue<bool>)
  public:
    bool allowCashing = false;
    bool didLoadCachedValue = false;
    bool cashedValue = false;

    void initialize() override;
    bool getValue() override;
    void setValue(bool b) override;
    void setValueNoFlush(bool b);

    static void describe(engine::TypeBuilder<PersistedBool>& t) {
        t.field("allowCashing", &PersistedBool::allowCashing);
    }
};
