// The designers' starting values of the feature flags and the excluded levels, kept as a data asset
// (content/config/feature_flags.json) that the registry applies when it wakes, before it loads the stored
// values. Flags are named by their registry key; a flag that is not listed starts off.
//
//   {"type": "FeatureFlagDefaults", "fields": {
//     "flags": [{"name": "vibration", "enabled": true, "applyOnlyToNewInstalls": true}],
//     "excludedLevels": [7]}}
#pragma once

#include <string>
#include <vector>

#include "engine/content/data_asset.h"

class FeatureFlagDefaults : public engine::DataAsset {
    PP_TYPE(FeatureFlagDefaults, engine::DataAsset)
  public:
    struct Entry {
        std::string name;
        bool enabled = false;
        bool applyToAllDevices = false;
        bool applyOnlyToNewInstalls = false;

        static void describe(engine::StructBuilder<Entry>& b) {
            b.field("name", &Entry::name)
                .field("enabled", &Entry::enabled)
                .field("applyToAllDevices", &Entry::applyToAllDevices)
                .field("applyOnlyToNewInstalls", &Entry::applyOnlyToNewInstalls);
        }
    };

    std::vector<Entry> flags;
    // 1-based positions of the levels the level list leaves out.
    std::vector<int> excludedLevels;

    static void describe(engine::TypeBuilder<FeatureFlagDefaults>& t) {
        t.field("flags", &FeatureFlagDefaults::flags)
            .field("excludedLevels", &FeatureFlagDefaults::excludedLevels);
    }
};
