/*
 * Edits a flat array of curve points and keeps its size and order right for an open or a closed
 * path. New positions are projected first, and an edit that takes effect ends in changed(), while
 * one that returns early leaves the version alone. In Automatic mode the controls are derived
 * again from the anchors in two passes: first around each anchor, then at the free ends, which
 * read what the first pass wrote.
 */
#include "engine/bezier/bezier_path.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/bezier/cubic_bezier.h"

namespace engine {

namespace {

// A vector too short to have a direction becomes zero, so a neighbour lying on the anchor adds
// nothing to the direction sum in autoSetAnchorControls.
Vector3 normalizedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-12f ? v * (1.0f / length) : Vector3{0.0f, 0.0f, 0.0f};
}

bool near(Vector3 a, Vector3 b) {
    return Vector3::distance(a, b) < BezierPath::kMergeDistance;
}

}  // namespace

BezierPath::BezierPath(std::initializer_list<Vector3> anchors, bool closed, PathSpace space)
    : BezierPath(std::span<const Vector3>(anchors.begin(), anchors.size()), closed, space) {}

BezierPath::BezierPath(std::span<const Vector3> anchors, bool closed, PathSpace space)
    : closed_(closed), space_(space) {
    if (anchors.size() < 2) {
        throw std::invalid_argument("BezierPath needs at least two points, got " +
                                    std::to_string(anchors.size()));
    }
    std::vector<Vector3> kept;
    kept.reserve(anchors.size());
    // Points are compared after projection, so in xz space (1, 0, 2) and (1, 5, 2) merge into one.
    // The comparison is with the last point kept, not the last one read, so a run of tiny steps
    // still yields an anchor once it has moved far enough.
    for (const Vector3& a : anchors) {
        const Vector3 p = project(a);
        if (kept.empty() || !near(kept.back(), p)) kept.push_back(p);
    }
    // This is a loop because the point before a dropped one may also lie on the first anchor.
    while (closed_ && kept.size() > 1 && near(kept.back(), kept.front()))
        kept.pop_back();
    // Every point coincides: keep a two-anchor path of length zero so callers still get a usable path.
    if (kept.size() == 1) kept.push_back(kept.front());

    const size_t n = kept.size();
    // Four anchors need 12 points when closed and 10 when open; the two extra are the controls of
    // the closing segment.
    points_.assign(closed_ ? 3 * n : 3 * n - 2, Vector3{0.0f, 0.0f, 0.0f});
    for (size_t i = 0; i < n; ++i)
        points_[3 * i] = kept[i];
    autoSetAllControls();
}

int BezierPath::numAnchors() const {
    // The open case undoes 3n - 2: 10 points give 12 / 3 = 4 anchors.
    const int n = numPoints();
    return closed_ ? n / 3 : (n + 2) / 3;
}

int BezierPath::numSegments() const {
    return closed_ ? numAnchors() : numAnchors() - 1;
}

Vector3 BezierPath::getPoint(int index) const {
    if (index < 0 || index >= numPoints()) {
        throw std::out_of_range("BezierPath point index " + std::to_string(index) + " out of range");
    }
    return points_[static_cast<size_t>(index)];
}

Vector3 BezierPath::getAnchor(int anchorIndex) const {
    if (anchorIndex < 0 || anchorIndex >= numAnchors()) {
        throw std::out_of_range("BezierPath anchor index " + std::to_string(anchorIndex) + " out of range");
    }
    return points_[static_cast<size_t>(3 * anchorIndex)];
}

std::array<Vector3, 4> BezierPath::getPointsInSegment(int segment) const {
    if (segment < 0 || segment >= numSegments()) {
        throw std::out_of_range("BezierPath segment index " + std::to_string(segment) + " out of range");
    }
    // Only the end point can run past the array, on the last segment of a closed path: with 4
    // anchors segment 3 starts at point 9, and its end, 12, wraps to 0.
    const int i = 3 * segment;
    return {points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i + 1)],
            points_[static_cast<size_t>(i + 2)], points_[static_cast<size_t>(wrapPoint(i + 3))]};
}

Vector3 BezierPath::evaluate(int segment, float t) const {
    return cubic_bezier::evaluate(getPointsInSegment(segment), t);
}

void BezierPath::movePoint(int index, Vector3 position) {
    if (index < 0 || index >= numPoints()) {
        throw std::out_of_range("BezierPath point index " + std::to_string(index) + " out of range");
    }
    const Vector3 p = project(position);
    if (!isAnchor(index)) {
        if (controlMode_ == ControlMode::Automatic) {
            throw std::logic_error("BezierPath control points follow their anchors in Automatic mode");
        }
        points_[static_cast<size_t>(index)] = p;
        changed();
        return;
    }
    // Both positions already lie in the path's plane, so adding their difference to the controls
    // keeps those in the plane too.
    const Vector3 delta = p - points_[static_cast<size_t>(index)];
    points_[static_cast<size_t>(index)] = p;
    if (controlMode_ == ControlMode::Free) {
        // The end anchors of an open path have a control on one side only. On a closed path
        // wrapping finds the missing one, so anchor 0 also carries the last point of the array.
        if (closed_ || index > 0) points_[static_cast<size_t>(wrapPoint(index - 1))] += delta;
        if (closed_ || index + 1 < numPoints()) points_[static_cast<size_t>(wrapPoint(index + 1))] += delta;
    } else {
        autoSetAround(index);
    }
    changed();
}

void BezierPath::addSegmentToEnd(Vector3 anchor) {
    const Vector3 p = project(anchor);
    const int lastAnchor = 3 * (numAnchors() - 1);
    const Vector3 last = points_[static_cast<size_t>(lastAnchor)];
    // An anchor on top of the last one, or on anchor 0 of a closed path, is ignored without an
    // error and without a new version.
    if (near(p, last) || (closed_ && near(p, points_[0]))) return;
    // Free mode gets a straight new segment (controls at the thirds); Automatic re-solves below.
    const Vector3 c1 = Vector3::lerp(last, p, 1.0f / 3.0f);
    const Vector3 c2 = Vector3::lerp(last, p, 2.0f / 3.0f);
    if (closed_) {
        const Vector3 first = points_[0];
        // The two old closing controls belong to a segment that no longer exists, so they go
        // before the new points are added. Three anchors go from 9 points to 7, then with five
        // more to 12, which is right for four closed anchors.
        points_.resize(static_cast<size_t>(lastAnchor + 1));
        points_.insert(points_.end(), {c1, c2, p, Vector3::lerp(p, first, 1.0f / 3.0f),
                                       Vector3::lerp(p, first, 2.0f / 3.0f)});
    } else {
        points_.insert(points_.end(), {c1, c2, p});
    }
    if (controlMode_ == ControlMode::Automatic) autoSetAllControls();
    changed();
}

void BezierPath::setClosed(bool closed) {
    if (closed == closed_) return;
    closed_ = closed;
    if (closed_) {
        // Both ends are copied first because push_back may move the array.
        const Vector3 last = points_.back();
        const Vector3 first = points_[0];
        points_.push_back(Vector3::lerp(last, first, 1.0f / 3.0f));
        points_.push_back(Vector3::lerp(last, first, 2.0f / 3.0f));
    } else {
        // The last two points of a closed path are the controls of its closing segment, which an
        // open path does not have.
        points_.resize(points_.size() - 2);
    }
    if (controlMode_ == ControlMode::Automatic) autoSetAllControls();
    changed();
}

void BezierPath::setSpace(PathSpace space) {
    if (space == space_) return;
    space_ = space;
    // The dropped coordinate is lost, so going back to xyz does not restore it. Anchors are not
    // merged again here, and two that differed only in that coordinate now coincide.
    for (Vector3& p : points_)
        p = project(p);
    if (controlMode_ == ControlMode::Automatic) autoSetAllControls();
    changed();
}

void BezierPath::setControlMode(ControlMode mode) {
    if (mode == controlMode_) return;
    controlMode_ = mode;
    // Switching to Free moves no point; the solved controls become the starting values for manual
    // edits.
    if (controlMode_ == ControlMode::Automatic) autoSetAllControls();
    changed();
}

void BezierPath::setAutoControlLength(float length) {
    // With 0 as the first argument, std::max also turns NaN into 0.
    autoControlLength_ = std::max(0.0f, length);
    if (controlMode_ == ControlMode::Automatic) autoSetAllControls();
    changed();
}

Bounds BezierPath::bounds() const {
    // Segment 0 exists because the constructor leaves at least two anchors and no edit removes
    // one.
    Bounds result = cubic_bezier::bounds(getPointsInSegment(0));
    for (int s = 1; s < numSegments(); ++s)
        result.encapsulate(cubic_bezier::bounds(getPointsInSegment(s)));
    return result;
}

Vector3 BezierPath::project(Vector3 p) const {
    switch (space_) {
        case PathSpace::xy:
            return {p.x, p.y, 0.0f};
        case PathSpace::xz:
            return {p.x, 0.0f, p.z};
        case PathSpace::xyz:
            break;
    }
    return p;
}

int BezierPath::wrapPoint(int index) const {
    // In C++ the remainder of a negative number is negative or zero, hence the second step: with 9
    // points, -1 gives -1, then 8.
    const int n = numPoints();
    return ((index % n) + n) % n;
}

void BezierPath::autoSetAllControls() {
    for (int a = 0; a < numPoints(); a += 3)
        autoSetAnchorControls(a);
    autoSetOpenEnds();
}

// A moved anchor changes the direction and distance its two neighbours see, so all three are
// solved again. On a closed path with two anchors both neighbours are the same one, which is
// solved twice with the same result.
void BezierPath::autoSetAround(int anchorPointIndex) {
    for (int offset = -3; offset <= 3; offset += 3) {
        const int a = anchorPointIndex + offset;
        if (closed_ || (a >= 0 && a < numPoints())) autoSetAnchorControls(wrapPoint(a));
    }
    autoSetOpenEnds();
}

// Adds the unit vector towards the previous anchor and subtracts the one towards the next, which
// gives a line through the anchor balanced between both. For an anchor at the origin, neighbours
// at (-1, 0, 0) and (0, 0, 2) and a length of 0.3, dir is about (-0.71, 0, -0.71); the controls
// land 0.3 along it and 0.6 against it.
void BezierPath::autoSetAnchorControls(int a) {
    const Vector3 anchor = points_[static_cast<size_t>(a)];
    const bool hasPrev = closed_ || a >= 3;
    const bool hasNext = closed_ || a + 3 < numPoints();
    Vector3 dir{0.0f, 0.0f, 0.0f};
    float prevDistance = 0.0f;
    float nextDistance = 0.0f;
    if (hasPrev) {
        const Vector3 offset = points_[static_cast<size_t>(wrapPoint(a - 3))] - anchor;
        dir = dir + normalizedOrZero(offset);
        prevDistance = offset.magnitude();
    }
    if (hasNext) {
        const Vector3 offset = points_[static_cast<size_t>(wrapPoint(a + 3))] - anchor;
        dir = dir - normalizedOrZero(offset);
        nextDistance = offset.magnitude();
    }
    // dir points towards the previous anchor's side; it is zero where the path turns straight back.
    dir = normalizedOrZero(dir);
    // If dir is zero, both controls land on the anchor itself.
    if (hasPrev)
        points_[static_cast<size_t>(wrapPoint(a - 1))] = anchor + dir * (prevDistance * autoControlLength_);
    if (hasNext)
        points_[static_cast<size_t>(wrapPoint(a + 1))] = anchor - dir * (nextDistance * autoControlLength_);
}

// Must run after the anchors are solved: with three or more anchors it reads points 2 and n - 3,
// which belong to inner anchors, and overwrites the end controls set by that pass.
void BezierPath::autoSetOpenEnds() {
    if (closed_) return;
    const size_t n = points_.size();
    // With a single segment each end control would be derived from the other, so both are placed a
    // quarter of the way along the chord instead. autoControlLength_ has no effect here.
    if (n == 4) {
        points_[1] = Vector3::lerp(points_[0], points_[3], 0.25f);
        points_[2] = Vector3::lerp(points_[3], points_[0], 0.25f);
        return;
    }
    points_[1] = Vector3::lerp(points_[0], points_[2], 0.5f);
    points_[n - 2] = Vector3::lerp(points_[n - 1], points_[n - 3], 0.5f);
}

}  // namespace engine
