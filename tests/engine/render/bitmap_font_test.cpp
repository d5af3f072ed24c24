// The built-in bitmap font: its metric, glyph shapes, unknown characters and drawing.
#include "engine/render/bitmap_font.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::testing {
namespace {

using namespace bitmap_font;

TEST(BitmapFont, MeasureUsesTheFixedCellMetricPerLine) {
    struct Case {
        const char* text;
        float w, h;
    } cases[] = {
        {"", 0, 8},
        {"A", 6, 8},
        {"Hello", 30, 8},
        {"ab\ncdef", 24, 16},
        {"\n", 0, 16},
        {"tab\tstop", 42, 8},          // control characters take no space
        {"\xC3\xA9t\xC3\xA9", 18, 8},  // non-ASCII: one box per code point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measure(c.text, 6, 8), (Vector2{c.w, c.h})) << c.text;
    }
    EXPECT_EQ(measure("abc", 12, 20), (Vector2{36, 20}));
}

TEST(BitmapFont, GlyphsHaveTheirShapesAndUnknownCharactersAreBoxes) {
    // 'I' is a vertical bar in the middle column with serifs; '.' sits on the baseline rows.
    for (int row = 0; row < 7; ++row)
        EXPECT_TRUE(pixel('I', 2, row)) << row;
    EXPECT_FALSE(pixel('I', 0, 3));
    EXPECT_TRUE(pixel('.', 1, 6));
    EXPECT_FALSE(pixel('.', 1, 0));
    // Descenders use the eighth row.
    EXPECT_TRUE(pixel('g', 1, 7));
    EXPECT_FALSE(pixel('a', 1, 7));
    // A box: the outline set, the inside clear.
    EXPECT_EQ(glyph(U'\u00e9'), nullptr);
    EXPECT_TRUE(pixel(U'\u00e9', 0, 0) && pixel(U'\u00e9', 4, 6) && pixel(U'\u00e9', 2, 0));
    EXPECT_FALSE(pixel(U'\u00e9', 2, 3));
    // Nothing outside the glyph or for control characters.
    EXPECT_FALSE(pixel('A', 5, 0));
    EXPECT_FALSE(pixel('\t', 0, 0));
    for (char c = 33; c < 127; ++c) {
        bool any = false;
        for (int col = 0; col < kGlyphWidth; ++col)
            for (int row = 0; row < kCellHeight; ++row)
                any = any || pixel(c, col, row);
        EXPECT_TRUE(any) << "glyph of '" << c << "' is empty";
    }
}

TEST(BitmapFont, DrawTextScalesCellsAndAdvancesLines) {
    FrameBuffer fb(40, 40);
    fb.clear(Color32{0, 0, 0, 255});
    const Vector2 end = drawText(fb, "I\nI", {0, 40}, 12, 16, Color::white(), fb.bounds());
    EXPECT_EQ(end, (Vector2{12, 24}));
    // Column 2 of the glyph covers x 4..5 at scale 2; row 0 covers screen rows 38..39.
    EXPECT_EQ(fb.pixel(4, 39), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(fb.pixel(5, 38), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(fb.pixel(0, 33), (Color32{0, 0, 0, 255}));  // column 0 of 'I' is clear at row 3
    // The second line starts 16 pixels lower.
    EXPECT_EQ(fb.pixel(4, 23), (Color32{255, 255, 255, 255}));
    // Clipping keeps drawing inside the clip rectangle.
    FrameBuffer clipped(40, 40);
    clipped.clear(Color32{0, 0, 0, 255});
    drawText(clipped, "I", {0, 40}, 12, 16, Color::white(), {0, 0, 40, 30});
    EXPECT_EQ(clipped.pixel(4, 39), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(clipped.pixel(4, 29), (Color32{255, 255, 255, 255}));
}

TEST(BitmapFont, EveryGlyphMatchesTheGoldenSheet) {
    FrameBuffer fb(16 * kCellWidth * 2 + 4, 6 * kCellHeight * 2 + 4);
    fb.clear(Color32{255, 255, 255, 255});
    for (int c = 32; c < 127; ++c) {
        const int i = c - 32;
        drawGlyph(fb, char32_t(c), 2.0f + float(i % 16) * kCellWidth * 2,
                  float(fb.height() - 2 - (i / 16) * kCellHeight * 2), kCellWidth * 2, kCellHeight * 2,
                  Color::black(), fb.bounds());
    }
    EXPECT_TRUE(matchesGolden(fb, "font_sheet", 0, 0.0));
}

}  // namespace
}  // namespace engine::testing
