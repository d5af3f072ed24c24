// A chain of cubic Bézier segments through anchor points, open or closed, in 3D or in a plane.
//
// Points are stored as anchor, control, control, anchor, control, control, ... : point 3i is anchor i and
// segment i is points 3i .. 3i + 3 (the last segment of a closed path ends at anchor 0). An open path of n
// anchors has 3n - 2 points and n - 1 segments; a closed one has 3n points and n segments.
//
// Control points are set automatically from the anchors (ControlMode::Automatic): each anchor's two controls
// lie on the line through it that bisects the turn between its neighbours, at autoControlLength times the
// distance to the neighbour on that side, so small values give nearly sharp corners and 0 gives a polyline.
// The free ends of an open path aim at the neighbouring control. ControlMode::Free keeps the controls where
// they are and lets movePoint place them.
//
// Planar spaces keep every point in their plane: xz sets y to 0, xy sets z to 0.
//
// Guarantees: construction from fewer than two points throws std::invalid_argument; consecutive input points
// closer than kMergeDistance are merged (and, for a closed path, a last point repeating the first), so no
// zero-length segments come from duplicated input. Points that all coincide give a valid two-anchor path of
// length zero.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine {

enum class PathSpace { xyz, xy, xz };

enum class ControlMode { Automatic, Free };

class BezierPath {
  public:
    static constexpr float kMergeDistance = 1e-5f;
    static constexpr float kDefaultAutoControlLength = 0.3f;

    // Throws std::invalid_argument when fewer than two points are given.
    explicit BezierPath(std::span<const Vector3> anchors, bool closed = false,
                        PathSpace space = PathSpace::xyz);
    BezierPath(std::initializer_list<Vector3> anchors, bool closed = false, PathSpace space = PathSpace::xyz);

    int numPoints() const { return static_cast<int>(points_.size()); }
    int numAnchors() const;
    int numSegments() const;
    static bool isAnchor(int pointIndex) { return pointIndex % 3 == 0; }

    const std::vector<Vector3>& points() const { return points_; }
    // Throws std::out_of_range for an index outside 0 .. numPoints() - 1.
    Vector3 getPoint(int index) const;
    Vector3 getAnchor(int anchorIndex) const;
    // The four points of segment i (anchor, control, control, anchor). Throws std::out_of_range.
    std::array<Vector3, 4> getPointsInSegment(int segment) const;
    // Point on segment i at t in [0, 1].
    Vector3 evaluate(int segment, float t) const;

    // Moves point `index` (projected into the path's plane). Moving an anchor carries its controls along in
    // Free mode and re-solves the neighbouring controls in Automatic mode. A control point can only be moved
    // in Free mode: in Automatic mode the call throws std::logic_error rather than being undone silently by
    // the next re-solve. Throws std::out_of_range for a bad index.
    void movePoint(int index, Vector3 position);
    // Appends one anchor (and the segment to it) after the last anchor; on a closed path the closing segment
    // then runs from the new anchor back to anchor 0.
    void addSegmentToEnd(Vector3 anchor);

    bool isClosed() const { return closed_; }
    void setClosed(bool closed);
    PathSpace space() const { return space_; }
    // Projects every point into the new space's plane.
    void setSpace(PathSpace space);
    ControlMode controlMode() const { return controlMode_; }
    // Switching to Automatic re-solves every control point.
    void setControlMode(ControlMode mode);
    float autoControlLength() const { return autoControlLength_; }
    // Negative values count as 0.
    void setAutoControlLength(float length);

    // Tight box of the curve (not of its control polygon).
    Bounds bounds() const;

    // Grows by one on every change, so holders of derived data (vertex paths, meshes) can tell they are
    // stale.
    std::uint32_t version() const { return version_; }

  private:
    Vector3 project(Vector3 p) const;
    int wrapPoint(int index) const;
    void autoSetAllControls();
    void autoSetAnchorControls(int anchorPointIndex);
    void autoSetOpenEnds();
    void autoSetAround(int anchorPointIndex);
    void changed() { ++version_; }

    std::vector<Vector3> points_;
    bool closed_ = false;
    PathSpace space_ = PathSpace::xyz;
    ControlMode controlMode_ = ControlMode::Automatic;
    float autoControlLength_ = kDefaultAutoControlLength;
    std::uint32_t version_ = 0;
};

}  // namespace engine
