/*
 * Covers Rect as an origin plus a size, with the maximum edges derived as x + width and y +
 * height. It checks how the setters trade position against size, which edges belong to the rect,
 * and the mapping to and from 0..1 coordinates.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Rect, EdgesAndDerivedValues) {
    const Rect r{1, 2, 4, 6};
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.position(), Vector2(1, 2));
    EXPECT_EQ(Rect::minMax(1, 2, 5, 8), r);
}

TEST(Rect, MovingAnEdgeKeepsTheOpposite) {
    // The steps build on each other: raising xMin to 4 cuts the width from 10 to 6, and centring
    // the 6 by 3 rect puts its corner at (-3, -1.5).
    Rect r{0, 0, 10, 10};
    r.setXMin(4);
    EXPECT_EQ(r, (Rect{4, 0, 6, 10}));
    r.setYMax(3);
    EXPECT_EQ(r, (Rect{4, 0, 6, 3}));
    r.setCenter({0, 0});
    EXPECT_EQ(r, (Rect{-3, -1.5f, 6, 3}));
}

TEST(Rect, ContainsIsHalfOpen) {
    // Maximum edges are outside, so a point on the border of two adjacent rects belongs to just
    // one.
    const Rect r{0, 0, 2, 2};
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{0, 0}, true},  {{1, 1}, true},  {{1.999f, 1.999f}, true},
        {{2, 1}, false}, {{1, 2}, false}, {{-0.001f, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(Rect, OverlapsExcludesSharedEdges) {
    const Rect r{0, 0, 2, 2};
    EXPECT_TRUE(r.overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(r.overlaps({0.5f, 0.5f, 0.5f, 0.5f}));  // inside
    EXPECT_FALSE(r.overlaps({2, 0, 2, 2}));             // touching
    EXPECT_FALSE(r.overlaps({0, 3, 2, 2}));
}

TEST(Rect, NormalizedCoordinatesRoundTripAndClamp) {
    const Rect r{10, 20, 100, 50};
    EXPECT_EQ(r.normalizedToPoint({0.5f, 0.5f}), Vector2(60, 45));
    // Inputs are clamped to 0..1 first: (2, -1) acts as (1, 0).
    EXPECT_EQ(Rect::normalizedToPoint(r, {2, -1}), Vector2(110, 20));
    EXPECT_EQ(r.pointToNormalized({35, 30}), Vector2(0.25f, 0.2f));
    EXPECT_EQ(Rect::pointToNormalized(r, {0, 1000}), Vector2(0, 1));
    EXPECT_EQ(Rect{}.pointToNormalized({5, 5}), Vector2(0, 0));  // empty rect, no NaN
}

}  // namespace
}  // namespace engine
