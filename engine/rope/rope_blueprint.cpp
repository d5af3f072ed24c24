/*
 * Measures a Bézier path by arc length and spreads a rope's rest particles evenly along it.
 * RopePath samples its curve into three parallel tables of distance, control parameter and
 * position, which its queries refresh when the points have changed. RopeBlueprint::generate() asks
 * the path for its length, picks a particle count, then walks the path at equal distances and
 * blends mass and thickness from the control points on either side. Each generate() raises the
 * version, by which ropes notice that their particles are out of date.
 */
#include "engine/rope/rope_blueprint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Also the stride between control points in the sample tables, which distanceAtControlPoint()
// relies on.
constexpr int kSamplesPerSegment = 64;

// The points are a public vector that can be edited without notice, so changes are found by
// hashing the raw float bits. Only positions and tangents count, as they alone shape the curve; a
// changed mass or name needs no new tables.
uint64_t hashPoints(const std::vector<RopeControlPoint>& points) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (const auto& p : points)
        for (Vector3 v : {p.position, p.inTangent, p.outTangent}) {
            mix(v.x);
            mix(v.y);
            mix(v.z);
        }
    return h;
}

}  // namespace

void RopeControlPoint::describe(StructBuilder<RopeControlPoint>& b) {
    b.field("position", &RopeControlPoint::position)
        .field("inTangent", &RopeControlPoint::inTangent)
        .field("outTangent", &RopeControlPoint::outTangent)
        .field("normal", &RopeControlPoint::normal)
        .field("mass", &RopeControlPoint::mass)
        .field("rotationalMass", &RopeControlPoint::rotationalMass)
        .field("thickness", &RopeControlPoint::thickness)
        .field("filter", &RopeControlPoint::filter)
        .field("color", &RopeControlPoint::color)
        .field("name", &RopeControlPoint::name);
}

void RopePath::addControlPoint(Vector3 position, Vector3 inTangent, Vector3 outTangent, Vector3 normal,
                               float mass, float rotationalMass, float thickness, int filter, Color color,
                               std::string name) {
    addControlPoint(RopeControlPoint{position, inTangent, outTangent, normal, mass, rotationalMass, thickness,
                                     filter, color, std::move(name)});
}

void RopePath::addControlPoint(const RopeControlPoint& point) {
    points.push_back(point);
}

void RopePath::clear() {
    points.clear();
}

// A count that no path can have makes rebuild() run even when the hash is unchanged.
void RopePath::flushEvents() {
    builtFor_ = size_t(-1);
    rebuild();
}

// The tangents are offsets, so they are added to their points to get the inner Bézier handles.
// There must be a point after the segment's first one; indices are not checked here.
Vector3 RopePath::evaluate(int segment, float t) const {
    const RopeControlPoint& a = points[size_t(segment)];
    const RopeControlPoint& b = points[size_t(segment) + 1];
    const Vector3 p0 = a.position, p1 = a.position + a.outTangent, p2 = b.position + b.inTangent,
                  p3 = b.position;
    const float u = 1.f - t;
    return p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t);
}

// Every query calls this first. For n points the tables get 1 + 64 × (n - 1) entries, so 3 points
// give 129; a single point gives one entry of length 0.
void RopePath::rebuild() const {
    const uint64_t h = hashPoints(points);
    if (builtFor_ == points.size() && builtHash_ == h) return;
    builtFor_ = points.size();
    builtHash_ = h;
    table_.clear();
    params_.clear();
    samples_.clear();
    if (points.empty()) return;
    table_.push_back(0);
    params_.push_back(0);
    samples_.push_back(points[0].position);
    Vector3 prev = points[0].position;
    float total = 0;
    for (int s = 0; s + 1 < int(points.size()); ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const float t = float(k) / kSamplesPerSegment;
            const Vector3 p = evaluate(s, t);
            total += Vector3::distance(prev, p);
            prev = p;
            table_.push_back(total);
            params_.push_back(float(s) + t);
            samples_.push_back(p);
        }
}

float RopePath::length() const {
    rebuild();
    return table_.empty() ? 0.f : table_.back();
}

float RopePath::distanceAtControlPoint(int index) const {
    rebuild();
    if (table_.empty()) return 0.f;
    // Control point 2 is entry 128. Indices outside the path are clamped to its ends.
    const size_t i = size_t(std::clamp(index, 0, int(points.size()) - 1)) * kSamplesPerSegment;
    return table_[std::min(i, table_.size() - 1)];
}

Vector3 RopePath::pointAtDistance(float distance, float* controlParameter) const {
    rebuild();
    if (points.empty()) {
        if (controlParameter) *controlParameter = 0;
        return {};
    }
    // The negated test sends NaN to the start, together with zero and negative distances.
    if (points.size() == 1 || !(distance > 0.f)) {
        if (controlParameter) *controlParameter = 0;
        return points[0].position;
    }
    const float total = table_.back();
    // This also takes care of a path of length zero, and it guarantees that the search below finds
    // an entry.
    if (distance >= total) {
        if (controlParameter) *controlParameter = float(points.size() - 1);
        return points.back().position;
    }
    // The first entry is 0 and the distance is above 0, so hi is at least 1. With entries 0, 1, 3
    // and distance 1.5, hi is 2, lo is 1 and f is 0.25.
    const auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    const size_t hi = size_t(it - table_.begin()), lo = hi - 1;
    const float span = table_[hi] - table_[lo];
    const float f = span > 0.f ? (distance - table_[lo]) / span : 0.f;
    const float param = params_[lo] + (params_[hi] - params_[lo]) * f;
    if (controlParameter) *controlParameter = param;
    // Along the sampled polyline, so equal distances are equal along the curve too.
    return Vector3::lerpUnclamped(samples_[lo], samples_[hi], f);
}

void RopeBlueprint::describe(TypeBuilder<RopeBlueprint>& t) {
    t.field("thickness", &RopeBlueprint::thickness)
        .field("resolution", &RopeBlueprint::resolution)
        .field("path", &RopeBlueprint::path);
}

void RopeBlueprint::generate() {
    positions_.clear();
    masses_.clear();
    radii_.clear();
    groups_.clear();
    // An empty path counts as generated as well, with no particles, so ropes do not generate it
    // again each time they check.
    generated_ = true;
    ++version_;
    if (path.points.empty()) {
        spacing_ = 0;
        return;
    }
    const float length = path.length();
    const float thick = std::isfinite(thickness) && thickness > 0.f ? thickness : 0.f;
    const float res = std::isfinite(resolution) && resolution > 0.f ? resolution : 0.f;
    // Resolution 0.5, length 10 and thickness 0.1 ask for 50 particles. Without a usable thickness
    // there are just the two ends.
    float wanted = thick > 0.f ? std::round(res * length / thick) : 2.f;
    if (!std::isfinite(wanted)) wanted = float(kMaxParticles);
    // Limited as a float first, because converting a float beyond int's range is undefined. At
    // least 2 particles also keep the division below from being by zero.
    const int count = std::clamp(int(std::min(wanted, float(kMaxParticles))), 2, kMaxParticles);
    spacing_ = length / float(count - 1);
    const auto& cps = path.points;
    // Parameter 1.25 gives a quarter of the way from point 1 to point 2. At the last point both
    // indices are the same, so its own value comes back.
    auto lerpAt = [&](float param, auto member) {
        const int i = std::clamp(int(param), 0, int(cps.size()) - 1);
        const int j = std::min(i + 1, int(cps.size()) - 1);
        const float f = param - float(i);
        return cps[size_t(i)].*member + (cps[size_t(j)].*member - cps[size_t(i)].*member) * f;
    };
    for (int k = 0; k < count; ++k) {
        float param = 0;
        positions_.push_back(path.pointAtDistance(spacing_ * float(k), &param));
        // Blending could only go below zero from negative input, which is raised to 0; Rope then
        // treats the particle as immovable.
        masses_.push_back(std::max(0.f, lerpAt(param, &RopeControlPoint::mass)));
        radii_.push_back(thick * std::max(0.f, lerpAt(param, &RopeControlPoint::thickness)) * 0.5f);
    }
    for (int c = 0; c < int(cps.size()); ++c) {
        const float d = path.distanceAtControlPoint(c);
        // With spacing 0.2, a control point at distance 0.45 gets particle 2. If the spacing is 0,
        // distances tell nothing apart, so the first point takes particle 0 and the others the
        // last one.
        const int nearest = spacing_ > 0.f ? std::clamp(int(std::round(d / spacing_)), 0, count - 1)
                                           : (c == 0 ? 0 : count - 1);
        groups_.push_back({cps[size_t(c)].name, {nearest}});
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::RopeBlueprint)
