/*
 * Checks the sampled form of a path: vertices with a tangent, normal, time and cumulative length
 * each, and the queries by distance, time and nearest point. expectWellFormed() holds the rules
 * that every sampled path has to keep, however degenerate its input, and most tests call it before
 * looking at details. Expected values come from straight paths with obvious answers, from dense
 * sampling of the curve, or from a brute-force search. The last test holds the cursor queries to
 * the plain ones bit for bit.
 */
#include "engine/bezier/vertex_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/math/matrix4x4.h"

namespace engine {
namespace {

// Fixed-seed generator so every run checks the same points.
struct Lcg {
    std::uint32_t state;
    float next01() {
        // The wrapping unsigned step depends only on the seed, so a failing query number points to
        // the same input on each run.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next01(); }
};

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Every per-vertex value is finite, tangents and normals are unit and perpendicular, times rise from 0.
void expectWellFormed(const VertexPath& path, const char* what) {
    SCOPED_TRACE(what);
    // A failed ASSERT returns from this helper only, and the calling test goes on. The trace above
    // is what names the path in such a failure.
    ASSERT_GE(path.numPoints(), 2);
    EXPECT_TRUE(std::isfinite(path.length()));
    EXPECT_EQ(path.time(0), 0.0f);
    // A closed path is left out because its last vertex comes before the closing edge, so its time
    // stays below 1.
    if (!path.isClosed()) {
        EXPECT_EQ(path.time(path.numPoints() - 1), 1.0f);
    }
    for (int i = 0; i < path.numPoints(); ++i) {
        // Checked first and fatally, as the comparisons below would only report a NaN in a
        // confusing way.
        ASSERT_TRUE(finite(path.point(i)) && finite(path.tangent(i)) && finite(path.normal(i)))
            << "vertex " << i;
        ASSERT_TRUE(std::isfinite(path.time(i)));
        EXPECT_NEAR(path.tangent(i).magnitude(), 1.0f, 1e-4f) << "vertex " << i;
        EXPECT_NEAR(path.normal(i).magnitude(), 1.0f, 1e-4f) << "vertex " << i;
        EXPECT_NEAR(Vector3::dot(path.tangent(i), path.normal(i)), 0.0f, 1e-4f) << "vertex " << i;
        if (i > 0) {
            // Equal times are allowed, so this does not rule out coincident vertices; the
            // duplicate-point test checks edge lengths for that.
            EXPECT_GE(path.time(i), path.time(i - 1));
        }
    }
}

// The nearest point by checking every edge, written independently of the path's own index.
struct Nearest {
    // Infinity lets the first edge replace it whatever its distance.
    float sqrDistance = std::numeric_limits<float>::infinity();
    float along = 0;
};
Nearest bruteForceNearest(const VertexPath& path, Vector3 p) {
    Nearest best;
    const int n = path.numPoints();
    // A closed path has one more edge, from the last vertex to vertex 0; the remainder below finds
    // its far end.
    const int edges = path.isClosed() ? n : n - 1;
    for (int e = 0; e < edges; ++e) {
        const Vector3 a = path.point(e);
        const Vector3 b = path.point((e + 1) % n);
        const Vector3 ab = b - a;
        const float len2 = ab.sqrMagnitude();
        // A zero-length edge would divide 0 by 0, so its start point is used instead. Clamping
        // keeps the projection on the edge when the query lies beyond an end.
        const float t = len2 > 0 ? mathf::clamp01(Vector3::dot(p - a, ab) / len2) : 0.0f;
        const float d2 = (a + ab * t - p).sqrMagnitude();
        // Strictly less keeps the earliest of equally near edges. The place along the path is the
        // length up to the edge's start plus the covered share of its own length.
        if (d2 < best.sqrDistance) best = {d2, path.cumulativeLength(e) + t * std::sqrt(len2)};
    }
    return best;
}

std::vector<Vector3> circle(int anchors, float radius, float y = 0) {
    std::vector<Vector3> points;
    for (int i = 0; i < anchors; ++i) {
        // Starts on +x and turns towards +z. The first point is not repeated at the end, so
        // callers have to close the path themselves.
        const float a = 2 * mathf::PI * static_cast<float>(i) / static_cast<float>(anchors);
        points.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    }
    return points;
}

// Built once on first use and shared by reference, so tests must copy it before changing anything.
const BezierPath& curvy() {
    static const BezierPath path({{0, 0, 0}, {3, 1, 2}, {6, 0, -1}, {8, 2, 3}, {5, -1, 6}});
    return path;
}

TEST(VertexPath, StraightPathHasTwoVerticesAndExactDistances) {
    // The two numbers after the path are the allowed angle error and the minimum spacing between
    // vertices. Even at 0, the strictest setting, a straight segment needs nothing but its two
    // ends.
    const VertexPath path(BezierPath({{0, 0, 0}, {10, 0, 0}}), 0.0f, 0.0f);
    EXPECT_EQ(path.numPoints(), 2);
    EXPECT_FLOAT_EQ(path.length(), 10.0f);
    for (float d : {0.0f, 0.5f, 2.5f, 7.0f, 10.0f}) {
        EXPECT_EQ(path.getPointAtDistance(d, EndOfPathInstruction::Stop), (Vector3{d, 0, 0})) << d;
        EXPECT_EQ(path.getPointAtTime(d / 10, EndOfPathInstruction::Stop), (Vector3{d, 0, 0})) << d;
        EXPECT_EQ(path.getDirectionAtDistance(d), Vector3::right());
        // The query is moved off the line sideways only, so its projection stays at x = d.
        EXPECT_NEAR(path.getClosestDistanceAlongPath({d, 3, -2}), d, 1e-5f);
        EXPECT_NEAR(path.getClosestTimeOnPath({d, 3, -2}), d / 10, 1e-6f);
    }
    expectWellFormed(path, "straight");
}

TEST(VertexPath, UnevenCollinearAnchorsStayStraightAndUniform) {
    const VertexPath path(BezierPath({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {10, 0, 0}}), 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(path.length(), 10.0f);
    for (int i = 0; i < path.numPoints(); ++i) {
        // Time follows length and not the segment count: a vertex at x = 7 has time 0.7, although
        // that anchor ends the second of three segments.
        EXPECT_NEAR(path.time(i), path.point(i).x / 10.0f, 1e-6f);
        EXPECT_EQ(path.point(i).y, 0.0f);
        EXPECT_EQ(path.point(i).z, 0.0f);
    }
}

TEST(VertexPath, CurvedPathFollowsTheCurveAndMeasuresItsLength) {
    const BezierPath& bezier = curvy();
    std::vector<Vector3> curve;
    double arc = 0;
    for (int s = 0; s < bezier.numSegments(); ++s) {
        for (int i = 0; i <= 4000; ++i) {
            curve.push_back(bezier.evaluate(s, static_cast<float>(i) / 4000.0f));
            // Skipping i = 0 avoids reading before the first element on the first segment. On
            // later ones nothing is lost, since a segment starts where the previous one ended.
            if (i > 0) arc += Vector3::distance(curve[curve.size() - 2], curve.back());
        }
    }
    auto distanceToCurve = [&](Vector3 p) {
        float best = std::numeric_limits<float>::infinity();
        for (const Vector3& c : curve)
            best = std::min(best, Vector3::distance(c, p));
        return best;
    };
    const VertexPath path(bezier);
    expectWellFormed(path, "curvy");
    // Chords between vertices cut corners slightly, so the length is held to 0.1 percent instead
    // of being equal.
    EXPECT_NEAR(path.length(), arc, 1e-3 * arc);
    EXPECT_GT(path.numPoints(), 20);
    for (int i = 0; i < path.numPoints(); ++i) {
        EXPECT_LT(distanceToCurve(path.point(i)), 0.01f) << "vertex " << i;
        EXPECT_NEAR(path.time(i), path.cumulativeLength(i) / path.length(), 1e-6f);
        if (i + 1 < path.numPoints()) {
            // Vertices lie on the curve but the edges between them do not, so the middle of an
            // edge gets a wider limit than its ends.
            EXPECT_LT(distanceToCurve(Vector3::lerp(path.point(i), path.point(i + 1), 0.5f)), 0.02f)
                << "edge " << i;
        }
    }
    // Point, time and distance agree with each other.
    for (float t : {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 0.999f, 1.0f}) {
        // With no end instruction given, a distance beyond the end loops. The value t = 1 must
        // nevertheless stay at the end of an open path, or the closest time below would come back
        // as 0.
        const Vector3 p = path.getPointAtTime(t);
        EXPECT_EQ(p, path.getPointAtDistance(t * path.length()));
        EXPECT_NEAR(path.getClosestTimeOnPath(p), t, 1e-4f) << t;
        EXPECT_NEAR(path.getClosestDistanceAlongPath(p), t * path.length(), 1e-3f) << t;
        EXPECT_LT(Vector3::distance(path.getClosestPointOnPath(p), p), 1e-4f);
    }
}

TEST(VertexPath, ClosedPathWrapsThroughItsClosingEdge) {
    const VertexPath path(BezierPath(circle(8, 5), true, PathSpace::xz));
    expectWellFormed(path, "circle");
    const int n = path.numPoints();
    EXPECT_FALSE(path.point(n - 1) == path.point(0));  // the first vertex is not repeated
    // A curve through eight anchors only approximates a circle, hence the 2 percent.
    EXPECT_NEAR(path.length(), 2 * mathf::PI * 5, 0.02f * 2 * mathf::PI * 5);
    EXPECT_LT(path.time(n - 1), 1.0f);
    // Length includes the closing edge, and the point halfway along it lies between the last vertex and
    // vertex 0.
    const float closingStart = path.cumulativeLength(n - 1);
    EXPECT_NEAR(path.length() - closingStart, Vector3::distance(path.point(n - 1), path.point(0)), 1e-4f);
    EXPECT_EQ(path.getPointAtDistance(0.5f * (closingStart + path.length())),
              Vector3::lerp(path.point(n - 1), path.point(0), 0.5f));
    // Time 1 has gone over the closing edge as well, so it is vertex 0 and not the last vertex.
    EXPECT_EQ(path.getPointAtTime(1.0f), path.point(0));
    const float L = path.length();
    for (float d : {0.3f, 4.0f, 17.0f}) {
        // Whole turns are removed in both directions: L + d, and 3L + d further down, come back to
        // d, and -d is the same place as L - d.
        EXPECT_EQ(path.getPointAtDistance(L + d), path.getPointAtDistance(d)) << d;
        EXPECT_EQ(path.getPointAtDistance(-d), path.getPointAtDistance(L - d)) << d;
        EXPECT_EQ(path.getPointAtDistance(3 * L + d), path.getPointAtDistance(d)) << d;
    }
    // A point just before vertex 0 along the loop is found on the closing edge.
    const Vector3 nearEnd = path.getPointAtDistance(L - 0.05f);
    // A search that left out the closing edge would settle on the last vertex or on vertex 0, a
    // distance of 0 instead of nearly L.
    EXPECT_NEAR(path.getClosestDistanceAlongPath(nearEnd), L - 0.05f, 1e-3f);
}

TEST(VertexPath, EndInstructionsBeyondBothEnds) {
    // Open straight path of length 10 along x: the answer is the x of the point.
    const VertexPath path(BezierPath({{0, 0, 0}, {10, 0, 0}}));
    struct Case {
        float distance;
        EndOfPathInstruction end;
        float x;
    };
    using E = EndOfPathInstruction;
    // Loop folds by the length of 10, so -23 becomes -23 + 30 = 7, while exactly 10 stays at the
    // end. Reverse folds by 20 and mirrors the second half: 23 becomes 3, and 12 becomes 20 - 12 =
    // 8. Negative distances mirror at 0, so -12 is treated like 12.
    const Case cases[] = {
        {4, E::Loop, 4},     {10, E::Loop, 10},   {12, E::Loop, 2},     {25, E::Loop, 5},
        {-3, E::Loop, 7},    {-23, E::Loop, 7},   {4, E::Reverse, 4},   {12, E::Reverse, 8},
        {23, E::Reverse, 3}, {-3, E::Reverse, 3}, {-12, E::Reverse, 8}, {4, E::Stop, 4},
        {12, E::Stop, 10},   {1e6f, E::Stop, 10}, {-3, E::Stop, 0},     {-1e6f, E::Stop, 0},
    };
    for (const Case& c : cases) {
        const Vector3 p = path.getPointAtDistance(c.distance, c.end);
        EXPECT_NEAR(p.x, c.x, 1e-4f) << "distance " << c.distance << " instruction "
                                     << static_cast<int>(c.end);
        EXPECT_NEAR(path.getPointAtTime(c.distance / 10, c.end).x, c.x, 1e-4f);
        // Direction, normal and rotation read the same place and stay valid.
        EXPECT_EQ(path.getDirectionAtDistance(c.distance, c.end), Vector3::right());
        EXPECT_EQ(path.getNormalAtDistance(c.distance, c.end), path.normal(0));
        EXPECT_EQ(path.getRotationAtDistance(c.distance, c.end) * Vector3::forward(), Vector3::right());
    }
}

TEST(VertexPath, ClosestPointMatchesBruteForceOnRandomPoints) {
    Lcg rng{2024u};
    struct Case {
        const char* name;
        VertexPath path;
    };
    std::vector<Vector3> figureEight;
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * mathf::PI * static_cast<float>(i) / 12.0f;
        // Points 0 and 6 both fall on the origin, apart from rounding, so the loop passes through
        // itself and queries near there have two places about equally near, far apart in distance.
        figureEight.push_back({4 * std::sin(a), 0.5f * std::sin(3 * a), 3 * std::sin(2 * a)});
    }
    std::vector<Vector3> walk{{0, 0, 0}};
    // Takes its numbers from the generator that also supplies the queries, so a change of the
    // walk's length changes every query too.
    for (int i = 0; i < 200; ++i)
        walk.push_back(walk.back() + Vector3{rng.range(-2, 2), 0, rng.range(-2, 2)});
    const Case cases[] = {
        {"curvy", VertexPath(curvy())},
        {"dense curvy", VertexPath(curvy(), 0.0f, 0.0f)},
        {"circle", VertexPath(BezierPath(circle(6, 3), true, PathSpace::xz))},
        {"self-crossing loop", VertexPath(BezierPath(figureEight, true))},
        {"random walk", VertexPath(BezierPath(walk), 1.0f, 0.05f)},
    };
    for (const Case& c : cases) {
        const Bounds b = c.path.bounds();
        for (int q = 0; q < 400; ++q) {
            // The box is grown by 1 on each side and then stretched by up to 1.5, which puts
            // queries both inside and outside it. The added 1 also gives flat paths, such as the
            // circle, queries off their plane.
            const Vector3 p = b.center + Vector3::scale(b.extents + Vector3::one(),
                                                        {rng.range(-1.5f, 1.5f), rng.range(-1.5f, 1.5f),
                                                         rng.range(-1.5f, 1.5f)});
            const Nearest expected = bruteForceNearest(c.path, p);
            const PathClosestPoint got = c.path.getClosest(p);
            // The tolerance grows with the squared distance, as float error does; the constant 1
            // keeps it from vanishing for queries on the path.
            ASSERT_NEAR((got.point - p).sqrMagnitude(), expected.sqrDistance,
                        1e-5f * (1 + expected.sqrDistance))
                << c.name << " query " << q;
            // Equally near places may differ; the reported distance must name the reported point.
            EXPECT_LT(Vector3::distance(c.path.getPointAtDistance(got.distance, EndOfPathInstruction::Stop),
                                        got.point),
                      1e-3f)
                << c.name << " query " << q;
            EXPECT_NEAR(got.time, got.distance / c.path.length(), 1e-6f);
            // The single-value queries have to return exactly what getClosest() reports, so all of
            // them must pick the same place when several are equally near.
            EXPECT_EQ(c.path.getClosestDistanceAlongPath(p), got.distance);
            EXPECT_EQ(c.path.getClosestTimeOnPath(p), got.time);
            EXPECT_EQ(c.path.getClosestPointOnPath(p), got.point);
        }
    }
}

TEST(VertexPath, DuplicateInputPointsGiveACleanPath) {
    // Road points with every cell centre doubled, around two corners.
    const std::vector<Vector3> doubled = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0},
                                          {2, 0, 0}, {2, 0, 1}, {2, 0, 1}, {2, 0, 2}, {2, 0, 2}};
    // At a control length of 0 the controls sit on the anchors and the curve's derivative vanishes
    // at segment ends, so tangents there cannot come from the first derivative alone.
    for (float controlLength : {0.3f, 0.01f, 0.0f}) {
        BezierPath bezier(doubled);
        bezier.setAutoControlLength(controlLength);
        const VertexPath path(bezier, 0.0f, 0.0f);
        expectWellFormed(path, "doubled points");
        for (int i = 1; i < path.numPoints(); ++i) {
            // A doubled cell centre that survived would show up as an edge of length 0.
            EXPECT_GT(Vector3::distance(path.point(i - 1), path.point(i)), 1e-6f) << "edge " << i - 1;
        }
        EXPECT_NEAR(path.getPointAtDistance(0.5f, EndOfPathInstruction::Stop).x, 0.5f, 1e-3f);
    }
    // An anchor moved onto its neighbour, and a path that turns straight back, leave no NaN either.
    BezierPath moved({{0, 0, 0}, {1, 0, 0}, {2, 0, 1}});
    // Index 3 is anchor 1, which lands on anchor 0. The constructor's merging of repeats has
    // already run, so the sampling has to cope with this zero-length segment itself.
    moved.movePoint(3, {0, 0, 0});
    expectWellFormed(VertexPath(moved), "anchor on its neighbour");
    // The directions into and out of the middle anchor are opposite and sum to zero, so the turn
    // has no bisector to take a tangent from.
    BezierPath back({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
    back.setAutoControlLength(0.0f);
    expectWellFormed(VertexPath(back), "straight back");
}

TEST(VertexPath, AllPointsTheSameGiveAPathOfLengthZeroWithoutNaN) {
    struct Case {
        bool closed;
        PathSpace space;
        Vector3 expectedTangent;
    };
    // With no direction to follow, the tangent falls back to forward. In the xy plane forward
    // would point out of the plane, so right is used there.
    const Case cases[] = {{false, PathSpace::xyz, Vector3::forward()},
                          {true, PathSpace::xyz, Vector3::forward()},
                          {false, PathSpace::xz, Vector3::forward()},
                          {false, PathSpace::xy, Vector3::right()}};
    for (const Case& c : cases) {
        // For the planar spaces the point lies in both planes, so flattening leaves it unchanged
        // and one expected value serves both.
        const Vector3 p = c.space == PathSpace::xyz ? Vector3{1, 2, 3} : Vector3{1, 0, 0};
        const VertexPath path(BezierPath({p, p, p, p}, c.closed, c.space));
        expectWellFormed(path, "all the same");
        EXPECT_EQ(path.numPoints(), 2);
        EXPECT_EQ(path.length(), 0.0f);
        EXPECT_EQ(path.tangent(0), c.expectedTangent);
        for (auto end :
             {EndOfPathInstruction::Loop, EndOfPathInstruction::Reverse, EndOfPathInstruction::Stop}) {
            // Folding these distances by a length of 0 would give NaN, so each end instruction has
            // to treat the zero length as a special case.
            for (float d : {-5.0f, 0.0f, 3.0f}) {
                EXPECT_EQ(path.getPointAtDistance(d, end), p);
                EXPECT_TRUE(finite(path.getDirectionAtDistance(d, end)));
                EXPECT_TRUE(finite(path.getNormalAtDistance(d, end)));
                const Quaternion r = path.getRotationAtDistance(d, end);
                EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) &&
                            std::isfinite(r.w));
            }
        }
        const PathClosestPoint closest = path.getClosest({7, 7, 7});
        EXPECT_EQ(closest.point, p);
        // Time is distance over length, here 0 / 0, and must still come out as 0.
        EXPECT_EQ(closest.distance, 0.0f);
        EXPECT_EQ(closest.time, 0.0f);
    }
}

TEST(VertexPath, FramesPerSpace) {
    struct Case {
        const char* name;
        PathSpace space;
        Vector3 up;
    };
    // In a plane the normal is cross(up, tangent). In xz, heading +z, that is +x; in xy, where up
    // is back, heading +x gives -y.
    const Case cases[] = {{"xyz", PathSpace::xyz, Vector3::up()},
                          {"xz", PathSpace::xz, Vector3::up()},
                          {"xy", PathSpace::xy, Vector3::back()}};
    const std::vector<Vector3> points = {{0, 0, 0}, {2, 1, 2}, {4, -1, 1}, {5, 2, 5}};
    for (const Case& c : cases) {
        const VertexPath path(BezierPath(points, false, c.space));
        expectWellFormed(path, c.name);
        EXPECT_EQ(path.up(), c.up) << c.name;
        for (int i = 0; i < path.numPoints(); ++i) {
            const Vector3 t = path.tangent(i);
            const Vector3 n = path.normal(i);
            // Only planar paths have a fixed formula for the normal; in xyz the general checks
            // above and the rotation check below have to do.
            if (c.space != PathSpace::xyz) {
                // The normal is the right-hand side in the plane: cross(up, tangent).
                EXPECT_EQ(n, Vector3::cross(c.up, t).normalized()) << c.name << " vertex " << i;
                EXPECT_NEAR(Vector3::dot(n, c.up), 0.0f, 1e-5f);
            }
            // The rotation looks along the tangent with the normal as its up.
            const Quaternion r = path.getRotation(path.time(i));
            // The rotation is fetched through the vertex's time and not its index, so this also
            // shows that the lookup lands on the right vertex.
            EXPECT_LT(Vector3::distance(r * Vector3::forward(), t), 1e-3f) << c.name << " vertex " << i;
            EXPECT_LT(Vector3::distance(r * Vector3::up(), n), 1e-3f) << c.name << " vertex " << i;
        }
    }
}

TEST(VertexPath, LevelPathIn3DHasHorizontalRightHandNormals) {
    // A road on the ground in 3D space: the normal is the right-hand side and tangent x normal is world up,
    // as the road mesh and agents rely on.
    const VertexPath path(BezierPath({{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 6}, {-2, 0, 8}}));
    for (int i = 0; i < path.numPoints(); ++i) {
        EXPECT_NEAR(path.normal(i).y, 0.0f, 1e-4f) << i;
        // For example, heading +z with the normal at +x, the cross product of the two is +y.
        // Swapping the operands would point it down.
        EXPECT_LT(Vector3::distance(Vector3::cross(path.tangent(i), path.normal(i)), Vector3::up()), 1e-3f)
            << i;
    }
    const VertexPath north(BezierPath({{0, 0, 0}, {0, 0, 3}}));
    EXPECT_EQ(north.normal(0), Vector3::right());  // heading +z, the right-hand side is +x
}

TEST(VertexPath, ClosedLoopNormalsHaveNoSeam) {
    // A rollercoaster-like loop: frames carried once around it come back turned by well over 100 degrees,
    // so without spreading that twist over the loop the normals would jump where it closes.
    std::vector<Vector3> loop;
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * mathf::PI * static_cast<float>(i) / 12.0f;
        loop.push_back({5 * std::sin(a), 4 * std::sin(2 * a), 3 * std::cos(a) + 3 * std::sin(2 * a)});
    }
    const VertexPath path(BezierPath(loop, true));
    expectWellFormed(path, "twisted loop");
    const int n = path.numPoints();
    float maxStep = 0;
    // Stops before the closing pair on purpose, so that the seam can be measured against the
    // ordinary steps.
    for (int i = 0; i + 1 < n; ++i)
        maxStep = std::max(maxStep, Vector3::angle(path.normal(i), path.normal(i + 1)));
    EXPECT_LT(maxStep, 10.0f);
    // The step over the seam may be no larger than the largest step elsewhere; a twist left over
    // at the closing point would all appear here.
    EXPECT_LE(Vector3::angle(path.normal(n - 1), path.normal(0)), maxStep);
}

TEST(VertexPath, AccuracySettingsTradeVerticesForError) {
    const int dense = VertexPath(curvy(), 0.0f, 0.0f).numPoints();
    const int fine = VertexPath(curvy(), 0.3f, 0.0f).numPoints();
    const int coarse = VertexPath(curvy(), 5.0f, 0.0f).numPoints();
    // A larger angle error permits fewer vertices, so the counts have to fall as the setting rises
    // from 0 to 0.3 to 5.
    EXPECT_GT(dense, fine);
    EXPECT_GT(fine, coarse);
    for (float spacing : {0.25f, 1.0f}) {
        const VertexPath spaced(curvy(), 0.0f, spacing);
        expectWellFormed(spaced, "spaced");
        // The last edge is left out because the path's end anchor is kept in any case, however
        // close the vertex before it is.
        for (int i = 0; i + 2 < spaced.numPoints(); ++i) {
            // The factor gives room for rounding in a spacing that is met only just.
            EXPECT_GE(Vector3::distance(spaced.point(i), spaced.point(i + 1)), spacing * 0.999f)
                << "edge " << i;
        }
        EXPECT_EQ(spaced.point(spaced.numPoints() - 1), curvy().getAnchor(curvy().numAnchors() - 1));
    }
}

TEST(VertexPath, TransformRelativeConstructionGivesWorldSpaceData) {
    const std::vector<Vector3> local = {{0, 0, 0}, {2, 0, 1}, {3, 0, 4}, {1, 0, 6}};
    const PathTransform transform{{10, 2, -5}, Quaternion::euler(30, 90, 0), {2, 2, 2}};
    // Worked out by hand in the order scale, rotation, translation, which is the order the path
    // has to apply as well.
    std::vector<Vector3> world;
    for (const Vector3& p : local)
        world.push_back(transform.position + transform.rotation * (p * 2.0f));

    // With a uniform scale the automatic controls are the same in either frame, so both paths coincide.
    for (PathSpace space : {PathSpace::xyz, PathSpace::xz}) {
        const VertexPath relative(BezierPath(local, false, space), transform);
        // Uses xyz in both rounds, because the tilted world points lie in none of the axis planes
        // and a planar space would flatten them.
        const VertexPath direct(BezierPath(world, false, PathSpace::xyz));
        ASSERT_EQ(relative.numPoints(), direct.numPoints());
        EXPECT_NEAR(relative.length(), 2 * VertexPath(BezierPath(local, false, space)).length(), 1e-3f);
        EXPECT_NEAR(relative.length(), direct.length(), 1e-3f);
        // The up vector is rotated but not scaled or moved, so it stays a unit direction.
        EXPECT_EQ(relative.up(), transform.rotation * Vector3::up());
        for (int i = 0; i < relative.numPoints(); ++i) {
            // Vertices are compared index by index, so sampling must also choose the same places
            // on both curves, which the equal counts alone would not show.
            EXPECT_LT(Vector3::distance(relative.point(i), direct.point(i)), 1e-4f) << i;
            EXPECT_LT(Vector3::distance(relative.tangent(i), direct.tangent(i)), 1e-4f) << i;
        }
        // The matrix form is the same transform.
        const VertexPath matrix(BezierPath(local, false, space),
                                Matrix4x4::trs(transform.position, transform.rotation, transform.scale));
        ASSERT_EQ(matrix.numPoints(), relative.numPoints());
        for (int i = 0; i < matrix.numPoints(); ++i) {
            EXPECT_LT(Vector3::distance(matrix.point(i), relative.point(i)), 1e-4f) << i;
            EXPECT_LT(Vector3::distance(matrix.normal(i), relative.normal(i)), 1e-4f) << i;
        }
    }
}

TEST(VertexPath, NonUniformScaleKeepsTangentsOnTheCurveAndNormalsInThePlane) {
    const BezierPath local({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}}, false, PathSpace::xz);
    // Stretching changes directions: a local heading of (1, 0, 1) becomes (3, 0, 0.5) before the
    // rotation. Tangents that were merely rotated would leave the curve.
    const PathTransform transform{{0, 0, 0}, Quaternion::euler(0, 45, 0), {3, 1, 0.5f}};
    const VertexPath path(local, transform, 0.0f, 0.0f);
    expectWellFormed(path, "stretched");
    EXPECT_EQ(path.up(), Vector3::up());
    // Covers inner vertices only, since the chord needs a neighbour on either side.
    for (int i = 1; i + 1 < path.numPoints(); ++i) {
        const Vector3 chord = (path.point(i + 1) - path.point(i - 1)).normalized();
        // A dot product of 0.99 allows about 8 degrees between the tangent and the chord, enough
        // for the bend between neighbouring vertices.
        EXPECT_GT(Vector3::dot(chord, path.tangent(i)), 0.99f) << i;
        EXPECT_NEAR(path.point(i).y, 0.0f, 1e-5f);
        EXPECT_NEAR(path.normal(i).y, 0.0f, 1e-5f);
    }
    // Scaled first to (9, 0, 0.5) and then rotated; the reverse order would stretch along the
    // wrong axes.
    const Vector3 end = transform.rotation * Vector3::scale({3, 0, 1}, transform.scale);
    EXPECT_EQ(path.point(path.numPoints() - 1), end);
}

TEST(VertexPath, BoundsHoldEveryVertex) {
    const VertexPath path(curvy());
    const Bounds b = path.bounds();
    Vector3 lo = path.point(0), hi = lo;
    for (const Vector3& p : path.points()) {
        lo = Vector3::min(lo, p);
        hi = Vector3::max(hi, p);
    }
    EXPECT_EQ(b.min(), lo);
    EXPECT_EQ(b.max(), hi);
    // The vertices lie on the curve, so their box is inside the curve's box and nearly fills it.
    const Bounds curve = curvy().bounds();
    EXPECT_TRUE(curve.contains(b.min()) && curve.contains(b.max()));
    // Sampling can miss the curve's true extremes, so the vertex box may fall short of the curve's
    // box, but by less than 0.05.
    EXPECT_LT(Vector3::distance(curve.min(), b.min()), 0.05f);
    EXPECT_LT(Vector3::distance(curve.max(), b.max()), 0.05f);
}

TEST(VertexPath, IsAValueIndependentOfItsBezierPath) {
    BezierPath bezier({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    const VertexPath path(bezier);
    const VertexPath copy = path;
    // Copies the values out, so the comparison below would notice if the path still shared points
    // with the curve.
    const std::vector<Vector3> before(path.points().begin(), path.points().end());
    // Index 6 is the last anchor, so this changes the end of the curve and the controls near it.
    bezier.movePoint(6, {9, 9, 9});
    EXPECT_EQ(std::vector<Vector3>(path.points().begin(), path.points().end()), before);
    EXPECT_EQ(std::vector<Vector3>(copy.points().begin(), copy.points().end()), before);
    EXPECT_EQ(copy.length(), path.length());
    // Valid vertex indices run from 0 to numPoints() - 1; both ends are tried, one on each
    // accessor.
    EXPECT_THROW(path.point(path.numPoints()), std::out_of_range);
    EXPECT_THROW(path.time(-1), std::out_of_range);
}

// Compares memory and not values: NaN equals the same NaN, which == would deny, and 0 differs from
// -0. T has to be trivially copyable and free of padding, as padding bytes could differ between
// equal values.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A walker's cursor must give exactly the plain queries' answers whatever order it asks in: small steps
// either way, jumps, distances beyond the ends, not-a-number, and a cursor carried between paths.
TEST(VertexPath, CursorQueriesAnswerExactlyAsThePlainOnes) {
    struct PathCase {
        const char* name;
        VertexPath path;
    };
    const std::vector<PathCase> paths = {
        {"straight", VertexPath(BezierPath({{0, 0, 0}, {10, 0, 0}}), 0.0f, 0.0f)},
        {"straight other way", VertexPath(BezierPath({{0, 0, 0}, {0, 0, -6}}), 0.0f, 0.0f)},
        {"curvy", VertexPath(curvy())},
        {"corner", VertexPath(BezierPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}))},
        {"closed", VertexPath(BezierPath(circle(5, 3.0f), true))},
        {"length zero", VertexPath(BezierPath({{1, 1, 1}, {1, 1, 1}}))},
    };
    // The same walk returns to ordinary distances after a NaN, so a cursor must not be left
    // unusable by one.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Walk {
        const char* name;
        std::vector<float> fractions;  // of the length
    };
    std::vector<Walk> walks = {
        {"beyond the ends and not a number", {-0.5f, -0.01f, 0.0f, 1.0f, 1.01f, 2.7f, nan, 0.5f, nan, 0.0f}},
    };
    Walk forward{"small steps forward", {}};
    Walk backward{"small steps back", {}};
    // Steps of 1/400 of the length mostly stay on the current edge or move to the next, the case a
    // cursor exists for. The two walks cover the same range in opposite directions.
    for (int i = 0; i <= 400; ++i) {
        forward.fractions.push_back(static_cast<float>(i) / 400.0f);
        backward.fractions.push_back(1.0f - static_cast<float>(i) / 400.0f);
    }
    Walk jumps{"jumps", {}};
    Lcg random{7};
    // One in seven of these lies before the start or beyond the end on average, so jumps are mixed
    // with folding under Loop and Reverse.
    for (int i = 0; i < 200; ++i)
        jumps.fractions.push_back(random.range(-0.2f, 1.2f));
    walks.push_back(forward);
    walks.push_back(backward);
    walks.push_back(jumps);

    for (EndOfPathInstruction end :
         {EndOfPathInstruction::Stop, EndOfPathInstruction::Loop, EndOfPathInstruction::Reverse}) {
        // One cursor for every path and walk, so that each starts from another path's edge and turn.
        VertexPath::Cursor pointCursor;
        // Kept apart from the point cursor. With a shared one, the pose query would start from the
        // edge just found for the same distance and never have to search.
        VertexPath::Cursor poseCursor;
        for (const PathCase& p : paths) {
            for (const Walk& walk : walks) {
                SCOPED_TRACE(::testing::Message() << p.name << ", " << walk.name << ", end " << int(end));
                for (float f : walk.fractions) {
                    // Walks are stored as fractions so that the same ones fit each path. On the
                    // path of length zero, every finite fraction becomes distance 0.
                    const float d = f * p.path.length();
                    const Vector3 point = p.path.getPointAtDistance(d, end);
                    const Quaternion rotation = p.path.getRotationAtDistance(d, end);
                    const Vector3 cursorPoint = p.path.getPointAtDistance(d, end, pointCursor);
                    const VertexPath::Pose pose = p.path.getPoseAtDistance(d, end, poseCursor);
                    // Fatal, because one wrong answer may leave the cursor in a bad place and make
                    // the following steps fail as well.
                    ASSERT_TRUE(sameBits(cursorPoint, point)) << "point at " << d;
                    ASSERT_TRUE(sameBits(pose.point, point)) << "pose point at " << d;
                    ASSERT_TRUE(sameBits(pose.rotation, rotation)) << "pose turn at " << d;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
