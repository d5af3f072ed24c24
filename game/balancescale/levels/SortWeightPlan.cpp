/*
 * Turns a scale layout into a level in three stages: placeholders of each colour group are
 * scattered over the stacks, the groups are dealt to scale sides, and values are drawn so that
 * both sides of a scale reach one total. The stages share one list of placeholders per group, and
 * the stacks are built from it only at the end. The plan can then be laid out as a puzzle
 * position, which the hint follower tries out to decide whether to keep it or draw another.
 * Adding, removing or reordering a draw changes the level a seed gives.
 */
#include "game/balancescale/levels/SortWeightPlan.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "game/balancescale/solvers/SortHintFollower.h"

namespace BalanceScale {

namespace {

// A weight of the group whose list holds it. The balancing step counts on the starting value of 2
// for the lighter side.
struct Placeholder {
    int stack = 0;
    int value = 2;
};

struct Side {
    std::vector<int> groups;
    int maxGroups = 0;
};

struct ScaleToBalance {
    Side left;
    Side right;
};

int placeholderCount(const Side& side, const std::vector<std::vector<Placeholder>>& groups) {
    int count = 0;
    for (int g : side.groups)
        count += int(groups[size_t(g)].size());
    return count;
}

// The stacks are sized but empty, so they can still be indexed; groupScale and groupLeft have no
// entries, so ok must be checked before reading those.
SortWeightPlan failed(int groupCount, size_t stackCount) {
    engine::Log::error("ERROR! Couldn't generate level");
    SortWeightPlan plan;
    plan.groupCount = groupCount;
    plan.stacks.resize(stackCount);
    return plan;
}

}  // namespace

SortWeightPlan planSortWeights(const std::vector<SortScaleConfig::ScaleLayoutConfig>& layout, int colorCount,
                               int weightCountPerStack, RangedInt valueRange, engine::Random& random) {
    int stackCount = 0;
    for (const auto& scale : layout)
        stackCount += std::max(0, scale.left) + std::max(0, scale.right);
    const int groupCount = colorCount >= 1 ? colorCount : stackCount;
    // Two scales with 2 stacks on each plate make 8 stacks, so 4 to 8 groups are accepted. The
    // lower bound gives each side a first group, the upper one keeps the scattered weights within
    // the room on the stacks.
    if (layout.empty() || groupCount < 2 * int(layout.size()) || groupCount > stackCount ||
        weightCountPerStack < 1)
        return failed(groupCount, size_t(stackCount));

    // Scattering: each pass gives every group one placeholder on a random stack with room left.
    std::vector<std::vector<Placeholder>> groups(static_cast<size_t>(groupCount));
    std::vector<int> received(size_t(stackCount), 0);
    std::vector<int> freeStacks;
    for (int s = 0; s < stackCount; ++s)
        freeStacks.push_back(s);
    // As there are no more groups than stacks, the room cannot run out early, and each group ends
    // up with exactly weightCountPerStack placeholders.
    for (int pass = 0; pass < weightCountPerStack && !freeStacks.empty(); ++pass) {
        for (auto& group : groups) {
            if (freeStacks.empty()) break;
            const int pick = random.next(int(freeStacks.size()));
            const int stack = freeStacks[size_t(pick)];
            group.push_back({stack, 2});
            // A full stack leaves the draw, which caps each stack at weightCountPerStack weights.
            if (++received[size_t(stack)] >= weightCountPerStack) freeStacks.erase(freeStacks.begin() + pick);
        }
    }

    // One group per side of every scale first.
    std::vector<int> remaining;
    for (int g = 0; g < groupCount; ++g)
        remaining.push_back(g);
    // Takes the drawn group out of the list, so no group lands on two sides.
    auto takeRandom = [&] {
        const int pick = random.next(int(remaining.size()));
        const int g = remaining[size_t(pick)];
        remaining.erase(remaining.begin() + pick);
        return g;
    };
    std::vector<ScaleToBalance> scales;
    for (const auto& config : layout) {
        ScaleToBalance scale;
        scale.left.groups.push_back(takeRandom());
        scale.right.groups.push_back(takeRandom());
        scale.left.maxGroups = config.left;
        scale.right.maxGroups = config.right;
        scales.push_back(std::move(scale));
    }
    // The rest, in order, on random sides with room for one more group.
    for (int g : remaining) {
        bool placed = false;
        // A full side costs an attempt and is drawn again; after 100 misses the whole plan fails,
        // even if some side still has room.
        for (int attempt = 0; attempt < 100 && !placed; ++attempt) {
            ScaleToBalance& scale = scales[size_t(random.next(int(scales.size())))];
            Side& side = random.next(0, 2) == 0 ? scale.left : scale.right;
            if (int(side.groups.size()) < side.maxGroups) {
                side.groups.push_back(g);
                placed = true;
            }
        }
        if (!placed) return failed(groupCount, size_t(stackCount));
    }

    // Balancing: the heavy side draws its values, the light side's 2s are raised to the same total.
    for (ScaleToBalance& scale : scales) {
        // Groups are equally large here, so the side with more groups is the heavy one; on a tie
        // the right side counts as heavy.
        const bool leftHeavy = placeholderCount(scale.left, groups) > placeholderCount(scale.right, groups);
        Side& heavy = leftHeavy ? scale.left : scale.right;
        Side& light = leftHeavy ? scale.right : scale.left;
        int sum = 0;
        for (int g : heavy.groups)
            for (Placeholder& p : groups[size_t(g)]) {
                p.value = random.next(valueRange.minValue, valueRange.maxValue + 1);
                sum += p.value;
            }
        const int lightCount = placeholderCount(light, groups);
        // If 8 heavy weights total 24 and 4 light ones start at 2 each, d begins at 24 - 8 = 16
        // and 16 single increments land on random light weights, which may pass
        // valueRange.maxValue. The totals meet when the heavy sum is at least 2 per light weight,
        // which a range minimum of 2 ensures.
        for (int d = sum - 2 * lightCount; d >= 1; --d) {
            auto& group = groups[size_t(light.groups[size_t(random.next(int(light.groups.size())))])];
            if (group.empty()) continue;
            group[size_t(random.next(int(group.size())))].value += 1;
        }
        int lightSum = 0;
        for (int g : light.groups)
            for (const Placeholder& p : groups[size_t(g)])
                lightSum += p.value;
        engine::Log::info("Higher weight " + std::to_string(sum) +
                          ", lower weight: " + std::to_string(lightSum));
    }

    SortWeightPlan plan;
    plan.ok = true;
    plan.groupCount = groupCount;
    plan.stacks.resize(size_t(stackCount));
    plan.groupScale.assign(size_t(groupCount), 0);
    // Right-hand groups keep this false; only the left ones are marked below.
    plan.groupLeft.assign(size_t(groupCount), false);
    for (size_t i = 0; i < scales.size(); ++i) {
        for (int g : scales[i].left.groups) {
            plan.groupScale[size_t(g)] = int(i);
            plan.groupLeft[size_t(g)] = true;
        }
        for (int g : scales[i].right.groups)
            plan.groupScale[size_t(g)] = int(i);
    }
    // Going group by group puts lower group numbers beneath higher ones within a stack, whichever
    // pass placed them.
    for (int g = 0; g < groupCount; ++g)
        for (const Placeholder& p : groups[size_t(g)])
            plan.stacks[size_t(p.stack)].push_back({g, p.value});
    return plan;
}

SortScalePosition sortPositionOf(const SortWeightPlan& plan,
                                 const std::vector<SortScaleConfig::ScaleLayoutConfig>& layout,
                                 bool withSpareBox) {
    SortScalePosition position;
    // Runs on across plates and scales, left before right, to match the order of the plan's
    // stacks.
    size_t next = 0;
    for (const SortScaleConfig::ScaleLayoutConfig& entry : layout) {
        SortScaleValues scale;
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < (side == 0 ? entry.left : entry.right); ++i) {
                SortStackValues stack;
                if (next < plan.stacks.size())
                    for (const PlannedWeight& w : plan.stacks[next])
                        stack.push_back({w.colorGroup, w.value});
                ++next;
                (side == 0 ? scale.left : scale.right).push_back(stack);
            }
        position.scales.push_back(scale);
    }
    // Added after the loop, so the spare stack uses up none of the planned ones.
    if (withSpareBox && !position.scales.empty()) {
        position.scales[0].right.emplace_back();
        position.scales[0].phantomStackCount = 1;
    }
    return position;
}

SortWeightPlan planPlayableSortWeights(const std::vector<SortScaleConfig::ScaleLayoutConfig>& layout,
                                       int colorCount, int weightCountPerStack, RangedInt valueRange,
                                       engine::Random& random, int maxMoves, int attempts) {
    int stacks = 0;
    for (const SortScaleConfig::ScaleLayoutConfig& entry : layout)
        stacks += entry.left + entry.right;
    const int groups = colorCount >= 1 ? colorCount : stacks;
    SortWeightPlan plan;
    for (int attempt = 0; attempt < std::max(1, attempts); ++attempt) {
        plan = planSortWeights(layout, colorCount, weightCountPerStack, valueRange, random);
        // A plan that is not ok is returned at once, not drawn again. With colorCount 0 the groups
        // equal the stacks and the spare box is added; 4 colours on 6 stacks go without it.
        if (!plan.ok || SortHintFollower::finishes(sortPositionOf(plan, layout, stacks <= groups), maxMoves))
            return plan;
    }
    engine::Log::warning("No sort level the hints can finish after " + std::to_string(attempts) + " plans");
    return plan;
}

}  // namespace BalanceScale
