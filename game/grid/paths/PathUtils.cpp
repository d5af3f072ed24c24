/*
 * Builds the polyline in one pass over the cells, appending each centre as it goes. A corner can
 * only be recognised one cell later, so the pass then takes back the last stored point and puts a
 * rounded group in its place. The last cell is handled apart, since it may end at its centre, in
 * an extension or at a pivot.
 */
#include "game/grid/paths/PathUtils.h"

#include "engine/math/mathf.h"
#include "game/util/VectorUtils.h"

namespace RoadSort::PathUtils {

namespace {

using engine::Vector2;
using engine::Vector3;

Vector3 unit(Vector3 v) {
    const float length = v.magnitude();
    // Coincident points give a zero direction instead of a division by zero, so offsets along it
    // vanish.
    return length > 0.00001f ? v / length : Vector3::zero();
}
Vector2 unit(Vector2 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector2::zero();
}
bool isZero(Vector2 v) {
    // The squared limit 1e-10 matches the length limit 0.00001 in unit().
    return v.sqrMagnitude() < 1e-10f;
}
Vector3 lift(Vector2 p) {
    return {p.x, 0.0f, p.y};
}
Vector3 mid(Vector3 a, Vector3 b) {
    return a + (b - a) * 0.5f;
}
// Moves each component that is not about 0 by half a cell toward zero.
Vector2 halveTowardZero(Vector2 p) {
    // With cells one unit apart and a last step along +x, a pivot of -0.4 becomes 0.1. Added to
    // the midpoint, 0.5 before the centre, it ends 0.4 before the centre, just where the pivot
    // lay, without running to the centre and back.
    const auto step = [](float v) {
        if (engine::mathf::approximately(v, 0.0f)) return v;
        return v > 0.0f ? v - 0.5f : v + 0.5f;
    };
    return {step(p.x), step(p.y)};
}

}  // namespace

std::vector<Vector3> getPathPoints(const Jam::Grid& grid, std::span<const IntVec2> path, bool roundedCorners,
                                   Vector2 startPivot, Vector2 endPivot, bool extendStart, bool extendEnd,
                                   bool moreCurved) {
    std::vector<Vector3> points;
    if (path.empty()) return points;
    const float t = grid.totalCellSize();
    const float r = moreCurved ? kCornerOffsetMoreCurved : kCornerOffset;
    const auto centre = [&grid](IntVec2 c) { return grid.getWorldCellPosition(c.x, c.y, true, true); };
    const size_t n = path.size();
    points.reserve(n + 8);

    for (size_t i = 0; i < n; ++i) {
        Vector3 cur = centre(path[i]);
        const Vector3 prev = i >= 1 ? centre(path[i - 1]) : Vector3::zero();
        const Vector3 prev2 = i >= 2 ? centre(path[i - 2]) : Vector3::zero();
        Vector3 segStart = prev;
        if (i == 0 && !isZero(startPivot)) {
            const Vector3 q = cur + t * lift(startPivot);
            points.push_back(q);
            segStart = q;
        }
        const Vector3 dir = unit(cur - prev);
        const Vector3 seg = cur - segStart;

        if (i >= 2 && roundedCorners) {
            const IntVec2 across = path[i] - path[i - 2];
            // A change on both axes over two steps means the previous cell was a corner, and its
            // centre is still the last point stored. For cells (0,0), (1,0), (1,1) of size 1 with
            // an offset of 0.05, the centre (1,0) gives way to (0.5,0), (0.95,0), (1,0.05) and
            // (1,0.5).
            if (across.x != 0 && across.y != 0) {
                const Vector3 k = points.back();
                points.pop_back();
                points.push_back(mid(prev2, segStart));
                points.push_back(k - t * r * unit(prev - prev2));
                points.push_back(k + t * r * dir);
                points.push_back(segStart + seg * 0.5f);
            }
        } else if (i == 1 && extendStart) {
            // The path's first direction is known only at the second cell, so the extension goes
            // in front of points already stored.
            points.insert(points.begin(), prev - kExtension * t * dir);
        }

        if (i + 1 < n) {
            points.push_back(cur);
            continue;
        }

        Vector2 p = VectorUtils::snapToStraightLine(endPivot, cur - prev);
        // extendEnd counts only here; a remaining end pivot decides the end by itself.
        if (isZero(p)) {
            points.push_back(cur);
            if (extendEnd) points.push_back(cur + kExtension * t * dir);
        } else if (i >= 1) {
            const Vector3 segUnit = unit(seg);
            const Vector2 s{segUnit.x, segUnit.z};
            const Vector2 u = unit(p);
            const Vector3 m = segStart + seg * 0.5f;
            bool endTurn = false;
            if (isZero(s + u)) {
                // The pivot points back along the last step: the road ends inside the previous half cell.
                p = halveTowardZero(p);
                cur = m;
            } else {
                // A pivot straight ahead needs no corner; one to the side has the last centre
                // replaced by two points, as at a corner between cells.
                endTurn = !isZero(s - u);
            }
            points.push_back(m);
            points.push_back(cur);
            if (endTurn) {
                const Vector3 k = points.back();
                points.pop_back();
                points.push_back(k - t * r * unit(cur - prev));
                points.push_back(k + t * r * unit(lift(p)));
            }
            points.push_back(cur + t * lift(p));
        }
    }
    return points;
}

}  // namespace RoadSort::PathUtils
