// Colour gradients: colour keys and alpha keys at times 0..1, evaluated separately and combined.
// Keys are kept sorted by time. Blend interpolates linearly between neighbouring keys; Fixed takes the
// first key at or after the time. Before the first key and after the last the end keys hold. Without
// colour keys the colour is white; without alpha keys the alpha is 1.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/field_codec_types.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
    static void describe(StructBuilder<GradientColorKey>& b) {
        b.field("color", &GradientColorKey::color).field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    static void describe(StructBuilder<GradientAlphaKey>& b) {
        b.field("alpha", &GradientAlphaKey::alpha).field("time", &GradientAlphaKey::time);
    }
};

enum class GradientMode { Blend = 0, Fixed = 1 };

}  // namespace engine

PP_ENUM(engine::GradientMode, {engine::GradientMode::Blend, "Blend"}, {engine::GradientMode::Fixed, "Fixed"})

namespace engine {

class Gradient {
  public:
    // Two white, opaque keys at 0 and 1.
    Gradient();
    // A gradient from one colour to another (colour and alpha keys at 0 and 1).
    static Gradient twoColors(Color start, Color end);

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void setColorKeys(std::vector<GradientColorKey> keys);
    void setAlphaKeys(std::vector<GradientAlphaKey> keys);
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode = GradientMode::Blend;

    Color evaluate(float time) const;

    static void describe(StructBuilder<Gradient>& b) {
        b.field("colorKeys", &Gradient::colorKeys_)
            .field("alphaKeys", &Gradient::alphaKeys_)
            .field("mode", &Gradient::mode);
    }
    friend bool operator==(const Gradient& a, const Gradient& b);

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

// A piecewise-linear curve of (time, value) keys, kept sorted; ends hold outside the keys, and an
// empty curve is a constant 1. Enough for width and size curves.
struct CurveKey {
    float time = 0;
    float value = 0;
    static void describe(StructBuilder<CurveKey>& b) {
        b.field("time", &CurveKey::time).field("value", &CurveKey::value);
    }
};

class LinearCurve {
  public:
    LinearCurve() = default;
    explicit LinearCurve(std::vector<CurveKey> keys);
    static LinearCurve constant(float value) { return LinearCurve({{0, value}}); }
    static LinearCurve linear(float start, float end) { return LinearCurve({{0, start}, {1, end}}); }

    const std::vector<CurveKey>& keys() const { return keys_; }
    void setKeys(std::vector<CurveKey> keys);
    float evaluate(float time) const;

    static void describe(StructBuilder<LinearCurve>& b) { b.field("keys", &LinearCurve::keys_); }

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace engine
