/*
 * Checks how a path of cubic segments is built from anchors and edited afterwards. Points are
 * stored as anchor, control, control, anchor and so on, so index 3 * a is anchor a and the rest
 * are controls, which automatic mode solves from the anchors. Many edit tests therefore compare
 * the edited path with one built afresh from the same anchors: equal points show that no stale
 * control was left behind.
 */
#include "engine/bezier/bezier_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/bezier/cubic_bezier.h"

namespace engine {
namespace {

// Gives (0,0,0), (1,0,1), (2,0,0) and so on. Neighbours always differ, so no point is merged away
// and the count of anchors equals n.
std::vector<Vector3> zigzag(int n) {
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i)
        points.push_back({static_cast<float>(i), 0.0f, static_cast<float>(i % 2)});
    return points;
}

TEST(BezierPath, CountsPointsAnchorsAndSegments) {
    struct Case {
        int anchors;
        bool closed;
        int points;
        int segments;
    };
    // An open path of n anchors has 3(n - 1) + 1 points and n - 1 segments, a closed one 3n points
    // and n segments. For 3 anchors that is 7 and 2 against 9 and 3.
    const Case cases[] = {{2, false, 4, 1}, {3, false, 7, 2}, {5, false, 13, 4},
                          {2, true, 6, 2},  {3, true, 9, 3},  {5, true, 15, 5}};
    for (const Case& c : cases) {
        const BezierPath path(zigzag(c.anchors), c.closed);
        EXPECT_EQ(path.numAnchors(), c.anchors) << c.anchors << (c.closed ? " closed" : " open");
        EXPECT_EQ(path.numPoints(), c.points);
        EXPECT_EQ(path.numSegments(), c.segments);
        for (int a = 0; a < c.anchors; ++a)
            EXPECT_EQ(path.getPoint(3 * a), zigzag(c.anchors)[a]);
        // Segments join up, and a closed path's last segment ends on anchor 0.
        for (int s = 0; s < c.segments; ++s) {
            const auto seg = path.getPointsInSegment(s);
            EXPECT_EQ(seg[0], path.getAnchor(s));
            // The remainder matters only for a closed path; on an open one s + 1 never passes the
            // last anchor.
            EXPECT_EQ(seg[3], path.getAnchor((s + 1) % c.anchors));
        }
    }
}

TEST(BezierPath, FewerThanTwoPointsIsInvalidArgument) {
    EXPECT_THROW(BezierPath(std::vector<Vector3>{}), std::invalid_argument);
    EXPECT_THROW(BezierPath(std::vector<Vector3>{{1, 2, 3}}), std::invalid_argument);
    EXPECT_THROW(BezierPath(std::vector<Vector3>{{1, 2, 3}}, true), std::invalid_argument);
}

TEST(BezierPath, MergesConsecutiveDuplicatePoints) {
    // Road code repeats cell centres; every repeat would otherwise be a zero-length segment.
    const BezierPath path(
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 1 + 1e-7f}});
    // Seven inputs leave three anchors. The last one differs from its neighbour by about 1e-7 in z
    // and is still merged, so the comparison has a small tolerance.
    ASSERT_EQ(path.numAnchors(), 3);
    EXPECT_EQ(path.getAnchor(1), (Vector3{1, 0, 0}));
    EXPECT_EQ(path.getAnchor(2), (Vector3{1, 0, 1}));
}

TEST(BezierPath, ClosedPathDropsALastPointRepeatingTheFirst) {
    const BezierPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 0}}, true);
    EXPECT_EQ(path.numAnchors(), 3);
    EXPECT_EQ(path.numSegments(), 3);
    // An open path keeps it: it is a real end point there.
    EXPECT_EQ(BezierPath({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 0}}).numAnchors(), 4);
}

TEST(BezierPath, AllPointsTheSameGiveTwoCoincidentAnchors) {
    for (bool closed : {false, true}) {
        const BezierPath path({{2, 1, 3}, {2, 1, 3}, {2, 1, 3}}, closed);
        // Merging all repeats would leave a single anchor, which cannot form a segment, so two
        // coincident ones are kept.
        EXPECT_EQ(path.numAnchors(), 2);
        for (const Vector3& p : path.points())
            EXPECT_EQ(p, (Vector3{2, 1, 3}));
        const Bounds b = path.bounds();
        EXPECT_EQ(b.center, (Vector3{2, 1, 3}));
        EXPECT_EQ(b.extents, Vector3::zero());
    }
}

TEST(BezierPath, PlanarSpacesKeepEveryPointInTheirPlane) {
    const std::vector<Vector3> input = {{0, 1, 2}, {3, 4, 5}, {6, -7, 8}};
    BezierPath xz(input, false, PathSpace::xz);
    BezierPath xy(input, false, PathSpace::xy);
    // Index 3 is anchor 1. The y of 9 is dropped because edits are flattened into the plane just
    // like the constructor's input.
    xz.movePoint(3, {9, 9, 9});
    xy.addSegmentToEnd({1, 1, 1});
    for (const Vector3& p : xz.points())
        EXPECT_EQ(p.y, 0.0f);
    for (const Vector3& p : xy.points())
        EXPECT_EQ(p.z, 0.0f);
    EXPECT_EQ(xz.getAnchor(1), (Vector3{9, 0, 9}));

    BezierPath space(input);
    // Changing the space also flattens the points already stored, not only those added later.
    space.setSpace(PathSpace::xz);
    for (const Vector3& p : space.points())
        EXPECT_EQ(p.y, 0.0f);
}

TEST(BezierPath, AutomaticControlsLieOnTheTurnBisectorPerpendicular) {
    // A right-angle corner at (1, 0, 0): controls along the line at 45 degrees, at the control length
    // times the distance to each neighbour.
    BezierPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}});
    path.setAutoControlLength(0.25f);
    const Vector3 anchor = path.getPoint(3);
    const Vector3 before = path.getPoint(2) - anchor;
    const Vector3 after = path.getPoint(4) - anchor;
    const float s = std::sqrt(0.5f);
    // The path arrives along +x and leaves along +z, so both controls lie on the direction (s, 0,
    // s), on opposite sides of the anchor. The neighbours are 1 and 2 away, which gives control
    // distances of 0.25 x 1 and 0.25 x 2.
    EXPECT_EQ(before, (Vector3{-s, 0, -s} * 0.25f));
    EXPECT_EQ(after, (Vector3{s, 0, s} * 0.5f));
}

TEST(BezierPath, ZeroControlLengthGivesAPolyline) {
    BezierPath path(zigzag(5));
    path.setAutoControlLength(0.0f);
    for (int s = 0; s < path.numSegments(); ++s) {
        const auto seg = path.getPointsInSegment(s);
        const Vector3 chord = (seg[3] - seg[0]).normalized();
        for (float t : {0.25f, 0.5f, 0.75f}) {
            const Vector3 offset = cubic_bezier::evaluate(seg, t) - seg[0];
            // With a unit chord, the magnitude of the cross product is the distance of the curve
            // point from the chord's line.
            EXPECT_LT(Vector3::cross(offset, chord).magnitude(), 1e-5f) << "segment " << s << " t " << t;
        }
    }
    EXPECT_EQ(path.autoControlLength(), 0.0f);
    path.setAutoControlLength(-1.0f);
    // A negative length is clamped to 0, not refused.
    EXPECT_EQ(path.autoControlLength(), 0.0f);
}

TEST(BezierPath, CollinearAnchorsGiveAStraightPath) {
    const BezierPath path({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    for (const Vector3& p : path.points()) {
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(p.z, 0.0f);
    }
    EXPECT_TRUE(path.bounds().extents.y == 0.0f && path.bounds().extents.z == 0.0f);
}

TEST(BezierPath, MovingAnAnchorResolvesItsNeighbourControls) {
    BezierPath path(zigzag(5));
    const BezierPath before = path;
    // Index 6 is anchor 2, the middle one of five, with its controls at indices 5 and 7.
    path.movePoint(6, {2, 3, 0});
    EXPECT_EQ(path.getPoint(6), (Vector3{2, 3, 0}));
    // Anchors 1..3 changed their controls; anchor 0's far control (index 1) and the last ones did not move
    // except through the open-end rule, which follows the neighbouring control.
    EXPECT_FALSE(path.getPoint(5) == before.getPoint(5));
    EXPECT_FALSE(path.getPoint(7) == before.getPoint(7));
    EXPECT_EQ(path.getPoint(0), before.getPoint(0));
    EXPECT_EQ(path.getPoint(12), before.getPoint(12));
    EXPECT_EQ(path.points().size(), before.points().size());
    // The copy took the version along, so an edit has to raise it for holders of old results to
    // notice.
    EXPECT_GT(path.version(), before.version());
}

TEST(BezierPath, ControlPointsMoveOnlyInFreeMode) {
    BezierPath path(zigzag(3));
    // Index 1 is a control. In automatic mode it is derived from the anchors, so moving it is
    // refused instead of being overwritten later.
    EXPECT_THROW(path.movePoint(1, {5, 5, 5}), std::logic_error);
    path.setControlMode(ControlMode::Free);
    // Read before index 1 is moved. The check after the anchor move still uses it, so moving one
    // control must leave the control at the other end of its segment alone.
    const Vector3 control2 = path.getPoint(2);
    path.movePoint(1, {5, 5, 5});
    EXPECT_EQ(path.getPoint(1), (Vector3{5, 5, 5}));
    // In free mode an anchor carries its controls with it.
    const Vector3 delta{0, 1, 0};
    const Vector3 anchor = path.getPoint(3);
    const Vector3 c4 = path.getPoint(4);
    path.movePoint(3, anchor + delta);
    EXPECT_EQ(path.getPoint(2), control2 + delta);
    EXPECT_EQ(path.getPoint(4), c4 + delta);
    // Back to automatic: every control is solved again.
    path.setControlMode(ControlMode::Automatic);
    // The hand-moved control at index 1 is lost here: the result equals a path that never left
    // automatic mode.
    EXPECT_EQ(path.points(), BezierPath({path.getAnchor(0), path.getAnchor(1), path.getAnchor(2)}).points());
}

TEST(BezierPath, BadIndicesAreOutOfRange) {
    BezierPath path(zigzag(3));
    EXPECT_THROW(path.getPoint(-1), std::out_of_range);
    // Three open anchors give points 0 to 6, anchors 0 to 2 and segments 0 to 1, so each index
    // used here is the first one past an end.
    EXPECT_THROW(path.getPoint(7), std::out_of_range);
    EXPECT_THROW(path.getAnchor(3), std::out_of_range);
    EXPECT_THROW(path.getPointsInSegment(2), std::out_of_range);
    EXPECT_THROW(path.movePoint(7, {}), std::out_of_range);
}

TEST(BezierPath, AddSegmentToEndAppendsAnAnchor) {
    for (bool closed : {false, true}) {
        BezierPath path(zigzag(3), closed);
        path.addSegmentToEnd({5, 0, 5});
        EXPECT_EQ(path.numAnchors(), 4);
        EXPECT_EQ(path.getAnchor(3), (Vector3{5, 0, 5}));
        // On a closed path the new anchor goes between the last anchor and anchor 0, and the
        // closing segment is solved again from it.
        EXPECT_EQ(path.points(), BezierPath({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {5, 0, 5}}, closed).points());
        // A repeat of the last anchor adds no zero-length segment.
        path.addSegmentToEnd({5, 0, 5});
        EXPECT_EQ(path.numAnchors(), 4);
    }
}

TEST(BezierPath, ClosingAndOpeningAddAndRemoveTheClosingSegment) {
    BezierPath path(zigzag(4));
    path.setClosed(true);
    EXPECT_EQ(path.numSegments(), 4);
    EXPECT_EQ(path.points(), BezierPath(zigzag(4), true).points());
    path.setClosed(false);
    EXPECT_EQ(path.numSegments(), 3);
    // Opening must also restore the end controls, which had been bent towards the closing segment.
    EXPECT_EQ(path.points(), BezierPath(zigzag(4), false).points());
}

TEST(BezierPath, BoundsHoldTheWholeCurveAndNoMore) {
    const BezierPath path({{0, 0, 0}, {2, 1, 3}, {4, -1, 0}, {1, 2, -2}}, true);
    Vector3 lo = path.getPoint(0), hi = lo;
    for (int s = 0; s < path.numSegments(); ++s) {
        for (int i = 0; i <= 500; ++i) {
            const Vector3 p = path.evaluate(s, static_cast<float>(i) / 500.0f);
            lo = Vector3::min(lo, p);
            hi = Vector3::max(hi, p);
        }
    }
    const Bounds b = path.bounds();
    // Comparing corners both ways catches a box that cuts the curve as well as one that is too
    // large, such as the box of the control points.
    EXPECT_LT(Vector3::distance(b.min(), lo), 1e-4f);
    EXPECT_LT(Vector3::distance(b.max(), hi), 1e-4f);
}

}  // namespace
}  // namespace engine
