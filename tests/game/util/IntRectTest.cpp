/*
 * Tests an integer rectangle stored as a corner, a width and a height: its text and hash,
 * construction from bounds, containment, in-place changes, intersection and union. The far edges
 * are exclusive for containment, whereas fromLTRB() takes inclusive bounds, and the cases cover
 * both readings.
 */
#include "game/util/IntRect.h"

#include <gtest/gtest.h>

#include <bit>
#include <unordered_set>

namespace {

TEST(IntRectTest, StringForm) {
    EXPECT_EQ(IntRect(1, -2, 3, 4).toString(), "{X=1,Y=-2,Width=3,Height=4}");
    EXPECT_EQ(IntRect::kEmpty.toString(), "{X=0,Y=0,Width=0,Height=0}");
}

TEST(IntRectTest, HashRotatesTheFieldsRight) {
    const IntRect cases[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0},
                             {0, 0, 1, 0}, {0, 0, 0, 1}, {5, -6, 7, 8}};
    for (const IntRect& r : cases) {
        SCOPED_TRACE(r.toString());
        // The casts to unsigned make the rotation work on the bit pattern, also for negative
        // fields. Rotating right by 19 equals rotating left by 13, so y = 1 gives 1 << 13;
        // likewise 6 gives 26 and 25 gives 7.
        const uint32_t expected = uint32_t(r.x) ^ std::rotr(uint32_t(r.y), 19) ^
                                  std::rotr(uint32_t(r.width), 6) ^ std::rotr(uint32_t(r.height), 25);
        EXPECT_EQ(uint32_t(r.hashCode()), expected);
    }
    EXPECT_EQ(IntRect(0, 1, 0, 0).hashCode(), 1 << 13);
    EXPECT_EQ(IntRect(0, 0, 1, 0).hashCode(), 1 << 26);
    EXPECT_EQ(IntRect(0, 0, 0, 1).hashCode(), 1 << 7);
    std::unordered_set<IntRect> set{{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 3, 3, 4}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(IntRectTest, FromInclusiveBounds) {
    const IntRect cell = IntRect::fromLTRB(2, 3, 2, 3);
    EXPECT_EQ(cell, IntRect(2, 3, 1, 1));
    EXPECT_EQ(cell.right(), 2);
    EXPECT_EQ(cell.top(), 3);
    // Both bounds count, so the width is 4 - (-1) + 1 = 6 and the height 2 - 0 + 1 = 3.
    EXPECT_EQ(IntRect::fromLTRB(-1, 0, 4, 2), IntRect(-1, 0, 6, 3));
}

TEST(IntRectTest, ContainmentExcludesTheFarEdges) {
    // Covers x from 2 to 5 and y from 3 to 7.
    const IntRect r(2, 3, 4, 5);
    EXPECT_TRUE(r.contains(2, 3));
    EXPECT_TRUE(r.contains(5, 7));
    EXPECT_FALSE(r.contains(6, 3));
    EXPECT_FALSE(r.contains(2, 8));
    EXPECT_FALSE(r.isWithinBounds(1, 3));
    // An inner rectangle may share the far edges: 3 + 3 = 6 and 4 + 4 = 8 still fit, while a width
    // of 4 reaches 7 and does not.
    EXPECT_TRUE(r.contains(IntRect(3, 4, 3, 4)));
    EXPECT_TRUE(r.contains(r));
    EXPECT_FALSE(r.contains(IntRect(3, 4, 4, 4)));
}

TEST(IntRectTest, EqualityIsFieldByField) {
    EXPECT_EQ(IntRect(1, 2, 3, 4), IntRect(1, 2, 3, 4));
    EXPECT_NE(IntRect(1, 2, 3, 4), IntRect(1, 5, 3, 4));
    EXPECT_TRUE(IntRect().isEmpty());
    // Zero size is not enough to be empty; the position has to be zero as well.
    EXPECT_FALSE(IntRect(1, 0, 0, 0).isEmpty());
}

TEST(IntRectTest, PropertiesAndInPlaceChanges) {
    IntRect r(1, 2, 3, 4);
    EXPECT_EQ(r.size(), IntVec2(3, 4));
    EXPECT_EQ(r.origin(), IntVec2(1, 2));
    r.setOrigin({5, 6});
    r.setSize({7, 8});
    EXPECT_EQ(r, IntRect(5, 6, 7, 8));
    r.offset(-5, 1);
    EXPECT_EQ(r, IntRect(0, 7, 7, 8));
    // Grows on both sides: x goes from 0 to -1 and the width from 7 to 9, y from 7 to 5 and the
    // height from 8 to 12.
    r.inflate(1, 2);
    EXPECT_EQ(r, IntRect(-1, 5, 9, 12));
    EXPECT_EQ(IntRect::inflate(IntRect(0, 0, 1, 1), 1, 1), IntRect(-1, -1, 3, 3));
}

TEST(IntRectTest, IntersectionAndUnion) {
    struct Case {
        IntRect a, b, intersection;
        bool intersects;
    };
    const Case cases[] = {
        {{0, 0, 4, 4}, {2, 2, 4, 4}, {2, 2, 2, 2}, true},
        {{0, 0, 2, 2}, {2, 0, 2, 2}, {2, 0, 0, 2}, false},  // touching: zero width, not Empty
        {{0, 0, 2, 2}, {5, 5, 1, 1}, IntRect::kEmpty, false},
        {{0, 0, 10, 10}, {3, 3, 1, 1}, {3, 3, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + " " + c.b.toString());
        EXPECT_EQ(IntRect::intersect(c.a, c.b), c.intersection);
        EXPECT_EQ(c.a.intersectsWith(c.b), c.intersects);
        IntRect inPlace = c.a;
        inPlace.intersect(c.b);
        EXPECT_EQ(inPlace, c.intersection);
    }
    // The union spans x from 0 to 6 and y from -1 to 2, including the gap between the two.
    EXPECT_EQ(IntRect::unionOf({0, 0, 2, 2}, {5, -1, 1, 1}), IntRect(0, -1, 6, 3));
}

}  // namespace
