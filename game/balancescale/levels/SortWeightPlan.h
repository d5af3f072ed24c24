// The pure part of sort-level weight generation: scatters colour groups of weights over the stacks of a
// scale layout, assigns the groups to scale sides and chooses values so that every scale balances once
// each colour sits on its side. Every draw comes from the generator handed in, in a fixed order, so a
// seed reproduces its level.
#pragma once

#include <vector>

#include "engine/random/random.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/solvers/SortScalePosition.h"
#include "game/util/RangedInt.h"

namespace BalanceScale {

struct PlannedWeight {
    int colorGroup = 0;
    int value = 2;
};

struct SortWeightPlan {
    // False when the groups cannot be placed on the scales; the stacks then stay empty.
    bool ok = false;
    int groupCount = 0;
    // Per stack (scale by scale, left plate then right plate), bottom first.
    std::vector<std::vector<PlannedWeight>> stacks;
    // Per colour group: the scale it belongs to and whether on the left plate.
    std::vector<int> groupScale;
    std::vector<bool> groupLeft;
};

// `colorCount` of 0 or less means one group per stack. Needs two or more groups per scale and no more
// groups than stacks; otherwise logs "ERROR! Couldn't generate level" and returns a plan that is not ok.
SortWeightPlan planSortWeights(const std::vector<SortScaleConfig::ScaleLayoutConfig>& layout, int colorCount,
                               int weightCountPerStack, RangedInt valueRange, engine::Random& random);

// The plan as the sort puzzle's values (colour numbers are the groups), with the spare box the sort
// controller adds (an empty last stack on the first scale's right plate) when `withSpareBox`.
SortScalePosition sortPositionOf(const SortWeightPlan& plan,
                                 const std::vector<SortScaleConfig::ScaleLayoutConfig>& layout,
                                 bool withSpareBox);

// planSortWeights, drawn again (from the same generator, so a seed still reproduces its level) while the
// sort autosolver's hints cannot finish the plan within `maxMoves` moves, at most `attempts` plans in all;
// the last plan when none can be finished. The spare box comes with as many groups as stacks, or more.
SortWeightPlan planPlayableSortWeights(const std::vector<SortScaleConfig::ScaleLayoutConfig>& layout,
                                       int colorCount, int weightCountPerStack, RangedInt valueRange,
                                       engine::Random& random, int maxMoves = 60, int attempts = 12);

}  // namespace BalanceScale
