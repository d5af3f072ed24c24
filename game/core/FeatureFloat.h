// A float feature value, stored as a float under "Config_Numeric_" + key + "value".
#pragma once

#include <string>

#include "game/core/FeatureNumberic.h"

class FeatureFloat : public FeatureNumberic<float> {
  public:
    struct FloatValue : NumbericValue {
        float value = 0;

        float getValue() const override { return value; }
        void setValue(float v) override { value = v; }
        void load(const std::string& config) override;
        void save(const std::string& config) override;
    };

    FloatValue android;

    NumbericValue& getPlatform() override { return android; }
    bool inRange() const { return valueInRange(value()); }
    // Adds the range's step; past max (and not approximately at it) wraps to min. Saves to disk.
    void toggle() override;
    // "Speed: 0.5".
    std::string getSummary() const override;
};
