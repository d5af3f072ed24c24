// A double persisted value kept, as stored data has it, as a single-precision float: the value is
// narrowed on write (and the default before the read), so 0.1 reads back as the float nearest 0.1.
#pragma once

#include "game/core/PersistedValue.h"

class PersistedDouble : public PersistedValue<double> {
    PP_TYPE(PersistedDouble, PersistedValue<double>)
  public:
    double getValue() override;
    void setValue(double b) override;
    void increment(double amount) { setValue(getValue() + amount); }
    void add(double amount) { setValue(getValue() + amount); }
    void decrement(double amount) { setValue(getValue() - amount); }
};
