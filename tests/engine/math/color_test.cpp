/*
 * Checks colour conversion to and from hue, saturation and value, conversion to bytes,
 * interpolation, gamma helpers and equality. Hue is a fraction of a full turn, so green is 1/3 and
 * blue 2/3. Float colours compare with a small tolerance, which lets round trips be checked with
 * plain equality.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Color, HsvConvertsBothWays) {
    const struct {
        Color rgb;
        // For {0.2, 0.4, 0.3} the largest channel gives v = 0.4 and the spread 0.2 gives s = 0.2 /
        // 0.4 = 0.5. Green leads, so h = (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12.
        float h, s, v;
    } cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},         {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f}, {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {{0.5f, 0.25f, 0.25f}, 0.0f, 0.5f, 0.5f}, {{0.2f, 0.4f, 0.3f}, 5.0f / 12.0f, 0.5f, 0.4f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},        {Color::black(), 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        float h = -1, s = -1, v = -1;
        Color::rgbToHsv(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::hsvToRgb(c.h, c.s, c.v), c.rgb);
    }
}

TEST(Color, HsvHueWrapsAndHdrIsOptional) {
    EXPECT_EQ(Color::hsvToRgb(1.0f, 1.0f, 1.0f), Color::red());
    // A negative hue wraps by whole turns: -2/3 + 1 = 1/3, which is green.
    EXPECT_EQ(Color::hsvToRgb(-2.0f / 3.0f, 1.0f, 1.0f), Color::green());
    EXPECT_EQ(Color::hsvToRgb(-1e-9f, 1.0f, 1.0f), Color::red());  // rounds up to a full turn
    EXPECT_EQ(Color::hsvToRgb(0.0f, 0.0f, 2.0f), (Color{2.0f, 2.0f, 2.0f, 1.0f}));
    // With the last argument false the channels are limited to 1, so a value of 2 gives plain
    // white.
    EXPECT_EQ(Color::hsvToRgb(0.0f, 0.0f, 2.0f, false), Color::white());
}

TEST(Color, Color32RoundsAndClamps) {
    EXPECT_EQ(Color32::fromColor({2.0f, -1.0f, 0.5f, 1.0f}),
              (Color32{255, 0, 128, 255}));  // 127.5 ties to even
    EXPECT_EQ(Color32::fromColor({0.0f, 1.0f / 255.0f, 0.999f, 0.0f}), (Color32{0, 1, 255, 0}));
    for (int i = 0; i < 256; ++i) {
        // Red and green run in opposite directions and blue at half speed, so swapped channels
        // would be noticed.
        const Color32 c{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), uint8_t(i)};
        EXPECT_EQ(Color32::fromColor(c.toColor()), c);
    }
    EXPECT_EQ(Color32{}.a, 255);
}

TEST(Color, OperationsAndHelpers) {
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1.0f, 0.5f), Color(0.5f, 0.25f, 1.0f, 0.5f));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 2.0f), Color::white());
    // Gray is 0.5, and going twice the way from black reaches 1, without the clamp that lerp
    // applies above.
    EXPECT_EQ(Color::lerpUnclamped(Color::black(), Color::gray(), 2.0f), Color::white());
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-6f);
    const Color bright{0.2f, 0.9f, 0.4f, 5.0f};
    EXPECT_EQ(bright.maxColorComponent(), 0.9f);  // alpha ignored
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color{}.a, 1.0f);
    const Color c{0.5f, 0.5f, 0.5f, 0.25f};
    EXPECT_EQ(c.linear().gamma(), c);
    // Alpha is not a light value, so the curves leave it alone.
    EXPECT_EQ(c.linear().a, 0.25f);
    EXPECT_EQ(c[3], 0.25f);
    EXPECT_THROW((void)c[4], std::out_of_range);
}

TEST(Color, EqualityIsApproximate) {
    // A difference of 5e-6 still counts as equal and 2e-5 does not, so the tolerance lies between
    // them.
    EXPECT_EQ(Color::red(), (Color{1.0f - 5e-6f, 0.0f, 0.0f, 1.0f}));
    EXPECT_NE(Color::red(), (Color{1.0f - 2e-5f, 0.0f, 0.0f, 1.0f}));
    EXPECT_NE(Color::black(), Color::clear());
}

}  // namespace
}  // namespace engine
