// Bounding-box tree over the edges of a polyline, for nearest-point queries in about O(log n).
// Edge i runs from point i to point i + 1; a closed polyline has one more edge, from its last point back
// to point 0. Leaves hold runs of consecutive edges: along a sampled path consecutive edges lie next to
// each other, so the tree is built in O(n) without sorting. The tree keeps no copy of the points; every
// query is given the same points the tree was built from.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

struct PolylineHit {
    int edge = -1;          // index of the nearest edge, the lowest one when several are equally near
    float fraction = 0.0f;  // 0 at the edge's first point, 1 at its second
    Vector3 point{};        // the nearest point on the polyline
    float sqrDistance = 0.0f;
};

class SegmentTree {
  public:
    SegmentTree() = default;
    SegmentTree(std::span<const Vector3> points, bool closed);

    int edgeCount() const { return edgeCount_; }

    // Nearest point of the polyline to p. Needs at least one edge (two points).
    PolylineHit closest(std::span<const Vector3> points, Vector3 p) const;

    // The same answer by visiting every edge; the reference the tree is measured against.
    static PolylineHit closestBruteForce(std::span<const Vector3> points, bool closed, Vector3 p);

  private:
    static constexpr int kLeafEdges = 8;

    struct Node {
        Vector3 lo, hi;
        int left = -1;  // child indices; -1 marks a leaf
        int right = -1;
        int firstEdge = 0;
        int edgeCount = 0;
    };

    int build(std::span<const Vector3> points, int firstEdge, int edgeCount);

    std::vector<Node> nodes_;
    int edgeCount_ = 0;
};

}  // namespace engine
