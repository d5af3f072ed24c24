/*
 * Turns a Bézier path into a polyline with tangents, normals and distances, and answers queries by
 * time, distance or nearest point from that polyline. Each public constructor reduces its
 * transform to three axes and a position and hands over to one shared build. The build samples
 * vertices, fills in missing tangents, sums lengths, sets normals and makes the search tree, in
 * that order, since later steps read earlier results. Time and distance queries go through locate,
 * which finds an edge and a fraction, and then blend the edge's two vertices. A cursor carries the
 * last edge and rotation to the next call.
 */
#include "engine/bezier/vertex_path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bezier/cubic_bezier.h"
#include "engine/bezier/segment_tree.h"
#include "engine/math/same_bits.h"

namespace engine {

// The result of the build, which no query here modifies. Points, tangents, normals, times and
// cumulative have the same size, so one vertex index fits all of them.
struct VertexPath::Data {
    std::vector<Vector3> points;
    std::vector<Vector3> tangents;
    std::vector<Vector3> normals;
    std::vector<float> times;
    // Distance from vertex 0 to each vertex. The closing edge of a closed path counts only in
    // length: a unit square has 0, 1, 2, 3 here and a length of 4.
    std::vector<float> cumulative;
    float length = 0.0f;
    Vector3 up;
    bool closed = false;
    PathSpace space = PathSpace::xyz;
    // Box of the vertices, not of the exact curve between them.
    Vector3 lo, hi;
    SegmentTree tree;
};

namespace {

using Segment = cubic_bezier::Segment;

constexpr float kMinEdge = 1e-5f;  // no two vertices closer than this (except on a path of length zero)
constexpr float kSamplesPerUnit = 10.0f;
constexpr int kMinSamplesPerSegment = 16;
constexpr int kMaxSamplesPerSegment = 4096;
constexpr float kStraightAngle = 0.05f;  // degrees; turns below this are float noise on a straight line

// Vector3::magnitude and Vector3::distance with the same arithmetic (in double), inline: a build calls them
// for every sample of every segment. The per-sample helpers are forced inline for the same reason; their
// results stay bit for bit those of the calls (the build contracts no floating-point operations).
[[gnu::always_inline]] inline float lengthOf(Vector3 v) {
    return static_cast<float>(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}
float gap(Vector3 a, Vector3 b) {
    return lengthOf(a - b);
}

// Normalises with a far smaller cut-off than Vector3::normalized, whose 1e-5 would drop short but valid
// derivatives of small curves.
[[gnu::always_inline]] inline Vector3 unitOrZero(Vector3 v) {
    const float m = std::sqrt(Vector3::dot(v, v));
    return m > 1e-20f ? v / m : Vector3::zero();
}

bool isZero(Vector3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Candidates are tried in order of preference, and one no longer than minLength is passed over.
// Zero means that none was usable.
Vector3 firstUnit(std::initializer_list<Vector3> candidates, float minLength) {
    for (const Vector3& c : candidates) {
        if (lengthOf(c) > minLength) return unitOrZero(c);
    }
    return Vector3::zero();
}

// Unit tangent at t; where the derivative vanishes (a control point on its anchor) the direction the
// curve leaves or enters in, taken from the control polygon.
[[gnu::always_inline]] inline Vector3 tangentAt(const Segment& s, float t, float scale) {
    const Vector3 d = cubic_bezier::derivative(s, t);
    // The limit grows with the segment's estimated length, so a small path is judged like a large
    // one.
    if (lengthOf(d) > 1e-4f * scale) return unitOrZero(d);
    const float minLength = 1e-6f * scale;
    // The derivative at the start is 3 (s[1] - s[0]), so when those points coincide the direction
    // comes from the next point that differs. The end does the same in reverse.
    if (t <= 0.0f) return firstUnit({s[1] - s[0], s[2] - s[0], s[3] - s[0]}, minLength);
    if (t >= 1.0f) return firstUnit({s[3] - s[2], s[3] - s[1], s[3] - s[0]}, minLength);
    // Inside the segment even a very short derivative is used. If it is zero, the zero is returned
    // and the build fills the tangent in later.
    return unitOrZero(d);
}

// Opposite directions cancel out, and then b is used, which callers pass as the outgoing
// direction. If one input is zero, the result follows the other.
Vector3 bisect(Vector3 a, Vector3 b) {
    const Vector3 sum = unitOrZero(a + b);
    return isZero(sum) ? (isZero(b) ? a : b) : sum;
}

// Columns 0 to 2 are the images of the axes and column 3 is the translation; applyLinear leaves
// the translation out because directions must not shift.
Vector3 apply(const std::array<Vector3, 4>& m, Vector3 p) {
    return m[3] + m[0] * p.x + m[1] * p.y + m[2] * p.z;
}
Vector3 applyLinear(const std::array<Vector3, 4>& m, Vector3 v) {
    return m[0] * v.x + m[1] * v.y + m[2] * v.z;
}

// World up of the path: the normal of the transformed plane, taken as the cross product of two transformed
// axes so it stays perpendicular to the plane under non-uniform scale, signed to agree with the
// transformed local up.
Vector3 worldUp(const std::array<Vector3, 4>& m, PathSpace space) {
    const bool xy = space == PathSpace::xy;
    const Vector3 localUp = xy ? Vector3{0.0f, 0.0f, -1.0f} : Vector3::up();
    const Vector3 a = xy ? Vector3::up() : Vector3::forward();
    const Vector3 b = Vector3::right();  // cross(a, b) == localUp
    Vector3 up = unitOrZero(Vector3::cross(applyLinear(m, a), applyLinear(m, b)));
    const Vector3 mapped = applyLinear(m, localUp);
    // A mirroring scale flips the cross product, so the sign is taken from the mapped up vector.
    if (Vector3::dot(up, mapped) < 0.0f) up = -up;
    // A scale that flattens the plane leaves no cross product; the mapped up is tried next, then
    // the local one.
    if (isZero(up)) up = unitOrZero(mapped);
    return isZero(up) ? localUp : up;
}

// Perpendicular to both inputs: up (0, 1, 0) and tangent (0, 0, 1) give (1, 0, 0). When the
// tangent is parallel to up the product vanishes, and two other axes are tried. Since unitOrZero
// gives a length of about 1 or exactly 0, the 0.5 only tells these two apart.
Vector3 initialNormal(Vector3 up, Vector3 tangent) {
    Vector3 n = unitOrZero(Vector3::cross(up, tangent));
    if (lengthOf(n) < 0.5f) n = unitOrZero(Vector3::cross(tangent, Vector3::forward()));
    if (lengthOf(n) < 0.5f) n = unitOrZero(Vector3::cross(tangent, Vector3::right()));
    return n;
}

// One step of the double-reflection rotation-minimising frame.
Vector3 transport(Vector3 x0, Vector3 x1, Vector3 t0, Vector3 t1, Vector3 r0, Vector3 up) {
    const Vector3 v1 = x1 - x0;
    const float c1 = Vector3::dot(v1, v1);
    Vector3 rL = r0;
    Vector3 tL = t0;
    // The first reflection swaps x0 and x1 and takes the normal and the tangent with it. Points
    // that coincide define no mirror plane, so it is skipped.
    if (c1 > 1e-20f) {
        rL = r0 - v1 * (2.0f / c1 * Vector3::dot(v1, r0));
        tL = t0 - v1 * (2.0f / c1 * Vector3::dot(v1, t0));
    }
    // The second reflection takes the reflected tangent onto t1. Two reflections make a rotation,
    // so the normal follows the turn of the path without added spin.
    const Vector3 v2 = t1 - tL;
    const float c2 = Vector3::dot(v2, v2);
    Vector3 r1 = c2 > 1e-20f ? rL - v2 * (2.0f / c2 * Vector3::dot(v2, rL)) : rL;
    // Rounding can leave a part along t1, which is removed before normalising. If nothing is left,
    // the frame starts afresh from up.
    r1 = unitOrZero(r1 - t1 * Vector3::dot(r1, t1));
    return lengthOf(r1) < 0.5f ? initialNormal(up, t1) : r1;
}

// Rodrigues' rotation formula; the axis must have unit length.
Vector3 rotateAbout(Vector3 v, Vector3 axis, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return v * c + Vector3::cross(axis, v) * s + axis * (Vector3::dot(axis, v) * (1.0f - c));
}

// Returns the index so the check can sit inside the subscript. A negative index is caught before
// the cast to size_t, which would turn it into a huge number.
int checkedIndex(int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) {
        throw std::out_of_range("VertexPath vertex index " + std::to_string(index) + " out of range");
    }
    return index;
}

// Each axis is scaled first and then rotated, so the scale acts along the path's local axes.
std::array<Vector3, 4> affineOf(const PathTransform& t) {
    return {t.rotation * (Vector3::right() * t.scale.x), t.rotation * (Vector3::up() * t.scale.y),
            t.rotation * (Vector3::forward() * t.scale.z), t.position};
}

std::array<Vector3, 4> affineOf(const Matrix4x4& m) {
    return {m.multiplyVector(Vector3::right()), m.multiplyVector(Vector3::up()),
            m.multiplyVector(Vector3::forward()), m.multiplyPoint3x4(Vector3::zero())};
}

}  // namespace

VertexPath::VertexPath(const BezierPath& path, float maxAngleError, float minVertexSpacing)
    : VertexPath(FromAffine{}, path,
                 Affine{Vector3::right(), Vector3::up(), Vector3::forward(), Vector3::zero()}, maxAngleError,
                 minVertexSpacing) {}

VertexPath::VertexPath(const BezierPath& path, const PathTransform& transform, float maxAngleError,
                       float minVertexSpacing)
    : VertexPath(FromAffine{}, path, affineOf(transform), maxAngleError, minVertexSpacing) {}

VertexPath::VertexPath(const BezierPath& path, const Matrix4x4& localToWorld, float maxAngleError,
                       float minVertexSpacing)
    : VertexPath(FromAffine{}, path, affineOf(localToWorld), maxAngleError, minVertexSpacing) {}

VertexPath::VertexPath(FromAffine, const BezierPath& path, const Affine& m, float maxAngleError,
                       float minVertexSpacing) {
    auto data = std::make_shared<Data>();
    Data& d = *data;
    d.closed = path.isClosed();
    d.space = path.space();
    d.up = worldUp(m, d.space);
    const Vector3 localForward = d.space == PathSpace::xy ? Vector3::right() : Vector3::forward();
    Vector3 defaultTangent = unitOrZero(applyLinear(m, localForward));
    // Used when the scale wipes out the forward axis, so that the default tangent is never zero.
    if (isZero(defaultTangent)) defaultTangent = localForward;

    // Zero-length segments (duplicate anchors, an anchor moved onto its neighbour) add nothing.
    // Each kept segment's estimated length (the scale of its sampling and tangent tests) beside it.
    std::vector<Segment> segments;
    std::vector<float> scales;
    segments.reserve(size_t(path.numSegments()));
    scales.reserve(size_t(path.numSegments()));
    for (int s = 0; s < path.numSegments(); ++s) {
        Segment seg = path.getPointsInSegment(s);
        // Transforming the four points transforms the whole curve exactly, because a Bézier curve
        // is carried along by affine maps. Lengths, angles and spacing are therefore measured
        // after the transform.
        for (Vector3& p : seg)
            p = apply(m, p);
        // The estimate includes the control polygon, so a segment that loops back to its own start
        // is kept although its chord is zero.
        const float estimated = cubic_bezier::estimatedLength(seg);
        if (estimated >= kMinEdge) segments.push_back(seg), scales.push_back(estimated);
    }

    std::vector<Vector3>& pts = d.points;
    std::vector<Vector3>& tans = d.tangents;
    auto add = [&](Vector3 p, Vector3 t) {
        pts.push_back(p);
        tans.push_back(t);
    };
    const float spacing = std::max(minVertexSpacing, kMinEdge);
    // Directions are compared by dot product against this cosine, which saves an arc cosine per
    // sample. A limit of 10 degrees gives about 0.985, and a vertex is due once the dot product
    // falls below that.
    const float cosLimit = std::cos(std::max(maxAngleError, kStraightAngle) * mathf::Deg2Rad);

    // A path of length zero becomes two equal vertices, so there is still one edge for the tree
    // and the queries to work on.
    if (segments.empty()) {
        const Vector3 start = apply(m, path.getPoint(0));
        add(start, defaultTangent);
        add(start, defaultTangent);
    } else {
        const size_t count = segments.size();
        const Segment& first = segments.front();
        const float firstScale = scales.front();
        const Vector3 startTangent = tangentAt(first, 0.0f, firstScale);
        const Segment& last = segments.back();
        const float lastScale = scales.back();
        // On a closed path vertex 0 is also the end of the last segment, so its tangent averages
        // the arriving and leaving directions.
        add(first[0], d.closed ? bisect(tangentAt(last, 1.0f, lastScale), startTangent) : startTangent);
        Vector3 lastDir = startTangent;
        for (size_t k = 0; k < count; ++k) {
            const Segment& seg = segments[k];
            const float scale = scales[k];
            // A segment of estimated length 5 gets 50 samples, while one of 0.5 would get 5 and is
            // raised to 16.
            const int samples = std::clamp(static_cast<int>(std::ceil(scale * kSamplesPerUnit)),
                                           kMinSamplesPerSegment, kMaxSamplesPerSegment);
            // Both ends are left out here because anchors are added separately.
            for (int j = 1; j < samples; ++j) {
                const float t = static_cast<float>(j) / static_cast<float>(samples);
                const Vector3 dir = tangentAt(seg, t, scale);
                // A zero lastDir gives a dot product of 0, which would read as a turn of 90
                // degrees, so the first usable direction is taken over instead.
                if (isZero(lastDir)) lastDir = dir;
                // lastDir changes only when a vertex is added or an anchor is passed, so small
                // turns add up. With a limit of 10 degrees and 4 degrees per sample, the third
                // sample gets the vertex.
                if (Vector3::dot(dir, lastDir) >= cosLimit) continue;
                const Vector3 p = cubic_bezier::evaluate(seg, t);
                // lastDir stays as it is when a sample is too close, so the turn is not lost and a
                // later sample can still claim the vertex.
                if (gap(p, pts.back()) < spacing) continue;
                add(p, dir);
                lastDir = dir;
            }
            // The end of the last segment is treated after the loop, because open and closed paths
            // need different handling there.
            if (k + 1 == count) break;
            // An anchor between two segments: its tangent bisects a corner where the segments meet at one.
            const Segment& next = segments[k + 1];
            const Vector3 outDir = tangentAt(next, 0.0f, scales[k + 1]);
            if (gap(seg[3], pts.back()) >= spacing) {
                add(seg[3], bisect(tangentAt(seg, 1.0f, scale), outDir));
                // Measuring goes on from the outgoing direction, so the corner is not counted
                // again as a turn inside the next segment.
                lastDir = outDir;
            }
        }
        if (!d.closed) {
            // The end is always a vertex; one sampled too close before it gives way.
            if (pts.size() >= 2 && gap(last[3], pts.back()) < spacing) {
                pts.pop_back();
                tans.pop_back();
            }
            add(last[3], tangentAt(last, 1.0f, lastScale));
        } else {
            // The loop closes on vertex 0; a last vertex too close to it gives way.
            if (pts.size() > 2 && gap(pts.back(), pts.front()) < spacing) {
                pts.pop_back();
                tans.pop_back();
            }
            // A closed path reduced to one vertex gets a copy of it, which keeps the count at two
            // or more for the steps below.
            if (pts.size() == 1) add(pts.front(), tans.front());
        }
    }

    const size_t n = pts.size();
    // Tangents the curve could not give (cusps): the chord through the neighbours, else the nearest one.
    for (size_t i = 0; i < n; ++i) {
        if (!isZero(tans[i])) continue;
        // The neighbours wrap around on a closed path. At an open end the missing neighbour is the
        // vertex itself, so the chord covers one side only.
        const size_t prev = i > 0 ? i - 1 : (d.closed ? n - 1 : i);
        const size_t next = i + 1 < n ? i + 1 : (d.closed ? 0 : i);
        // If the path comes back to the same place, the chord between the neighbours is zero, and
        // a single edge gives the direction.
        tans[i] = firstUnit({pts[next] - pts[prev], pts[next] - pts[i], pts[i] - pts[prev]}, kMinEdge * 0.1f);
    }
    // The forward pass leaves zeros only at the start of the array, and the backward pass fills
    // those from the first valid tangent. Whatever is still zero means that no vertex had a
    // direction.
    for (size_t i = 1; i < n; ++i) {
        if (isZero(tans[i])) tans[i] = tans[i - 1];
    }
    // The test decrements before the body runs, so an unsigned i goes from n - 2 down to 0 and
    // stops without wrapping.
    for (size_t i = n - 1; i-- > 0;) {
        if (isZero(tans[i])) tans[i] = tans[i + 1];
    }
    for (Vector3& t : tans) {
        if (isZero(t)) t = defaultTangent;
    }

    d.cumulative.resize(n);
    // The sum is kept in double so that rounding does not pile up over thousands of short edges.
    double run = 0.0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += static_cast<double>(gap(pts[i - 1], pts[i]));
        d.cumulative[i] = static_cast<float>(run);
    }
    if (d.closed) run += static_cast<double>(gap(pts[n - 1], pts[0]));
    d.length = static_cast<float>(run);
    d.times.resize(n);
    // Needed only for a length of zero, where times are spread by index: two vertices get 0 and 1
    // when open, 0 and 0.5 when closed.
    const float edges = static_cast<float>(d.closed ? n : n - 1);
    for (size_t i = 0; i < n; ++i) {
        d.times[i] = d.length > 0.0f ? d.cumulative[i] / d.length : static_cast<float>(i) / edges;
    }
    if (!d.closed) d.times[n - 1] = 1.0f;

    d.normals.resize(n);
    // In a plane each normal follows from up and its own tangent, so no error builds up along the
    // path. In 3D that would flip or spin where the tangent passes near up, so the normal is
    // carried from vertex to vertex.
    if (d.space != PathSpace::xyz) {
        for (size_t i = 0; i < n; ++i)
            d.normals[i] = initialNormal(d.up, tans[i]);
    } else {
        d.normals[0] = initialNormal(d.up, tans[0]);
        for (size_t i = 0; i + 1 < n; ++i) {
            d.normals[i + 1] = transport(pts[i], pts[i + 1], tans[i], tans[i + 1], d.normals[i], d.up);
        }
        if (d.closed && d.length > 0.0f) {
            // After a full loop the carried normal may not meet the first one. The signed angle
            // between them about the first tangent is shared out by distance: with a twist of 0.8
            // radians, a vertex halfway round turns by 0.4 and one near the end by almost all of
            // it.
            const Vector3 back = transport(pts[n - 1], pts[0], tans[n - 1], tans[0], d.normals[n - 1], d.up);
            const float twist = std::atan2(Vector3::dot(Vector3::cross(back, d.normals[0]), tans[0]),
                                           Vector3::dot(back, d.normals[0]));
            for (size_t i = 1; i < n; ++i) {
                const Vector3 r = rotateAbout(d.normals[i], tans[i], twist * d.cumulative[i] / d.length);
                // Takes out any part along the tangent that rounding has added; if that leaves
                // nothing, the carried normal stays.
                const Vector3 fixed = unitOrZero(r - tans[i] * Vector3::dot(r, tans[i]));
                if (!isZero(fixed)) d.normals[i] = fixed;
            }
        }
    }

    d.lo = pts[0];
    d.hi = pts[0];
    for (const Vector3& p : pts) {
        d.lo = Vector3::min(d.lo, p);
        d.hi = Vector3::max(d.hi, p);
    }
    // Built from the final vertices, so edge i of the tree starts at vertex i and the edge number
    // of a hit can index the arrays directly.
    d.tree = SegmentTree(pts, d.closed);
    data_ = std::move(data);
}

int VertexPath::numPoints() const {
    return static_cast<int>(data_->points.size());
}
bool VertexPath::isClosed() const {
    return data_->closed;
}
PathSpace VertexPath::space() const {
    return data_->space;
}
Vector3 VertexPath::up() const {
    return data_->up;
}
float VertexPath::length() const {
    return data_->length;
}
Bounds VertexPath::bounds() const {
    return Bounds::fromMinMax(data_->lo, data_->hi);
}

Vector3 VertexPath::point(int index) const {
    return data_->points[static_cast<size_t>(checkedIndex(index, data_->points.size()))];
}
Vector3 VertexPath::tangent(int index) const {
    return data_->tangents[static_cast<size_t>(checkedIndex(index, data_->points.size()))];
}
Vector3 VertexPath::normal(int index) const {
    return data_->normals[static_cast<size_t>(checkedIndex(index, data_->points.size()))];
}
float VertexPath::time(int index) const {
    return data_->times[static_cast<size_t>(checkedIndex(index, data_->points.size()))];
}
float VertexPath::cumulativeLength(int index) const {
    return data_->cumulative[static_cast<size_t>(checkedIndex(index, data_->points.size()))];
}
// The span points into the path's data, so it must not outlive the last path that holds that data.
std::span<const Vector3> VertexPath::points() const {
    return data_->points;
}
std::span<const Vector3> VertexPath::tangents() const {
    return data_->tangents;
}
std::span<const Vector3> VertexPath::normals() const {
    return data_->normals;
}
std::span<const float> VertexPath::times() const {
    return data_->times;
}

float VertexPath::applyEndInstruction(float t, EndOfPathInstruction end) {
    switch (end) {
        case EndOfPathInstruction::Loop:
            // A t of exactly 1 is passed through without wrapping, so the end of an open path can
            // be reached when looping.
            return (t < 0.0f || t > 1.0f) ? mathf::repeat(t, 1.0f) : t;
        case EndOfPathInstruction::Reverse:
            return mathf::pingPong(t, 1.0f);
        case EndOfPathInstruction::Stop:
            break;
    }
    return mathf::clamp01(t);
}

float VertexPath::timeOfDistance(float d) const {
    // Distances beyond the ends give times outside 0 to 1 on purpose: the end instruction is
    // applied later, in locate. A path of length zero maps every distance to 0.
    return data_->length > 0.0f ? d / data_->length : 0.0f;
}

int VertexPath::edgeAt(float distance, int hint) const {
    const Data& d = *data_;
    const int n = static_cast<int>(d.points.size());
    const int edges = d.closed ? n : n - 1;
    const std::vector<float>& cumulative = d.cumulative;
    // Whether edge a is what the search below finds: the last edge starting at or before the distance,
    // the first and the last edge also taking what lies before or beyond them.
    auto holds = [&](int a) {
        const bool fromBelow = a == 0 || cumulative[static_cast<size_t>(a)] <= distance;
        // The test for the last edge must come first, because on a closed path there is no
        // cumulative entry after it.
        const bool toAbove = a == edges - 1 || distance < cumulative[static_cast<size_t>(a) + 1];
        return fromBelow && toAbove;
    };
    // A caller that moves in small steps is mostly on the hinted edge or next to it, which saves
    // the binary search. The hint is verified, so a wrong or negative one does not change the
    // result.
    if (hint >= 0 && hint < edges) {
        if (holds(hint)) return hint;
        if (hint + 1 < edges && holds(hint + 1)) return hint + 1;
        if (hint > 0 && holds(hint - 1)) return hint - 1;
    }
    // Finds the first vertex beyond the distance and steps back one. With vertices at 0, 2 and 5,
    // a distance of 3 gives edge 1; a distance of 5 gives 2, which is clamped to the last edge, 1.
    const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), distance);
    return std::clamp(static_cast<int>(it - cumulative.begin()) - 1, 0, edges - 1);
}

VertexPath::Place VertexPath::locate(float t, EndOfPathInstruction end, int hint) const {
    const Data& d = *data_;
    const int n = static_cast<int>(d.points.size());
    const float distance = applyEndInstruction(t, end) * d.length;
    const int a = edgeAt(distance, hint);
    // The closing edge runs from the last vertex to vertex 0, and its far end lies at the full
    // length because cumulative has no entry for it.
    const int b = a + 1 == n ? 0 : a + 1;
    const float from = d.cumulative[static_cast<size_t>(a)];
    const float to = a + 1 == n ? d.length : d.cumulative[static_cast<size_t>(b)];
    // An edge without length stays at its first vertex, which avoids a division by zero.
    const float fraction = to > from ? mathf::clamp01((distance - from) / (to - from)) : 0.0f;
    return {a, b, fraction};
}

Vector3 VertexPath::pointAt(const Place& p) const {
    return Vector3::lerpUnclamped(data_->points[static_cast<size_t>(p.a)],
                                  data_->points[static_cast<size_t>(p.b)], p.fraction);
}

Vector3 VertexPath::getPointAtTime(float t, EndOfPathInstruction end) const {
    return pointAt(locate(t, end));
}

Vector3 VertexPath::getDirection(float t, EndOfPathInstruction end) const {
    const Place p = locate(t, end);
    const Vector3 a = data_->tangents[static_cast<size_t>(p.a)];
    const Vector3 dir =
        unitOrZero(Vector3::lerpUnclamped(a, data_->tangents[static_cast<size_t>(p.b)], p.fraction));
    // Opposite tangents can cancel out in the blend; the edge's first tangent then stands in.
    return isZero(dir) ? a : dir;
}

Vector3 VertexPath::getNormal(float t, EndOfPathInstruction end) const {
    const Place p = locate(t, end);
    const Vector3 a = data_->normals[static_cast<size_t>(p.a)];
    const Vector3 n =
        unitOrZero(Vector3::lerpUnclamped(a, data_->normals[static_cast<size_t>(p.b)], p.fraction));
    return isZero(n) ? a : n;
}

Quaternion VertexPath::rotationAt(const Place& p) const {
    // getDirection and getNormal at that place.
    const Vector3 a = data_->tangents[static_cast<size_t>(p.a)];
    Vector3 dir =
        unitOrZero(Vector3::lerpUnclamped(a, data_->tangents[static_cast<size_t>(p.b)], p.fraction));
    if (isZero(dir)) dir = a;
    const Vector3 na = data_->normals[static_cast<size_t>(p.a)];
    Vector3 n = unitOrZero(Vector3::lerpUnclamped(na, data_->normals[static_cast<size_t>(p.b)], p.fraction));
    if (isZero(n)) n = na;
    return Quaternion::lookRotation(dir, n);
}

Quaternion VertexPath::rotationAt(const Place& p, Cursor& cursor) const {
    const Data& d = *data_;
    const Vector3 ta = d.tangents[static_cast<size_t>(p.a)];
    const Vector3 na = d.normals[static_cast<size_t>(p.a)];
    // With the same tangent and normal at both ends, the interpolation reads the same values at every
    // fraction, so the turn depends on them alone.
    if (!sameBits(ta, d.tangents[static_cast<size_t>(p.b)]) ||
        !sameBits(na, d.normals[static_cast<size_t>(p.b)]))
        return rotationAt(p);
    // The cached rotation is tied to the exact bits of the tangent and normal, not to an edge, so
    // it also serves the following edges of a straight run.
    if (!cursor.hasTurn || !sameBits(cursor.turnTangent, ta) || !sameBits(cursor.turnNormal, na)) {
        cursor.turn = rotationAt(p);
        cursor.turnTangent = ta;
        cursor.turnNormal = na;
        cursor.hasTurn = true;
    }
    return cursor.turn;
}

Quaternion VertexPath::getRotation(float t, EndOfPathInstruction end) const {
    return rotationAt(locate(t, end));
}

Vector3 VertexPath::getPointAtDistance(float d, EndOfPathInstruction end) const {
    return getPointAtTime(timeOfDistance(d), end);
}
Vector3 VertexPath::getDirectionAtDistance(float d, EndOfPathInstruction end) const {
    return getDirection(timeOfDistance(d), end);
}
Vector3 VertexPath::getNormalAtDistance(float d, EndOfPathInstruction end) const {
    return getNormal(timeOfDistance(d), end);
}
Quaternion VertexPath::getRotationAtDistance(float d, EndOfPathInstruction end) const {
    return getRotation(timeOfDistance(d), end);
}
VertexPath::Pose VertexPath::getPoseAtDistance(float d, EndOfPathInstruction end) const {
    // One lookup serves both the point and the rotation, so they belong to the same place on the
    // path.
    const Place p = locate(timeOfDistance(d), end);
    return {pointAt(p), rotationAt(p)};
}

Vector3 VertexPath::getPointAtDistance(float d, EndOfPathInstruction end, Cursor& cursor) const {
    const Place p = locate(timeOfDistance(d), end, cursor.edge);
    // The edge found becomes the hint for the next call with this cursor.
    cursor.edge = p.a;
    return pointAt(p);
}
VertexPath::Pose VertexPath::getPoseAtDistance(float d, EndOfPathInstruction end, Cursor& cursor) const {
    const Place p = locate(timeOfDistance(d), end, cursor.edge);
    cursor.edge = p.a;
    return {pointAt(p), rotationAt(p, cursor)};
}

PathClosestPoint VertexPath::getClosest(Vector3 worldPoint) const {
    const Data& d = *data_;
    const PolylineHit hit = d.tree.closest(d.points, worldPoint);
    const size_t a = static_cast<size_t>(hit.edge);
    const float from = d.cumulative[a];
    const float to = a + 1 == d.points.size() ? d.length : d.cumulative[a + 1];
    // Turns the position on the edge into a distance along the path: halfway along an edge from 2
    // to 5 gives 3.5. Feeding that distance to getPointAtDistance leads back to the hit, apart
    // from rounding.
    const float distance = from + (to - from) * hit.fraction;
    return {hit.point, distance, timeOfDistance(distance), hit.edge};
}

}  // namespace engine
