// A chainable colour builder and colour comparisons.
//
//   Color c = ColorUtils::set("0xFF8800").deltaRgb(0.1f).a(0.5f).get();
//
// The builder is one shared instance: set() puts a colour in it and the other operations change that
// colour in place and return the builder, so read the result with get() before anyone else uses it.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

class ColorUtils {
  public:
    engine::Color color;

    static ColorUtils& instance();

    static ColorUtils& set(engine::Color color);
    // The builder's colour from hex text, parsed as hex().
    static ColorUtils& set(std::string_view hex);
    // "RRGGBB" or "RRGGBBAA" after every "0x" and "#" is removed (alpha 255 unless exactly eight digits
    // remain). Text with fewer than six digits, or with characters that are not hex digits where the
    // channels are read, is logged as an error and gives white.
    static engine::Color hex(std::string_view hex);
    // Six upper-case hex digits of the colour's red, green and blue, no "#" (for rich-text colour tags).
    static std::string getHex(engine::Color color);

    ColorUtils& deltaRgb(float r, float g, float b);
    ColorUtils& deltaRgb(float d) { return deltaRgb(d, d, d); }
    ColorUtils& multiplyRgb(float by);
    // Red, green and blue times 2^intensity; alpha 1.
    ColorUtils& intensity(float intensity);
    ColorUtils& a(float value);
    engine::Color get() const { return color; }
    float getSumRgb() const { return color.r + color.g + color.b; }
    // 0..1, the engine's RGB-to-HSV hue.
    float getHue() const;
    // "[r,g,b,a]" with invariant floats.
    std::string toString() const;
    // "[R,G,B]" with each channel times 255, truncated.
    std::string toStringRGB() const;

    // Hue similarity in percent; hue is circular, so hues 0.05 and 0.95 are 90 % alike.
    static float getSimilarityPercentage(engine::Color thisColor, engine::Color otherColor);
    // Similarity of 80 % or more.
    static bool isAlike(engine::Color thisColor, engine::Color otherColor);
    // Red, green and blue each within 0.1; alpha ignored.
    static bool equalRgb(engine::Color a, engine::Color b);
    // A colour of `colors` not alike to `otherColor`: up to 50 random picks (each logs "Similarity: "
    // and its percentage), then the first in list order, then the first of the list. `colors` must not be
    // empty.
    static engine::Color findRandomDifferentColor(engine::Color otherColor,
                                                  const std::vector<engine::Color>& colors);
};
