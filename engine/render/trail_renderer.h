// Trails: while emitting, the object's world position is recorded once per frame (in the Render
// phase, before drawing) whenever it has moved more than minVertexDistance from the last recorded
// point; points older than `time` seconds of scaled time are dropped. The trail is drawn from the
// current position (t = 0) through the recorded points, newest first, to the oldest (t = 1), with the
// line style of line_renderer.h. A disabled renderer or an inactive object records nothing.
#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

namespace engine {

template <class T>
struct EnabledList;

class TrailRenderer : public Renderer {
    PP_TYPE(TrailRenderer, Renderer)
  public:
    static void describe(TypeBuilder<TrailRenderer>& t);
    TrailRenderer();
    ~TrailRenderer() override;

    float time = 5.0f;  // lifetime of a point, seconds
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;  // destroy the object once every recorded point has expired
    LineStyle style;

    float widthMultiplier() const { return style.widthMultiplier; }
    void setWidthMultiplier(float w) { style.widthMultiplier = w; }
    float startWidth() const { return style.startWidth(); }
    void setStartWidth(float w) { style.setStartWidth(w); }
    float endWidth() const { return style.endWidth(); }
    void setEndWidth(float w) { style.setEndWidth(w); }
    Color startColor() const { return style.startColor(); }
    void setStartColor(Color c) { style.setStartColor(c); }
    Color endColor() const { return style.endColor(); }
    void setEndColor(Color c) { style.setEndColor(c); }
    const Gradient& colorGradient() const { return style.colorGradient; }
    void setColorGradient(const Gradient& g) { style.colorGradient = g; }

    // Recorded points, oldest first.
    int positionCount() const { return int(points_.size()); }
    Vector3 getPosition(int index) const;
    std::vector<Vector3> getPositions() const;
    // Adds a point now (as if recorded this frame).
    void addPosition(Vector3 position);
    // Drops every recorded point.
    void clear();

    // One recording step for this trail at game time `now` (the Render phase calls recordAll()).
    void record(float now);
    static void recordAll();

    Bounds localBounds() const override;
    bool drawsInWorldSpace() const override { return true; }
    void appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) override;

  private:
    struct Point {
        Vector3 position;
        float time;
    };
    std::vector<Point> points_;  // oldest first
    bool hadPoints_ = false;
    std::vector<Vector3> worldPoints_, meshPositions_;
    std::vector<float> fractions_;
    std::vector<Color> meshColors_;
    std::vector<Vector2> meshUv_;
    std::vector<int> meshIndices_;
    EnabledList<TrailRenderer>* listedIn_ = nullptr;
};

}  // namespace engine
