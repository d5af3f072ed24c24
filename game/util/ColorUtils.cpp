/*
 * Converts colours to and from hex text, edits one shared colour through chained calls, and
 * compares colours. Text given to set() is parsed by hex(), while the comparisons work on their
 * arguments and leave the shared colour alone. Picking a different colour rests on isAlike(),
 * which in turn rests on the hue similarity.
 */
#include "game/util/ColorUtils.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "game/util/CollectionUtils.h"

namespace {

// Two hex digits at `at`; false when they are not both hex digits.
bool parseByte(std::string_view text, size_t at, float& channel) {
    unsigned value = 0;
    const char* begin = text.data() + at;
    auto [end, ec] = std::from_chars(begin, begin + 2, value, 16);
    // The end check rejects half-valid pairs: "7G" parses as 7 but stops after one character. The
    // caller must make sure that two characters exist at `at`.
    if (ec != std::errc() || end != begin + 2) return false;
    channel = float(value) / 255.0f;
    return true;
}

void removeAll(std::string& text, std::string_view part) {
    // The search restarts at the front because an erasure can join a new match: "00xx12" becomes
    // "0x12", then "12". `part` must not be empty, or the loop would never end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

}  // namespace

ColorUtils& ColorUtils::instance() {
    static ColorUtils shared;
    return shared;
}

ColorUtils& ColorUtils::set(engine::Color color) {
    instance().color = color;
    return instance();
}

ColorUtils& ColorUtils::set(std::string_view hexText) {
    return set(hex(hexText));
}

engine::Color ColorUtils::hex(std::string_view hexText) {
    std::string digits(hexText);
    removeAll(digits, "0x");
    removeAll(digits, "#");
    engine::Color c{0, 0, 0, 1};
    // The length test comes first, so parseByte() never reads past the end of a short text.
    bool ok = digits.size() >= 6 && parseByte(digits, 0, c.r) && parseByte(digits, 2, c.g) &&
              parseByte(digits, 4, c.b);
    if (ok && digits.size() == 8) ok = parseByte(digits, 6, c.a);
    if (!ok) {
        engine::Log::error("ColorUtils.Hex: \"" + std::string(hexText) +
                           "\" is not a hex colour (RRGGBB or RRGGBBAA); using white");
        return engine::Color::white();
    }
    return c;
}

std::string ColorUtils::getHex(engine::Color color) {
    const engine::Color32 c = engine::Color32::fromColor(color);
    // Six digits and the terminator; each channel is a byte, so it fills exactly two digits.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

ColorUtils& ColorUtils::deltaRgb(float r, float g, float b) {
    color.r += r;
    color.g += g;
    color.b += b;
    return *this;
}

ColorUtils& ColorUtils::multiplyRgb(float by) {
    color.r *= by;
    color.g *= by;
    color.b *= by;
    return *this;
}

ColorUtils& ColorUtils::intensity(float intensityValue) {
    // An intensity of 1 doubles the channels, 0 keeps them and -1 halves them. Nothing is clamped,
    // so 0.75 can become 1.5, and repeated calls build up.
    multiplyRgb(std::pow(2.0f, intensityValue));
    color.a = 1.0f;
    return *this;
}

ColorUtils& ColorUtils::a(float value) {
    color.a = value;
    return *this;
}

float ColorUtils::getHue() const {
    float h = 0, s = 0, v = 0;
    engine::Color::rgbToHsv(color, h, s, v);
    return h;
}

std::string ColorUtils::toString() const {
    using engine::invariant;
    return "[" + invariant(color.r) + "," + invariant(color.g) + "," + invariant(color.b) + "," +
           invariant(color.a) + "]";
}

std::string ColorUtils::toStringRGB() const {
    using engine::mathf::saturatingToInt;
    return "[" + std::to_string(saturatingToInt(color.r * 255.0f)) + "," +
           std::to_string(saturatingToInt(color.g * 255.0f)) + "," +
           std::to_string(saturatingToInt(color.b * 255.0f)) + "]";
}

float ColorUtils::getSimilarityPercentage(engine::Color thisColor, engine::Color otherColor) {
    float h1 = 0, h2 = 0, s = 0, v = 0;
    engine::Color::rgbToHsv(thisColor, h1, s, v);
    engine::Color::rgbToHsv(otherColor, h2, s, v);
    float d = std::fabs(h1 - h2);
    // Takes the shorter way round the hue circle. The distance ends up between 0 and 0.5, so the
    // result never drops below 50. Saturation and brightness play no part.
    if (d > 0.5f) d = 1.0f - d;
    return (1.0f - d) * 100.0f;
}

bool ColorUtils::isAlike(engine::Color thisColor, engine::Color otherColor) {
    // 80 % corresponds to a hue distance of about 0.2, or 72 degrees on the colour wheel.
    return getSimilarityPercentage(thisColor, otherColor) >= 80.0f;
}

bool ColorUtils::equalRgb(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
}

engine::Color ColorUtils::findRandomDifferentColor(engine::Color otherColor,
                                                   const std::vector<engine::Color>& colors) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const engine::Color candidate = CollectionUtils::random(colors);
        engine::Log::info("Similarity: " + engine::invariant(getSimilarityPercentage(candidate, otherColor)));
        if (!isAlike(candidate, otherColor)) return candidate;
    }
    engine::Log::info("Falling back to iterating");
    // Random picks can repeat, so 50 failures don't prove that no colour fits; this pass checks
    // each one.
    for (const engine::Color& c : colors)
        if (!isAlike(c, otherColor)) return c;
    // Reached only when the whole list is alike to otherColor, so the colour returned here is
    // alike too.
    return colors.at(0);
}
