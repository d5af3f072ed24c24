/*
 * Decides whether a hand-made sort level can be built and words the first problem it meets. The
 * checks go from single numbers to the layout of the scales and then to the weights, so the stack
 * list is compared only with a layout already known to be in range. The verdict is kept until the
 * fields change.
 */
#include "game/balancescale/SortScaleConfig.h"

#include <cmath>
#include <cstdint>

#include "engine/log/log.h"

namespace BalanceScale {

namespace {

// For example, an offset of 300 gives "colorIndexOffset: 300 is out of range (0 to 255)".
std::string outOfRange(const std::string& field, int64_t value, int64_t low, int64_t high) {
    return field + ": " + std::to_string(value) + " is out of range (" + std::to_string(low) + " to " +
           std::to_string(high) + ")";
}

}  // namespace

std::string SortScaleConfig::problem() const {
    if (colorIndexOffset < 0 || colorIndexOffset > kMaxColorIndex)
        return outOfRange("colorIndexOffset", colorIndexOffset, 0, kMaxColorIndex);
    // The finite test is needed because NaN compares false with both limits and would pass them.
    if (!std::isfinite(weightScale) || weightScale < kMinWeightScale || weightScale > kMaxWeightScale)
        return "weightScale: " + engine::invariant(weightScale) + " leaves no weight to tap (" +
               engine::invariant(kMinWeightScale) + " to " + engine::invariant(kMaxWeightScale) + ")";
    if (scales.empty()) return "scales: the level has no scale";
    if (scales.size() > size_t(kMaxScales))
        return "scales: " + std::to_string(scales.size()) + " scales are more than " +
               std::to_string(kMaxScales);
    size_t layoutStacks = 0;
    for (size_t i = 0; i < scales.size(); ++i) {
        const std::string at = "scales/" + std::to_string(i) + "/";
        if (scales[i].left < 1 || scales[i].left > kMaxPlateStacks)
            return outOfRange(at + "left", scales[i].left, 1, kMaxPlateStacks);
        if (scales[i].right < 1 || scales[i].right > kMaxPlateStacks)
            return outOfRange(at + "right", scales[i].right, 1, kMaxPlateStacks);
        // Both counts are at least 1 here, so the casts cannot wrap a negative number. Scales of 2
        // + 2 and 1 + 3 stacks require 8 listed stacks.
        layoutStacks += size_t(scales[i].left) + size_t(scales[i].right);
    }
    if (stacks.size() != layoutStacks)
        return "stacks: Cannot configure scale because number of stacks doesn't match number of config "
               "stacks (" +
               std::to_string(stacks.size()) + " listed, the scales hold " + std::to_string(layoutStacks) +
               ")";
    // Single stacks may be empty, but at least one weight must exist in the whole level.
    bool anyWeight = false;
    for (size_t i = 0; i < stacks.size(); ++i)
        for (size_t k = 0; k < stacks[i].weights.size(); ++k) {
            const WeightConfig& w = stacks[i].weights[k];
            // Indexes in the path count from 0: "stacks/2/weights/0/" is the bottom weight of the
            // third stack.
            const std::string at = "stacks/" + std::to_string(i) + "/weights/" + std::to_string(k) + "/";
            if (w.weight < 1 || w.weight > kMaxWeight)
                return outOfRange(at + "weight", w.weight, 1, kMaxWeight);
            if (w.colorIndex < 0 || w.colorIndex > kMaxColorIndex)
                return outOfRange(at + "colorIndex", w.colorIndex, 0, kMaxColorIndex);
            anyWeight = true;
        }
    if (!anyWeight) return "stacks: the level has no weight";
    return {};
}

std::string SortScaleConfig::fileName() const {
    return resourcePath().empty() ? std::string("(sort level made in code)") : resourcePath();
}

bool SortScaleConfig::validate() const {
    // Later calls return the stored verdict, so a bad record is logged once and not on each call.
    // onFieldsChanged clears checked_, after which the next call checks and may log again.
    if (checked_) return valid_;
    checked_ = true;
    const std::string found = problem();
    valid_ = found.empty();
    if (!valid_) engine::Log::error(fileName() + ": " + found + "; the sort level is refused", this);
    return valid_;
}

}  // namespace BalanceScale
