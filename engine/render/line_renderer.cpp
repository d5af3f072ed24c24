/*
 * Turns a list of points into a flat, coloured triangle strip and hands it to the renderer as a
 * batch. LineRenderer stores the points; appendBatches brings them to world space, works out how
 * far along the line each one lies, and calls buildLineStrip with those fractions. The strip
 * builder reads width and colour from the LineStyle at each fraction. The style's end setters
 * rewrite its curve or gradient keys, so a change shows the next time the strip is built.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace engine {

// Replaces the width curve with a straight line from the new start to the present end value, so
// keys in between are lost. The key holds w divided by the multiplier: with multiplier 2 and w = 3
// it is 1.5, and startWidth() gives 3 again. A zero multiplier becomes 1 first to avoid dividing
// by zero.
void LineStyle::setStartWidth(float w) {
    if (widthMultiplier == 0.0f) widthMultiplier = 1.0f;
    widthCurve = LinearCurve::linear(w / widthMultiplier, widthCurve.evaluate(1));
}

void LineStyle::setEndWidth(float w) {
    if (widthMultiplier == 0.0f) widthMultiplier = 1.0f;
    widthCurve = LinearCurve::linear(widthCurve.evaluate(0), w / widthMultiplier);
}

namespace {
// Replaces the colour and alpha of the key at the gradient's start (first) or end (last).
void setEndKey(Gradient& g, Color c, bool start) {
    // Edits copies, since the gradient exposes its keys read-only, and stores them through
    // setKeys. Empty lists get the default white, opaque pair first, because front() and back()
    // need an element. With a single key both ends are the same key, so either setter changes it.
    auto colorKeys = g.colorKeys();
    auto alphaKeys = g.alphaKeys();
    if (colorKeys.empty()) colorKeys = {{Color::white(), 0}, {Color::white(), 1}};
    if (alphaKeys.empty()) alphaKeys = {{1, 0}, {1, 1}};
    Color rgb = c;
    // Opacity goes into the alpha key, so the colour key stays opaque.
    rgb.a = 1;
    (start ? colorKeys.front() : colorKeys.back()).color = rgb;
    (start ? alphaKeys.front() : alphaKeys.back()).alpha = c.a;
    g.setKeys(std::move(colorKeys), std::move(alphaKeys));
}
}  // namespace

void LineStyle::setStartColor(Color c) {
    setEndKey(colorGradient, c, true);
}
void LineStyle::setEndColor(Color c) {
    setEndKey(colorGradient, c, false);
}

void buildLineStrip(const std::vector<Vector3>& points, const std::vector<float>& t, bool loop,
                    const LineStyle& style, const RenderView& view, Vector3 planeNormal,
                    std::vector<Vector3>& positions, std::vector<Color>& colors, std::vector<Vector2>& uv,
                    std::vector<int>& indices) {
    // Cleared before the size check so that a line of fewer than two points yields empty arrays,
    // not the last strip. The output must therefore not be the same vector as points, and t needs
    // an entry for each point.
    positions.clear();
    colors.clear();
    uv.clear();
    indices.clear();
    const size_t n = points.size();
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p = points[i];
        // The tangent runs from the previous to the next point, which makes neighbouring segments
        // share one edge at a joint. An open line's ends use the point itself, a loop wraps round.
        const Vector3 prev = i > 0 ? points[i - 1] : (loop ? points[n - 1] : p);
        const Vector3 next = i + 1 < n ? points[i + 1] : (loop ? points[0] : p);
        Vector3 tangent = (next - prev).normalized();
        if (tangent == Vector3::zero()) tangent = Vector3::right();
        Vector3 facing = planeNormal;
        // A perspective camera needs the direction from each point to the eye; in an orthographic
        // view one direction serves all points. A zero plane normal also falls back to this.
        if (style.alignment == LineAlignment::View || facing == Vector3::zero())
            facing = view.orthographic ? -view.forward : (view.position - p).normalized();
        Vector3 side = Vector3::cross(tangent, facing).normalized();
        // The cross product vanishes where the line points straight at the viewer; the camera's up
        // keeps the strip's width there.
        if (side == Vector3::zero()) side = view.up;
        const float half = 0.5f * style.widthMultiplier * style.widthCurve.evaluate(t[i]);
        const Color c = style.colorGradient.evaluate(t[i]);
        positions.push_back(p - side * half);
        positions.push_back(p + side * half);
        colors.push_back(c);
        colors.push_back(c);
        uv.push_back({t[i], 0});
        uv.push_back({t[i], 1});
    }
    auto segment = [&](size_t i, size_t j) {
        // Point i owns vertices 2i and 2i + 1, one on each side. Segment 0 to 1 gives triangles 0,
        // 1, 3 and 0, 3, 2.
        const int a = int(2 * i), b = a + 1, c = int(2 * j), d = c + 1;
        indices.insert(indices.end(), {a, b, d, a, d, c});
    };
    for (size_t i = 0; i + 1 < n; ++i)
        segment(i, i + 1);
    // With two points the closing segment would only retrace the first.
    if (loop && n > 2) segment(n - 1, 0);
}

const std::shared_ptr<Material>& defaultLineMaterial() {
    // Made on the first call and shared from then on, so a change to it shows on all lines that
    // fall back to it.
    static const std::shared_ptr<Material> m = Material::create("Sprites/Default", "Default-Line");
    return m;
}

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.field("positions", &LineRenderer::positions_)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop)
        .field("style", &LineRenderer::style);
}

LineRenderer::LineRenderer() : positions_{{0, 0, 0}, {0, 0, 1}} {}

void LineRenderer::setPositionCount(int count) {
    // Clamped before the cast, as a negative count would turn into a huge size_t.
    positions_.resize(size_t(std::max(0, count)));
}

void LineRenderer::setPosition(int index, Vector3 position) {
    if (index < 0 || index >= int(positions_.size())) {
        Log::error("LineRenderer.setPosition: index " + std::to_string(index) + " out of bounds (" +
                       std::to_string(positions_.size()) + " positions)",
                   this);
        return;
    }
    positions_[size_t(index)] = position;
}

Vector3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= int(positions_.size())) return Vector3::zero();
    return positions_[size_t(index)];
}

void LineRenderer::setPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
}

// The box is in the space the points are stored in, world or local, which drawsInWorldSpace()
// reports. It is grown by the larger end width because the strip extends to both sides of its
// points.
Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return Bounds{};
    Vector3 lo = positions_[0], hi = positions_[0];
    for (const Vector3& p : positions_) {
        lo = Vector3::min(lo, p);
        hi = Vector3::max(hi, p);
    }
    Bounds b = Bounds::fromMinMax(lo, hi);
    b.expand(std::max(style.startWidth(), style.endWidth()));
    return b;
}

void LineRenderer::appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) {
    if (positions_.size() < 2) return;
    // Works on a copy so that the stored points stay local when the transform is applied.
    worldPoints_ = positions_;
    if (!useWorldSpace) {
        const Matrix4x4 m = transform().localToWorldMatrix();
        for (Vector3& p : worldPoints_)
            p = m.multiplyPoint3x4(p);
    }
    // Fractions of the length, so width and colour spread evenly whatever the spacing.
    fractions_.assign(worldPoints_.size(), 0.0f);
    float total = 0;
    for (size_t i = 1; i < worldPoints_.size(); ++i) {
        total += (worldPoints_[i] - worldPoints_[i - 1]).magnitude();
        fractions_[i] = total;
    }
    // Segments of length 1 and 3 give fractions 0, 0.25 and 1. If all points coincide the total is
    // 0 and the index spreads them instead; the divisor is at least 1 because shorter lists
    // returned above.
    for (size_t i = 0; i < fractions_.size(); ++i)
        fractions_[i] = total > 0 ? fractions_[i] / total : float(i) / float(fractions_.size() - 1);
    buildLineStrip(worldPoints_, fractions_, loop, style, view, transform().forward(), meshPositions_,
                   meshColors_, meshUv_, meshIndices_);
    GeometryBatch b;
    b.renderer = this;
    // The batch points into this object's scratch arrays, which the next appendBatches call
    // overwrites, so it must be used before then and while this renderer lives.
    b.positions = &meshPositions_;
    b.colors = &meshColors_;
    b.uv = &meshUv_;
    b.indices = &meshIndices_;
    const auto mat = sharedMaterial();
    b.material = mat ? mat.get() : defaultLineMaterial().get();
    // A strip lying in the object's plane can be seen from either side.
    b.cullBackFaces = false;
    b.sortingOrder = sortingOrder;
    b.sortCenter = bounds().center;
    out.push_back(b);
}

}  // namespace engine

PP_TYPE_IMPL(engine::LineRenderer)
