// Linear RGBA colour with float channels (usually 0..1, larger for HDR) and its 8-bit form. Equality is
// approximate, like the vectors: channels closer than 1e-5 in total compare equal. Hue, saturation and
// value are all 0..1.
#pragma once

#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Throws std::out_of_range outside 0..3.
    float operator[](int index) const;
    float& operator[](int index);

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return mathf::max(mathf::max(r, g), b); }
    // The sRGB curve applied to r, g and b (alpha stays).
    Color linear() const;
    Color gamma() const;
    constexpr Vector4 toVector4() const { return {r, g, b, a}; }
    static constexpr Color fromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    static constexpr Color lerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color lerp(Color a, Color b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }

    static void rgbToHsv(Color rgb, float& h, float& s, float& v);
    // Alpha 1. Hue wraps around; with hdr false each channel is clamped to 0..1.
    static Color hsvToRgb(float h, float s, float v, bool hdr = true);

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Channel by channel (tinting).
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
    constexpr Color& operator+=(Color o) { return *this = *this + o; }
    constexpr Color& operator-=(Color o) { return *this = *this - o; }
    constexpr Color& operator*=(Color o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Color x, Color y) { return x.toVector4() == y.toVector4(); }
};

// 8 bits per channel, as stored in images and vertex colours. Equality is exact.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // Channels are clamped to 0..1 and rounded (ties to even) to 0..255.
    static Color32 fromColor(Color c);
    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

}  // namespace engine
