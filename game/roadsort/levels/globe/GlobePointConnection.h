// The arc drawn over the globe between two city markers: n + 1 points (n = ten per unit of distance
// between the markers, at least 2) rising from the elevation minimum at both ends by the maximum times the
// eased profile, which peaks at the middle point. The profile mirrors about n div 2, so for an odd n the
// last point lies slightly below the minimum. Shown animated, the arc grows from `from` to `to` at 6 units
// per second; its texture repeats with its length.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/random/float_range.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace RoadSort {

class Globe;
class GlobePoint;

class GlobePointConnection : public engine::Behaviour {
    PP_TYPE_NAMED(GlobePointConnection, engine::Behaviour, "RoadSort.GlobePointConnection")
  public:
    static constexpr float kPointsPerUnit = 10;
    static constexpr float kGrowUnitsPerSecond = 6;

    engine::Handle<Globe> globe;
    engine::Handle<GlobePoint> from;
    engine::Handle<GlobePoint> to;
    engine::Handle<engine::LineRenderer> lineRenderer;
    // Horizontal texture repeat, recomputed from the arc length; the vertical one is content.
    float width = 0;
    float height = 1;
    engine::FloatRange elevation;
    int numberOfPoints = 2;
    engine::Ease elevationEase = engine::Ease::Linear;
    float distanceToTextureWidthRatio = 1;

    static void describe(engine::TypeBuilder<GlobePointConnection>& t);

    // The segment count for markers at `p0` and `p1`.
    static int segmentCount(engine::Vector3 p0, engine::Vector3 p1);
    // The profile ratio of point `i` of `segments`: 0 at the ends, 1 in the middle.
    static float profileRatio(int i, int segments);
    // The arc's world points between `p0` and `p1` over `globe` (the globe's surface at each height).
    static std::vector<engine::Vector3> arcPoints(const Globe& globe, engine::Vector3 p0, engine::Vector3 p1,
                                                  engine::FloatRange elevation, engine::Ease ease);
    // Sum of the distances between consecutive points.
    static float getPointLength(const std::vector<engine::Vector3>& points);
    // The points along the line up to `length`: the first, each following one within it, and the point at
    // exactly `length` on the first segment that passes it.
    static std::vector<engine::Vector3> getSubPathPoints(const std::vector<engine::Vector3>& points,
                                                         float length);

    // The arc between the two markers in the line's local space; stores the segment count.
    std::vector<engine::Vector3> getPoints();
    void setPoints(const std::vector<engine::Vector3>& points);
    // All at once, or grown from `from` to `to`.
    void showConnection(bool animate);

  protected:
    void start() override;
    void lateUpdate() override;

  private:
    engine::TweenHandle grow_;
};

}  // namespace RoadSort
