// Lines through a list of points, drawn as flat strips facing the camera (alignment View) or lying in
// the object's xy plane (alignment TransformZ). Width and colour run along the line by the fraction of
// its length: width = widthMultiplier x widthCurve(t), colour = colorGradient(t) times the material
// colour. Points are world positions with useWorldSpace (the default), else local to the object.
// Without a material the line draws unlit and blended ("Sprites/Default").
#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {
enum class LineAlignment { View = 0, TransformZ = 1 };
}  // namespace engine

PP_ENUM(engine::LineAlignment, {engine::LineAlignment::View, "View"},
        {engine::LineAlignment::TransformZ, "TransformZ"})

namespace engine {

// Width, colour and strip building shared by lines and trails.
struct LineStyle {
    float widthMultiplier = 1.0f;
    LinearCurve widthCurve = LinearCurve::constant(1.0f);
    Gradient colorGradient;
    LineAlignment alignment = LineAlignment::View;
    int numCornerVertices = 0;  // recorded only: corners and caps are drawn square
    int numCapVertices = 0;

    float startWidth() const { return widthMultiplier * widthCurve.evaluate(0); }
    float endWidth() const { return widthMultiplier * widthCurve.evaluate(1); }
    void setStartWidth(float w);
    void setEndWidth(float w);
    Color startColor() const { return colorGradient.evaluate(0); }
    Color endColor() const { return colorGradient.evaluate(1); }
    void setStartColor(Color c);
    void setEndColor(Color c);

    static void describe(StructBuilder<LineStyle>& b) {
        b.field("widthMultiplier", &LineStyle::widthMultiplier)
            .field("widthCurve", &LineStyle::widthCurve)
            .field("colorGradient", &LineStyle::colorGradient)
            .field("alignment", &LineStyle::alignment)
            .field("numCornerVertices", &LineStyle::numCornerVertices)
            .field("numCapVertices", &LineStyle::numCapVertices);
    }
};

// Builds the strip through world points (t runs 0..1 along them) into the arrays.
void buildLineStrip(const std::vector<Vector3>& points, const std::vector<float>& t, bool loop,
                    const LineStyle& style, const RenderView& view, Vector3 planeNormal,
                    std::vector<Vector3>& positions, std::vector<Color>& colors, std::vector<Vector2>& uv,
                    std::vector<int>& indices);

// The material lines, trails and particles use when they have none.
const std::shared_ptr<Material>& defaultLineMaterial();

class LineRenderer : public Renderer {
    PP_TYPE(LineRenderer, Renderer)
  public:
    static void describe(TypeBuilder<LineRenderer>& t);
    LineRenderer();

    int positionCount() const { return int(positions_.size()); }
    // New points are at the origin; negative counts count as zero.
    void setPositionCount(int count);
    // Out-of-range indices are refused with a logged error (getPosition then gives zero).
    void setPosition(int index, Vector3 position);
    Vector3 getPosition(int index) const;
    // Replaces all points (the count follows).
    void setPositions(std::vector<Vector3> positions);
    // Sets the count and returns the points to write in place (valid until the count changes), so a
    // caller that computes every point each frame writes them once, without a list of its own to copy.
    Vector3* writePositions(int count) {
        setPositionCount(count);
        return positions_.data();
    }
    const std::vector<Vector3>& getPositions() const { return positions_; }

    bool useWorldSpace = true;
    bool loop = false;
    LineStyle style;

    // Shorthands for the style.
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

    Bounds localBounds() const override;
    bool drawsInWorldSpace() const override { return useWorldSpace; }
    void appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) override;

  private:
    std::vector<Vector3> positions_;
    // Scratch geometry for the camera being drawn.
    std::vector<Vector3> worldPoints_, meshPositions_;
    std::vector<float> fractions_;
    std::vector<Color> meshColors_;
    std::vector<Vector2> meshUv_;
    std::vector<int> meshIndices_;
};

}  // namespace engine
