/*
 * Derives a value's stored, remote and display names from its key.
 */
#include "game/core/FeatureValue.h"

#include "game/util/StringUtils.h"

void FeatureValue::setKey(std::string_view s) {
    key = std::string(s);
    // load() and save() use this stem, so the key must be set first.
    config = getConfigPrefix() + key;
}

std::string FeatureValue::getRemoteConfigKey() const {
    return key.size() <= 10 ? key : key.substr(0, 10);
}

std::string FeatureValue::readableKey() const {
    return StringUtils::nicifyVariableName(key);
}
