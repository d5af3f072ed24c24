/*
 * Pins down the grid container: how cells map to storage, what a bad index reports, and what
 * resizing, clearing and cloning keep. The last tests pass grids through the content codec, first
 * as a round trip and then with malformed input, which must be reported and must leave the target
 * alone.
 */
#include <nlohmann/json.hpp>

#include "game/util/Array2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

TEST(Array2DTest, CellsAreStoredRowByRow) {
    Array2D<int> a(3, 2);
    // Cell (x, y) lies at y * width + x, here 1 * 3 + 2 = 5, the last of the six cells.
    a(2, 1) = 7;
    EXPECT_EQ(a.cells()[5], 7);
    EXPECT_EQ(a.width(), 3);
    EXPECT_EQ(a.height(), 2);
    EXPECT_EQ(a(0, 0), 0);
}

TEST(Array2DTest, OutOfRangeNamesTheRowFirst) {
    Array2D<int> a(3, 2);
    struct Case {
        int x, y;
        const char* message;
    };
    // The message gives y before x, so x = 3 with y = 0 reads (0, 3).
    const Case cases[] = {{3, 0, "Invalid indices: (0, 3)"},
                          {0, 2, "Invalid indices: (2, 0)"},
                          {-1, 1, "Invalid indices: (1, -1)"}};
    for (const Case& c : cases) {
        try {
            a(c.x, c.y) = 1;
            // Without this line an access that fails to throw would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.x << "," << c.y;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // None of the refused writes may have landed in a neighbouring cell, as x = -1 in row 1 would
    // at index 2.
    EXPECT_EQ(a.cells(), std::vector<int>(6, 0));
    EXPECT_FALSE(a.isWithinBounds(-1, 0));
    EXPECT_TRUE(a.isWithinBounds(2, 1));
}

TEST(Array2DTest, GrowingKeepsCellsAtTheirCoordinates) {
    Array2D<int> a(2, 2);
    a(0, 0) = 1;
    a(1, 0) = 2;
    a(0, 1) = 3;
    a(1, 1) = 4;

    // The row length changes from 2 to 3, so the cells must move in storage: (0, 1) goes from
    // index 2 to index 3.
    a.resize(3, 3, 9);

    EXPECT_EQ(a.width(), 3);
    EXPECT_EQ(a.height(), 3);
    EXPECT_EQ(a(0, 0), 1);
    EXPECT_EQ(a(1, 0), 2);
    EXPECT_EQ(a(0, 1), 3);
    EXPECT_EQ(a(1, 1), 4);
    int filled = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if ((x == 2 || y == 2) && a(x, y) == 9) ++filled;
    // Nine cells less the four old ones leave five, all holding the fill value.
    EXPECT_EQ(filled, 5);

    // Shrinking to one column keeps (0, 0) and (0, 1), which held 1 and 3; the fill value is not
    // used.
    a.resize(1, 2, 0);
    EXPECT_EQ(a.cells(), (std::vector<int>{1, 3}));
}

TEST(Array2DTest, BooleanShapes) {
    Array2D<bool> shape(2, 2);
    shape(1, 0) = true;
    EXPECT_TRUE(shape(1, 0));
    EXPECT_FALSE(shape(0, 1));
    // Clearing resets the values but not the size.
    shape.clear();
    EXPECT_FALSE(shape(1, 0));
    EXPECT_EQ(shape.width(), 2);
    EXPECT_EQ(shape.height(), 2);
}

TEST(Array2DTest, CloneCopiesValuesAndSharesReferences) {
    auto shared = std::make_shared<int>(5);
    Array2D<std::shared_ptr<int>> refs(1, 1);
    refs(0, 0) = shared;
    Array2D<std::shared_ptr<int>> copy = refs.clone();
    // The clone holds the same pointer, so the object behind it is shared, while the plain values
    // below are independent.
    EXPECT_EQ(copy(0, 0), shared);

    Array2D<int> values(2, 1);
    Array2D<int> clone = values.clone();
    clone(0, 0) = 3;
    EXPECT_EQ(values(0, 0), 0);
}

TEST(Array2DTest, ContentLayoutRoundTrips) {
    Array2D<bool> shape(2, 3);
    // Index 2 * 2 + 1 = 5 puts the single true at the end of the written array, which would show
    // swapped axes.
    shape(1, 2) = true;
    nlohmann::json out;
    engine::codecFor<Array2D<bool>>().write(&shape, out, {});
    EXPECT_EQ(
        out, nlohmann::json::parse(R"({"array":[false,false,false,false,false,true],"height":3,"width":2})"));

    Array2D<bool> read;
    engine::ReadContext ctx;
    ctx.file = "shape.json";
    engine::codecFor<Array2D<bool>>().read(&read, out, ctx);
    EXPECT_EQ(read, shape);
}

TEST(Array2DTest, ContentWithAWrongCellCountIsReported) {
    std::vector<std::string> errors;
    engine::ReadContext ctx;
    ctx.file = "shape.json";
    ctx.path = "/shape";
    ctx.error = [&](const std::string& e) { errors.push_back(e); };
    Array2D<int> a(1, 1);
    a(0, 0) = 4;
    // Three kinds of bad content: three cells for a 2 by 2 grid, negative sizes whose product of 1
    // happens to match the cell count, and a list where an object is expected.
    for (const char* text : {R"({"array":[1,2,3],"height":2,"width":2})",
                             R"({"array":[1],"height":-1,"width":-1})", R"([1,2])"}) {
        engine::codecFor<Array2D<int>>().read(&a, nlohmann::json::parse(text), ctx);
    }
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("shape.json"), std::string::npos);
    // The grid keeps its old size and value after three failed reads.
    EXPECT_EQ(a.width(), 1);
    EXPECT_EQ(a(0, 0), 4);
}

}  // namespace
