// A text persisted value, stored as a string.
#pragma once

#include <string>

#include "game/core/PersistedValue.h"

class PersistedString : public PersistedValue<std::string> {
    PP_TYPE(PersistedString, PersistedValue<std::string>)
  public:
    std::string getValue() override;
    void setValue(std::string b) override;
};
