// A feature flag named in content: the `key` of a flag of the registry.
#pragma once

#include <string>

#include "engine/scene/field_codec.h"

class FeatureFlag;

struct FeatureFlagCondition {
    std::string featureFlagName;

    FeatureFlagCondition() = default;
    explicit FeatureFlagCondition(std::string name) : featureFlagName(std::move(name)) {}

    bool isEmpty() const { return featureFlagName.empty(); }
    // The flag of that name; none for an empty name or without a running registry. A name that gives no
    // flag (no value, or a value of another kind) logs "FeatureFlag expected but got another FeatureValue! "
    // followed by the summary of the value found.
    FeatureFlag* getFeatureFlag() const;
    // The flag's state; false when there is no flag.
    bool enabled() const;

    static void describe(engine::StructBuilder<FeatureFlagCondition>& b) {
        b.field("featureFlagName", &FeatureFlagCondition::featureFlagName);
    }
};
