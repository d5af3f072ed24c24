// The developer console of the feature flags. Here: the forced A/B configuration it owns, a stored text
// "<test name>=<value>" that the A/B lookup (FeatureFlagABTests::getConfigValue) uses as its last source.
#pragma once

#include <string>

class FeatureFlagsDebugConsoleUI {
  public:
    static inline const std::string kForcedABConfigKey = "forcedABConfigKeyVimbel";

    // Stores `config` under kForcedABConfigKey and writes the settings to disk.
    static void forceABConfig(const std::string& config);
    // The single character after the first "=" of the stored configuration when the text before it is
    // `name` (a stored "level=12" forces "1"); "" when nothing is stored or it names another test. A
    // configuration of `name` without a value character throws std::out_of_range.
    static std::string getABConfig(const std::string& name);
};
