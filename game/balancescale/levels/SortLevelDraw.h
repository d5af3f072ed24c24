// The counts and scale layout of a generated sort level, drawn from the level's seeded generator.
#pragma once

#include <vector>

#include "engine/random/random.h"
#include "game/balancescale/SortScaleConfig.h"

namespace BalanceScale {

struct SortLevelCounts {
    int weightStackCount = 4;
    int colorCount = 4;
    int weightCountPerStack = 4;
};

// Stacks 4 to 6, colours the stack count or one less, 4 to 6 weights per stack, in that draw order.
SortLevelCounts drawSortLevelCounts(engine::Random& random);

// The left|right stack counts of every scale for `stackCount` stacks. Draws a coin first (and a second
// one for five stacks). Every layout places exactly the stacks asked for, one to three per plate.
std::vector<SortScaleConfig::ScaleLayoutConfig> sortScaleLayout(int stackCount, engine::Random& random);

}  // namespace BalanceScale
