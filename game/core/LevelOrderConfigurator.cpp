/*
 * Decodes a string into a list of moves, checks them and replays them on a table of indices, which
 * the level list then receives as its new order. The list itself is touched only by the final
 * setLevelOrder, so a rejection at any earlier step leaves it as it was. Range checks are made
 * both while decoding and before applying, because performLevelOrderSwap can also be called
 * directly with moves that never were a string.
 */
#include "game/core/LevelOrderConfigurator.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/core/LevelDefinitionList.h"

namespace {

const char* const kBadIndexes = "Unrecognized level order swap indexes! ";

// Also turns away the -1 that asciiToLevelIndex gives for an unknown character.
bool within(const LevelOrderConfigurator::LevelOrderSwap& swap, int count) {
    return swap.fromIndex >= 0 && swap.fromIndex < count && swap.toIndex >= 0 && swap.toIndex < count;
}

// Lists the moves for the error log, such as "0>2, 0>1".
std::string describeSwaps(const std::vector<LevelOrderConfigurator::LevelOrderSwap>& swaps) {
    std::string text;
    for (const auto& swap : swaps)
        text +=
            (text.empty() ? "" : ", ") + std::to_string(swap.fromIndex) + ">" + std::to_string(swap.toIndex);
    return text;
}

}  // namespace

void LevelOrderConfigurator::configureLevelOrder(LevelDefinitionList& list,
                                                 const std::string& levelOrderString) {
    engine::Log::info("Configuring level order for hash: " + levelOrderString);
    std::vector<LevelOrderSwap> swaps;
    // An odd length leaves `swaps` empty, and performLevelOrderSwap then returns without touching
    // the list. An empty string takes the other branch and ends the same way.
    if (levelOrderString.size() % 2 != 0) {
        engine::Log::error("Unrecognized level order swap string! " + levelOrderString);
    } else {
        const int count = static_cast<int>(list.getLevels().size());
        // The length is even here, so k + 1 stays inside the string. "AC" decodes to a move from 0
        // to 2.
        for (size_t k = 0; k < levelOrderString.size(); k += 2) {
            const LevelOrderSwap swap{asciiToLevelIndex(levelOrderString[k]),
                                      asciiToLevelIndex(levelOrderString[k + 1])};
            // A position past the list would move an entry that does not exist.
            if (!within(swap, count)) {
                engine::Log::error(kBadIndexes + levelOrderString);
                return;
            }
            swaps.push_back(swap);
        }
    }
    performLevelOrderSwap(swaps, list);
}

// The ranges join without gaps, so each accepted character has its own index: 'Z' is 25, 'a' is
// 26, 'c' is 26 + 2 = 28 and '9' is 61.
int LevelOrderConfigurator::asciiToLevelIndex(char ascii) {
    if (ascii >= 'A' && ascii <= 'Z') return ascii - 'A';
    if (ascii >= 'a' && ascii <= 'z') return 26 + (ascii - 'a');
    if (ascii >= '0' && ascii <= '9') return 52 + (ascii - '0');
    if (ascii >= ':' && ascii <= '@') return 62 + (ascii - ':');
    return -1;
}

void LevelOrderConfigurator::performLevelOrderSwap(const std::vector<LevelOrderSwap>& swaps,
                                                   LevelDefinitionList& list) {
    // Returning here keeps whatever order the list already has, rather than resetting it to the
    // identity.
    if (swaps.empty()) return;
    const int count = static_cast<int>(list.getLevels().size());
    // All moves are checked before the first is applied, since the erase and insert below need
    // valid positions. The count stays the same throughout, so one check up front is enough.
    if (!std::all_of(swaps.begin(), swaps.end(),
                     [count](const LevelOrderSwap& s) { return within(s, count); })) {
        engine::Log::error(kBadIndexes + describeSwaps(swaps));
        return;
    }
    // order[k] holds the original index of the entry that now stands at position k.
    std::vector<int> order(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        order[static_cast<size_t>(k)] = k;
    for (const LevelOrderSwap& swap : swaps) {
        // Positions refer to the order left by the earlier moves, not to the original list.
        const int item = order[static_cast<size_t>(swap.fromIndex)];
        engine::Log::info("Performing level swap. From " + std::to_string(swap.fromIndex) + " to " +
                          std::to_string(swap.toIndex) + " (item: " + std::to_string(item) + ")");
        // Each pair moves one entry and shifts those between; it does not exchange two. With four
        // levels, 0>2 turns 0,1,2,3 into 1,2,0,3, and a following 0>1 gives 2,1,0,3. After the
        // erase the table is one shorter, so a toIndex of count - 1 inserts at the end, which is
        // still valid.
        order.erase(order.begin() + swap.fromIndex);
        order.insert(order.begin() + swap.toIndex, item);
    }
    list.setLevelOrder(std::move(order));
}

PP_TYPE_IMPL(LevelOrderConfigurator)
