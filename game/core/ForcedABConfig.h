// The forced A/B configuration of the developer consoles: a stored text "<test name>=<value>" that the A/B
// lookup (FeatureFlagABTests::getConfigValue) uses as its last source. The feature-flag console shows it
// and the settings panel's debug mode stores it.
#pragma once

#include <string>

class ForcedABConfig {
  public:
    static inline const std::string kForcedABConfigKey = "forcedABConfigKeyVimbel";

    // Stores `config` under kForcedABConfigKey and hands the settings to their writer.
    static void forceABConfig(const std::string& config);
    // The stored text, "" when none is stored.
    static std::string stored();
    // The whole text after the first "=" of the stored configuration when the text before it is `name`
    // (a stored "level=12" forces "12"); "" when nothing is stored, it names another test or nothing
    // follows the "=".
    static std::string getABConfig(const std::string& name);
};
