/*
 * Draws the size of a sort level and spreads its stacks over scales, taking each random choice
 * from the generator passed in. The stack count drawn by the first function is a valid input for
 * the second, which uses fixed layouts for 4 to 12 stacks and an even spread otherwise. The order
 * and number of draws are part of the result: adding, removing or moving one changes what a given
 * seed yields.
 */
#include "game/balancescale/levels/SortLevelDraw.h"

#include <algorithm>

namespace BalanceScale {

SortLevelCounts drawSortLevelCounts(engine::Random& random) {
    SortLevelCounts counts;
    counts.weightStackCount = random.next(4, 7);
    // From the same generator, so that a level index reproduces its colour count too.
    counts.colorCount = counts.weightStackCount + random.next(-1, 1);
    counts.weightCountPerStack = random.next(4, 7);
    return counts;
}

namespace {

using Layout = std::vector<SortScaleConfig::ScaleLayoutConfig>;

// Scales of up to three stacks a plate, the stacks spread as evenly as the plates allow.
Layout evenLayout(int stackCount) {
    // Fewer than two stacks are raised to two, so that one scale still gets a stack on both
    // plates.
    const int stacks = std::max(2, stackCount);
    // Rounds up at six stacks a scale: 13 stacks give (13 + 5) / 6 = 3 scales.
    const int scales = (stacks + 5) / 6;
    const int plates = scales * 2;
    Layout layout(static_cast<size_t>(scales));
    for (int p = 0; p < plates; ++p) {
        // The first plates take the remainder. 13 stacks on 6 plates are 2 each with 1 left over,
        // which gives {3, 2}, {2, 2}, {2, 2}.
        const int count = stacks / plates + (p < stacks % plates ? 1 : 0);
        (p % 2 == 0 ? layout[size_t(p / 2)].left : layout[size_t(p / 2)].right) = count;
    }
    return layout;
}

}  // namespace

std::vector<SortScaleConfig::ScaleLayoutConfig> sortScaleLayout(int stackCount, engine::Random& random) {
    // Drawn before the switch even for counts that ignore it, so the generator moves on by one
    // draw whatever the count; five stacks take a second one.
    const bool heads = random.next(0, 2) == 0;
    switch (stackCount) {
        case 4:
            return {{2, 2}};
        case 5:
            return random.next(0, 2) == 0 ? Layout{{3, 2}} : Layout{{2, 3}};
        case 6:
            return {{3, 3}};
        case 7:
            return {{2, 2}, {2, 1}};
        case 8:
            return {{2, 2}, {2, 2}};
        case 9:
            return {{2, 2}, {3, 2}};
        case 10:
            return heads ? Layout{{2, 2}, {2, 2}, {1, 1}} : Layout{{3, 2}, {3, 2}};
        case 11:
            return heads ? Layout{{2, 2}, {2, 2}, {2, 1}} : Layout{{3, 3}, {3, 2}};
        case 12:
            return heads ? Layout{{2, 2}, {2, 2}, {2, 2}} : Layout{{3, 3}, {3, 3}};
        default:
            return evenLayout(stackCount);
    }
}

}  // namespace BalanceScale
