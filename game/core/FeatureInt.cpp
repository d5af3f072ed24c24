/*
 * Persists an integer through the settings and steps it through its range; with no range, toggle()
 * only saves.
 */
#include "game/core/FeatureInt.h"

void FeatureInt::IntValue::load(const std::string& config) {
    value = engine::Settings::instance().getInt(config + "value", value);
}

void FeatureInt::IntValue::save(const std::string& config) {
    engine::Settings::instance().setInt(config + "value", value);
}

void FeatureInt::toggle() {
    if (attribute) {
        int32_t next = value() + int32_t(attribute->toggle);
        // With min 1, max 5 and step 2, 3 goes to 5 and 5 to 1.
        if (float(next) > attribute->max) next = int32_t(attribute->min);
        setValue(next);
    }
    save(true);
}

std::string FeatureInt::getSummary() const {
    return readableKey() + ": " + std::to_string(value());
}
