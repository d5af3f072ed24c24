/*
 * Exercises the list helpers: cutting into chunks at once or lazily, random picks, shuffling, and
 * trimming decimal text. Where chance is involved, fixed seeds are set first and the checks
 * compare two generators or look at properties that hold for any order.
 */
#include "game/util/CollectionUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "engine/random/guid.h"
#include "game/util/IntVec2.h"

namespace {

using Chunks = std::vector<std::vector<int>>;

// Copies the chunks out during the loop, so the lazy form can be compared as a whole with the one
// that returns everything at once.
Chunks lazyChunks(const std::vector<int>& source, int size) {
    Chunks out;
    for (const auto& chunk : CollectionUtils::partition(source, size))
        out.push_back(chunk);
    return out;
}

TEST(CollectionUtilsTest, PartitionCutsFullChunksAndAShorterLastOne) {
    const std::vector<int> seven{0, 1, 2, 3, 4, 5, 6};
    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    EXPECT_EQ(lazyChunks(seven, 3), (Chunks{{0, 1, 2}, {3, 4, 5}, {6}}));
    EXPECT_EQ(lazyChunks(six, 3), (Chunks{{0, 1, 2}, {3, 4, 5}}));
    EXPECT_EQ(lazyChunks({}, 3), Chunks{});
    EXPECT_EQ(CollectionUtils::partitionAll(seven, 3), (Chunks{{0, 1, 2}, {3, 4, 5}, {6}}));
    EXPECT_EQ(CollectionUtils::partitionAll(six, 3), (Chunks{{0, 1, 2}, {3, 4, 5}}));
    // The lazy form must refuse a bad size at the call itself, since nothing here iterates over
    // the result.
    EXPECT_THROW(CollectionUtils::partition(six, 0), std::invalid_argument);
    EXPECT_THROW(CollectionUtils::partitionAll(six, -1), std::invalid_argument);
}

TEST(CollectionUtilsTest, LazyPartitionSeesChangesBetweenChunks) {
    std::vector<int> source{0, 1, 2, 3};
    Chunks out;
    for (const auto& chunk : CollectionUtils::partition(source, 2)) {
        out.push_back(chunk);
        // Growing the source may move its storage, so the lazy partition has to look at the list
        // afresh for each chunk. The added 4 then turns up as a third, shorter chunk.
        if (out.size() == 1) source.push_back(4);
    }
    EXPECT_EQ(out, (Chunks{{0, 1}, {2, 3}, {4}}));
}

TEST(CollectionUtilsTest, PicksFromAlikeSeededGeneratorsAgree) {
    const std::vector<int> list{10, 20, 30, 40, 50};
    const std::array<int, 3> array{1, 2, 3};
    // Equal seeds keep the two generators in step only while both make the same draws, so the
    // calls are paired.
    engine::Random a(99), b(99);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(CollectionUtils::random(list, &a), CollectionUtils::random(list, &b));
        EXPECT_EQ(CollectionUtils::random(array, &a), CollectionUtils::random(array, &b));
    }
}

TEST(CollectionUtilsTest, PickingFromAnEmptyListFails) {
    std::vector<int> empty;
    EXPECT_THROW(CollectionUtils::random(empty), std::out_of_range);
}

TEST(CollectionUtilsTest, ShuffleKeepsTheElementsAndReachesOtherOrders) {
    // A fixed seed keeps the number of different orders the same from run to run.
    engine::Guid::seedSource(5);
    std::vector<IntVec2> cells;
    for (int k = 0; k < 8; ++k)
        cells.push_back({k, -k});
    const std::vector<IntVec2> original = cells;
    std::set<std::string> orders;
    for (int k = 0; k < 20; ++k) {
        CollectionUtils::shuffle(cells);
        auto sorted = cells;
        // The x values are distinct and were added in rising order, so sorting by x must restore
        // the original list if nothing was lost or doubled.
        std::sort(sorted.begin(), sorted.end(), [](IntVec2 p, IntVec2 q) { return p.x < q.x; });
        EXPECT_EQ(sorted, original);
        std::string order;
        for (IntVec2 c : cells)
            order += c.toString();
        orders.insert(order);
    }
    // Eight cells have 40320 orders, so 20 independent shuffles should rarely repeat one; a
    // shuffle that restarted from the same seed could fall short.
    EXPECT_GT(orders.size(), 10u) << "each call shuffles independently";

    std::vector<int> one{7};
    std::vector<int> none;
    CollectionUtils::shuffle(one);
    CollectionUtils::shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(none.empty());
}

TEST(CollectionUtilsTest, NormalizeDecimalDropsTrailingFractionalZeros) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Zeros are dropped only after a decimal point, so 100 stays whole. A point left with nothing
    // behind it goes too, and -0.00 also loses its sign.
    const Case cases[] = {{"2.000", "2"}, {"0.10", "0.1"},   {"1.2500", "1.25"},
                          {"100", "100"}, {"-3.50", "-3.5"}, {"-0.00", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(CollectionUtils::normalizeDecimal(c.in), c.out) << c.in;
}

}  // namespace
