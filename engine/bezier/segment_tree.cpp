/*
 * Finds the nearest point of a polyline by searching boxes near to far and skipping those that lie
 * farther away than the best hit so far. The constructor splits the edge range in half, again and
 * again, and writes the nodes into one vector with the root at index 0. Both searches share the
 * same edge test and tie rule. A query must pass the points in the order used for the build, since
 * the nodes hold only edge numbers.
 */
#include "engine/bezier/segment_tree.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

struct EdgeHit {
    float fraction;
    Vector3 point;
    float sqrDistance;
};

EdgeHit closestOnEdge(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float lengthSq = Vector3::dot(ab, ab);
    float t = 0.0f;
    // An edge of length zero keeps t = 0, which avoids a division by zero. Otherwise the
    // projection is clamped to the edge: on an edge from 0 to 10, a point at 13 gives 1.3, then 1.
    if (lengthSq > 0.0f) t = std::clamp(Vector3::dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
    const Vector3 q = a + ab * t;
    const Vector3 d = p - q;
    return {t, q, Vector3::dot(d, d)};
}

// On each axis the gap is 0 inside the box, and outside it is the distance to the nearer face: 3
// for a box from 0 to 2 and a point at 5. No edge in the box can be nearer than the result, which
// is what lets closest() skip whole nodes.
float sqrDistanceToBox(Vector3 lo, Vector3 hi, Vector3 p) {
    const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
    const float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
    const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
    return dx * dx + dy * dy + dz * dz;
}

Vector3 edgeEnd(std::span<const Vector3> points, int edge) {
    const size_t next = static_cast<size_t>(edge) + 1;
    // Only the closing edge of a closed polyline wraps to point 0; the last edge of an open one
    // ends at the last point.
    return points[next == points.size() ? 0 : next];
}

// Keeps the lowest edge among equally near ones, so the tree and the brute force agree exactly.
void consider(PolylineHit& best, int edge, const EdgeHit& hit) {
    if (hit.sqrDistance < best.sqrDistance || (hit.sqrDistance == best.sqrDistance && edge < best.edge)) {
        best = {edge, hit.fraction, hit.point, hit.sqrDistance};
    }
}

int edgesOf(size_t pointCount, bool closed) {
    if (pointCount < 2) return 0;
    return static_cast<int>(closed ? pointCount : pointCount - 1);
}

}  // namespace

SegmentTree::SegmentTree(std::span<const Vector3> points, bool closed)
    : edgeCount_(edgesOf(points.size(), closed)) {
    if (edgeCount_ == 0) return;
    // This is a starting size, not a limit: 18 edges reserve six nodes but split into four leaves
    // and three inner nodes.
    nodes_.reserve(static_cast<size_t>(2 * (edgeCount_ / kLeafEdges + 1)));
    build(points, 0, edgeCount_);
}

int SegmentTree::build(std::span<const Vector3> points, int firstEdge, int edgeCount) {
    // The slot is taken before the children are built, so a parent comes before them and the root
    // is node 0.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    if (edgeCount <= kLeafEdges) {
        // The first edge's start and the end of each edge cover the whole run, since consecutive
        // edges share a point.
        Vector3 lo = points[static_cast<size_t>(firstEdge)];
        Vector3 hi = lo;
        for (int e = firstEdge; e < firstEdge + edgeCount; ++e) {
            const Vector3 b = edgeEnd(points, e);
            lo = {std::min(lo.x, b.x), std::min(lo.y, b.y), std::min(lo.z, b.z)};
            hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
        }
        Node& leaf = nodes_[static_cast<size_t>(index)];
        leaf.lo = lo;
        leaf.hi = hi;
        leaf.firstEdge = firstEdge;
        leaf.edgeCount = edgeCount;
        return index;
    }
    const int half = edgeCount / 2;
    const int left = build(points, firstEdge, half);
    const int right = build(points, firstEdge + half, edgeCount - half);
    // References are taken only now, because building the children can grow the vector and move
    // its nodes.
    Node& node = nodes_[static_cast<size_t>(index)];
    const Node& l = nodes_[static_cast<size_t>(left)];
    const Node& r = nodes_[static_cast<size_t>(right)];
    node.lo = {std::min(l.lo.x, r.lo.x), std::min(l.lo.y, r.lo.y), std::min(l.lo.z, r.lo.z)};
    node.hi = {std::max(l.hi.x, r.hi.x), std::max(l.hi.y, r.hi.y), std::max(l.hi.z, r.hi.z)};
    node.left = left;
    node.right = right;
    node.firstEdge = firstEdge;
    node.edgeCount = edgeCount;
    return index;
}

PolylineHit SegmentTree::closest(std::span<const Vector3> points, Vector3 p) const {
    if (edgeCount_ == 0)
        throw std::logic_error("SegmentTree::closest needs a polyline of two or more points");
    PolylineHit best;
    // Starting at infinity lets the first finite distance replace the placeholder edge.
    best.sqrDistance = std::numeric_limits<float>::infinity();
    // Depth is about log2(n / leaf size); 64 entries cover any polyline that fits in memory.
    struct Pending {
        int node;
        float sqrDistance;
    };
    Pending stack[64];
    int top = 0;
    stack[top++] = {0, sqrDistanceToBox(nodes_[0].lo, nodes_[0].hi, p)};
    while (top > 0) {
        const Pending pending = stack[--top];
        // The best hit may have improved since this node was pushed, so it is tested again. A box
        // at exactly the best distance is still searched, here and in the pushes below, because it
        // may hold an equally near edge with a lower number.
        if (pending.sqrDistance > best.sqrDistance) continue;
        const Node& node = nodes_[static_cast<size_t>(pending.node)];
        if (node.left < 0) {
            for (int e = node.firstEdge; e < node.firstEdge + node.edgeCount; ++e) {
                consider(best, e, closestOnEdge(points[static_cast<size_t>(e)], edgeEnd(points, e), p));
            }
            continue;
        }
        const Node& l = nodes_[static_cast<size_t>(node.left)];
        const Node& r = nodes_[static_cast<size_t>(node.right)];
        Pending a{node.left, sqrDistanceToBox(l.lo, l.hi, p)};
        Pending b{node.right, sqrDistanceToBox(r.lo, r.hi, p)};
        // The nearer child is pushed last so it is searched first and tightens the bound sooner.
        if (a.sqrDistance < b.sqrDistance) std::swap(a, b);
        if (a.sqrDistance <= best.sqrDistance) stack[top++] = a;
        if (b.sqrDistance <= best.sqrDistance) stack[top++] = b;
    }
    return best;
}

PolylineHit SegmentTree::closestBruteForce(std::span<const Vector3> points, bool closed, Vector3 p) {
    const int edges = edgesOf(points.size(), closed);
    if (edges == 0) throw std::logic_error("SegmentTree::closestBruteForce needs two or more points");
    PolylineHit best;
    best.sqrDistance = std::numeric_limits<float>::infinity();
    for (int e = 0; e < edges; ++e)
        consider(best, e, closestOnEdge(points[static_cast<size_t>(e)], edgeEnd(points, e), p));
    return best;
}

}  // namespace engine
