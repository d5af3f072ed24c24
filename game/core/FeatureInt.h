// An integer feature value, stored as an integer under "Config_Numeric_" + key + "value".
#pragma once

#include <cstdint>
#include <string>

#include "game/core/FeatureNumberic.h"

class FeatureInt : public FeatureNumberic<int32_t> {
  public:
    struct IntValue : NumbericValue {
        int32_t value = 0;

        int32_t getValue() const override { return value; }
        void setValue(int32_t v) override { value = v; }
        void load(const std::string& config) override;
        void save(const std::string& config) override;
    };

    IntValue android;

    NumbericValue& getPlatform() override { return android; }
    bool inRange() const { return valueInRange(float(value())); }
    // Adds the range's step truncated to an integer; past max wraps to min truncated. Saves to disk.
    void toggle() override;
    // "Lives: 3".
    std::string getSummary() const override;
};
