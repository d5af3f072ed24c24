// The range of a numeric feature value: its bounds, the step of toggle() and a default.
#pragma once

struct FeatureRangeAttribute {
    float min = 0;
    float max = 0;
    float toggle = 0;
    float defaultValue = 0;

    FeatureRangeAttribute() = default;
    FeatureRangeAttribute(float min_, float max_, float toggle_, float defaultValue_)
        : min(min_), max(max_), toggle(toggle_), defaultValue(defaultValue_) {}
};
