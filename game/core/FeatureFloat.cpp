/*
 * Persists a float through the settings and steps it through its range; with no range, toggle()
 * only saves.
 */
#include "game/core/FeatureFloat.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"

void FeatureFloat::FloatValue::load(const std::string& config) {
    value = engine::Settings::instance().getFloat(config + "value", value);
}

void FeatureFloat::FloatValue::save(const std::string& config) {
    engine::Settings::instance().setFloat(config + "value", value);
}

void FeatureFloat::toggle() {
    if (attribute) {
        float next = value() + attribute->toggle;
        // Repeated steps gather rounding error: a sum a hair above a max of 1 is kept, while 1.1
        // wraps to min.
        if (next > attribute->max && !engine::mathf::approximately(next, attribute->max))
            next = attribute->min;
        setValue(next);
    }
    save(true);
}

std::string FeatureFloat::getSummary() const {
    return readableKey() + ": " + engine::invariant(value());
}
