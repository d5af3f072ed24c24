/*
 * Checks hex parsing and formatting, the chained colour builder, the text forms, hue comparison
 * and the random pick of a differing colour. The builder works on one shared instance: set() loads
 * a colour into it, the chained calls change it, and get() or the text functions read it. A test
 * that reads instance() therefore has to call set() first.
 */
#include "game/util/ColorUtils.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/random/guid.h"
#include "game/util/CollectionUtils.h"

namespace {

using engine::Color;

void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// A missing alpha pair means opaque. In the first case the last pair, 80, is 128 and gives 128 /
// 255.
TEST(ColorUtilsTest, HexReadsSixOrEightDigitsAfterPrefixes) {
    struct Case {
        const char* text;
        Color color;
    };
    const Case cases[] = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"00FF00", {0, 1, 0, 1}},
        {"0x336699", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"#ff8000", {1, 128 / 255.0f, 0, 1}},
        {"00FF00A", {0, 1, 0, 1}},      // seven digits: the seventh is ignored
        {"00FF0011223", {0, 1, 0, 1}},  // more than eight: alpha stays opaque
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        expectColor(ColorUtils::hex(c.text), c.color);
    }
}

TEST(ColorUtilsTest, MalformedHexIsLoggedAndGivesWhite) {
    // The signed text has six characters, yet a number parser that accepts a sign would read its
    // pairs as 1, 2 and 3, so each character must be checked as a hex digit.
    for (const char* text : {"#FFF", "", "0x", "GG0000", "12345Z", "FF0000ZZ", "+1+2+3"}) {
        SCOPED_TRACE(text);
        // A fresh capture for each text, so an error logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        expectColor(ColorUtils::hex(text), Color::white());
        EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "is not a hex colour"));
    }
}

TEST(ColorUtilsTest, HexTextOfAColour) {
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex. Alpha is left out, and channels
    // outside 0 to 1 are clamped.
    EXPECT_EQ(ColorUtils::getHex({1, 0.5f, 0, 0.2f}), "FF8000");
    EXPECT_EQ(ColorUtils::getHex({2, -1, 0.2f, 1}), "FF0033");
}

TEST(ColorUtilsTest, BuilderChangesTheSharedColourInPlace) {
    const Color built =
        ColorUtils::set(Color{0.2f, 0.4f, 0.6f, 0.5f}).deltaRgb(0.1f).multiplyRgb(2).a(0.25f).get();
    // Red goes (0.2 + 0.1) * 2 = 0.6 and blue (0.6 + 0.1) * 2 = 1.4: the builder does not clamp to
    // 1.
    expectColor(built, {0.6f, 1.0f, 1.4f, 0.25f});
    EXPECT_EQ(&ColorUtils::set("#000000"), &ColorUtils::instance());
    // An intensity of 1 doubles the channels and also sets alpha to 1, whatever it was.
    expectColor(ColorUtils::set(Color{0.25f, 0.5f, 1, 0.3f}).intensity(1).get(), {0.5f, 1, 2, 1});
    expectColor(ColorUtils::set(Color{0.1f, 0.2f, 0.3f, 1}).deltaRgb(0.1f, 0, -0.1f).get(),
                {0.2f, 0.2f, 0.2f, 1});
    EXPECT_NEAR(ColorUtils::set(Color{0.1f, 0.2f, 0.3f, 1}).getSumRgb(), 0.6f, 1e-6f);
}

TEST(ColorUtilsTest, TextForms) {
    ColorUtils::set(Color{1, 0.5f, 0.25f, 1});
    EXPECT_EQ(ColorUtils::instance().toString(), "[1,0.5,0.25,1]");
    ColorUtils::set(Color{1, 0.5f, 0.999f, 1});
    // Truncated, unlike getHex: 127.5 becomes 127 and 254.745 becomes 254.
    EXPECT_EQ(ColorUtils::instance().toStringRGB(), "[255,127,254]");
}

TEST(ColorUtilsTest, HueSimilarityIsCircular) {
    const Color hue005 = Color::hsvToRgb(0.05f, 1, 1);
    const Color hue095 = Color::hsvToRgb(0.95f, 1, 1);
    // Going through the wrap at 1, the hues are 0.1 apart, which gives 90; a straight difference
    // of 0.9 would give 10.
    EXPECT_NEAR(ColorUtils::getSimilarityPercentage(hue005, hue095), 90.0f, 1e-3f);
    EXPECT_TRUE(ColorUtils::isAlike(hue005, hue095));
    EXPECT_FALSE(ColorUtils::isAlike(Color::red(), Color::green()));
    EXPECT_NEAR(ColorUtils::set(Color::green()).getHue(), 1.0f / 3.0f, 1e-6f);
    // The largest channel difference is 0.09, and the alphas 0 and 1 are not compared. A
    // difference of 0.1 in one channel is already too much.
    EXPECT_TRUE(ColorUtils::equalRgb({0.5f, 0.5f, 0.5f, 0}, {0.55f, 0.45f, 0.59f, 1}));
    EXPECT_FALSE(ColorUtils::equalRgb({0.5f, 0.5f, 0.5f, 1}, {0.6f, 0.5f, 0.5f, 1}));
}

TEST(ColorUtilsTest, FindRandomDifferentColor) {
    // Seeds the shared generator so that the draws repeat from run to run.
    CollectionUtils::rand() = engine::Random(11);
    {
        engine::LogCapture log;
        const std::vector<Color> onlyAlike{Color::hsvToRgb(0.02f, 1, 1)};
        expectColor(ColorUtils::findRandomDifferentColor(Color::red(), onlyAlike), onlyAlike[0]);
        // The hue 0.02 is alike to red, so all 50 draws fail; the fallback then still returns a
        // colour from the list, although it is alike.
        EXPECT_EQ(log.count("Similarity: "), 50u);
        EXPECT_EQ(log.count("Falling back to iterating"), 1u);
    }
    engine::LogCapture log;
    const std::vector<Color> mixed{Color::red(), Color::blue(), Color::red()};
    expectColor(ColorUtils::findRandomDifferentColor(Color::red(), mixed), Color::blue());
    EXPECT_FALSE(log.contains("Falling back"));
}

}  // namespace
