/*
 * Builds the arc between two markers, converts it to the line's local space and hands it to the
 * line renderer, whole or as a growing part of the path. A tween drives the growth by cutting the
 * same stored points at a rising length. Each new set of points also updates the horizontal
 * texture repeat, which lateUpdate writes to the material. The line must be in local space, which
 * start sets up.
 */
#include "game/roadsort/levels/globe/GlobePointConnection.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/globe/Globe.h"
#include "game/roadsort/levels/globe/GlobePoint.h"

namespace RoadSort {

void GlobePointConnection::describe(engine::TypeBuilder<GlobePointConnection>& t) {
    t.field("lineRenderer", &GlobePointConnection::lineRenderer)
        .field("height", &GlobePointConnection::height)
        .field("elevation", &GlobePointConnection::elevation)
        .field("elevationEase", &GlobePointConnection::elevationEase)
        .field("distanceToTextureWidthRatio", &GlobePointConnection::distanceToTextureWidthRatio);
}

// Truncates: a distance of 1.25 gives 12 segments. A distance of 0.1 gives 1, raised to 2, so that
// half in profileRatio is at least 1 and never divides by zero.
int GlobePointConnection::segmentCount(engine::Vector3 p0, engine::Vector3 p1) {
    return std::max(2, int(kPointsPerUnit * engine::Vector3::distance(p0, p1)));
}

// With 4 segments the ratios are 0, 0.5, 1, 0.5, 0. With 5, half is 2 and the last point gets (4 -
// 5) / 2 = -0.5.
float GlobePointConnection::profileRatio(int i, int segments) {
    const int half = segments / 2;
    // Mirrored about half, not about segments / 2.0: an odd count ends a little below 0.
    return i <= half ? float(i) / float(half) : float(2 * half - i) / float(half);
}

std::vector<engine::Vector3> GlobePointConnection::arcPoints(const Globe& globe, engine::Vector3 p0,
                                                             engine::Vector3 p1, engine::FloatRange elevation,
                                                             engine::Ease ease) {
    const int segments = segmentCount(p0, p1);
    std::vector<engine::Vector3> points;
    points.reserve(size_t(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float eased = engine::evaluate(ease, profileRatio(i, segments));
        // The maximum is added to the minimum, not a ceiling: 0.2 and 1 give a height of 1.2 where
        // the eased ratio is 1.
        const float h = elevation.minimum + elevation.maximum * eased;
        const float along = std::clamp(float(i) / float(segments), 0.f, 1.f);
        // The point on the straight line between the markers is only a starting place; the globe
        // moves it to height h over its surface.
        points.push_back(globe.getClosestPointOnGlobe(p0 + (p1 - p0) * along, h, nullptr));
    }
    return points;
}

float GlobePointConnection::getPointLength(const std::vector<engine::Vector3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += engine::Vector3::distance(points[i - 1], points[i]);
    return length;
}

// For points at 0, 1 and 2 on a line, length 1.5 gives 0, 1, 1.5. Length 0 gives the first point
// twice, and a length past the end gives the whole path.
std::vector<engine::Vector3> GlobePointConnection::getSubPathPoints(
    const std::vector<engine::Vector3>& points, float length) {
    std::vector<engine::Vector3> out;
    if (points.empty()) return out;
    out.push_back(points[0]);
    float walked = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const float segment = engine::Vector3::distance(points[i - 1], points[i]);
        if (walked + segment > length) {
            // Coinciding points make a segment of length 0, which must not be divided by; a
            // negative length counts as 0.
            const float t = segment > 0 ? std::max(0.f, length - walked) / segment : 0;
            out.push_back(points[i - 1] + (points[i] - points[i - 1]) * t);
            break;
        }
        walked += segment;
        out.push_back(points[i]);
    }
    return out;
}

std::vector<engine::Vector3> GlobePointConnection::getPoints() {
    Globe* sphere = globe.get();
    GlobePoint* a = from.get();
    GlobePoint* b = to.get();
    if (!sphere || !a || !b) return {};
    const engine::Vector3 p0 = a->transform().position();
    const engine::Vector3 p1 = b->transform().position();
    numberOfPoints = segmentCount(p0, p1);
    std::vector<engine::Vector3> points = arcPoints(*sphere, p0, p1, elevation, elevationEase);
    // Local points match useWorldSpace being off, so the arc moves along with the line's object.
    if (engine::LineRenderer* line = lineRenderer.get())
        for (engine::Vector3& p : points)
            p = line->transform().inverseTransformPoint(p);
    return points;
}

void GlobePointConnection::setPoints(const std::vector<engine::Vector3>& points) {
    if (engine::LineRenderer* line = lineRenderer.get()) line->setPositions(points);
    width = getPointLength(points) * distanceToTextureWidthRatio;
}

void GlobePointConnection::showConnection(bool animate) {
    // Stops an earlier growth, whose next step would otherwise overwrite the points set here.
    grow_.kill();
    std::vector<engine::Vector3> points = getPoints();
    if (!animate) {
        setPoints(points);
        return;
    }
    const float length = getPointLength(points);
    // Starts at zero length so that the full arc never flashes up before the first tween step.
    setPoints(getSubPathPoints(points, 0));
    const engine::Handle<GlobePointConnection> self = this;
    // An arc of 3 units takes 0.5 s. The callback keeps its own copy of the points and tests the
    // handle, since the component may be gone by then.
    grow_ = engine::Tweens::toValue(0, 1, length / kGrowUnitsPerSecond, [self, points, length](float ratio) {
                if (self) self->setPoints(getSubPathPoints(points, ratio * length));
            }).setTarget(this);
}

void GlobePointConnection::start() {
    if (!lineRenderer) lineRenderer = gameObject().getComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->useWorldSpace = false;
}

// Written on every late update because width changes while the arc grows.
void GlobePointConnection::lateUpdate() {
    if (engine::LineRenderer* line = lineRenderer.get())
        if (std::shared_ptr<engine::Material> material = line->material())
            material->setMainTextureScale({width, height});
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GlobePointConnection)
