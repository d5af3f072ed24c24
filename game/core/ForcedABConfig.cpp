/*
 * Stores one forced A/B choice as text and matches it against a test name on each lookup.
 */
#include "game/core/ForcedABConfig.h"

#include "engine/log/log.h"
#include "engine/settings/settings.h"

void ForcedABConfig::forceABConfig(const std::string& config) {
    engine::Settings::instance().setString(kForcedABConfigKey, config);
    engine::Settings::instance().save();
}

std::string ForcedABConfig::stored() {
    return engine::Settings::instance().getString(kForcedABConfigKey, "");
}

std::string ForcedABConfig::getABConfig(const std::string& name) {
    const std::string text = stored();
    const size_t equals = text.find('=');
    // For "level=12" equals is 5, so only "level" matches; "lev" and "level2" get "", as does any
    // name when the text has no "=".
    if (text.empty() || equals == std::string::npos || text.compare(0, equals, name) != 0 ||
        equals != name.size())
        return "";
    // Later "=" signs stay in the value: "a=b=c" gives "b=c".
    const std::string value = text.substr(equals + 1);
    if (value.empty()) return "";
    engine::Log::info("Enforcing config: " + name + " = " + value);
    return value;
}
