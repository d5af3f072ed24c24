/*
 * Converts colours between linear and gamma values, RGB and HSV, and float and 8-bit channels. The
 * HSV pair shares one layout: rgbToHsv stores hue as a position among six sectors divided by 6,
 * and hsvToRgb multiplies by 6 to find the sector again. Alpha does not travel through HSV.
 */
#include "engine/math/color.h"

#include <stdexcept>

namespace engine {

float Color::operator[](int index) const {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index");
    }
}

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index");
    }
}

Color Color::linear() const {
    return {mathf::gammaToLinear(r), mathf::gammaToLinear(g), mathf::gammaToLinear(b), a};
}
Color Color::gamma() const {
    return {mathf::linearToGamma(r), mathf::linearToGamma(g), mathf::linearToGamma(b), a};
}

void Color::rgbToHsv(Color c, float& h, float& s, float& v) {
    const float hi = c.maxColorComponent();
    const float lo = mathf::min(mathf::min(c.r, c.g), c.b);
    const float delta = hi - lo;
    v = hi;
    s = hi > 0.0f ? delta / hi : 0.0f;
    // Greys have no hue; returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // The largest channel sets the base 0, 2 or 4, and the other two shift it by up to 1. For (0,
    // 0.5, 1) the sector is -0.5 + 4 = 3.5, so h is about 0.583.
    if (hi == c.r)
        sector = (c.g - c.b) / delta;
    else if (hi == c.g)
        sector = (c.b - c.r) / delta + 2.0f;
    else
        sector = (c.r - c.g) / delta + 4.0f;
    h = sector / 6.0f;
    if (h < 0.0f) h += 1.0f;
}

Color Color::hsvToRgb(float h, float s, float v, bool hdr) {
    Color out{v, v, v, 1.0f};
    if (s != 0.0f) {
        if (!std::isfinite(h)) h = 0.0f;
        // Subtracting the floor wraps the hue: -0.25 becomes 0.75, so h6 is 4.5, sector 4 and f
        // 0.5.
        const float h6 = (h - std::floor(h)) * 6.0f;
        const int sector = mathf::clamp(static_cast<int>(h6), 0, 5);  // h6 may round up to 6
        const float f = h6 - float(sector);
        // Across a sector p is the constant lowest channel, q falls from v to p and t rises from p
        // to v.
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0:
                out = {v, t, p, 1.0f};
                break;
            case 1:
                out = {q, v, p, 1.0f};
                break;
            case 2:
                out = {p, v, t, 1.0f};
                break;
            case 3:
                out = {p, q, v, 1.0f};
                break;
            case 4:
                out = {t, p, v, 1.0f};
                break;
            default:
                out = {v, p, q, 1.0f};
                break;
        }
    }
    if (!hdr) {
        out.r = mathf::clamp01(out.r);
        out.g = mathf::clamp01(out.g);
        out.b = mathf::clamp01(out.b);
    }
    return out;
}

Color32 Color32::fromColor(Color c) {
    // Clamping first keeps the cast in range: 1.5 gives 255, and 0.5 gives 127.5, which rounds to
    // 128. NaN ends up as 0.
    auto byte = [](float f) { return static_cast<uint8_t>(mathf::roundToInt(mathf::clamp01(f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
