/*
 * Keeps one forced A/B choice as a single text in the settings: one call writes and saves it, the
 * other parses it again on every lookup.
 */
#include "game/core/FeatureFlagsDebugConsoleUI.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/settings/settings.h"

void FeatureFlagsDebugConsoleUI::forceABConfig(const std::string& config) {
    engine::Settings::instance().setString(kForcedABConfigKey, config);
    engine::Settings::instance().save();
}

std::string FeatureFlagsDebugConsoleUI::getABConfig(const std::string& name) {
    const std::string stored = engine::Settings::instance().getString(kForcedABConfigKey, "");
    if (stored.empty()) return "";
    const size_t equals = stored.find('=');
    // Without an "=", substr(0, npos) yields the whole text, so a stored bare test name still
    // matches here and reaches the throw.
    if (stored.substr(0, equals) != name) return "";
    if (equals == std::string::npos || equals + 1 >= stored.size())
        throw std::out_of_range("The forced A/B configuration \"" + stored + "\" has no value");
    const std::string value(1, stored[equals + 1]);
    engine::Log::info("Enforcing config: " + name + " = " + value);
    return value;
}
