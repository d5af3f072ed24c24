// One line of text drawn with a font into a laid-out box: alignment, fitting, vertical placement,
// hidden characters, clipping and blending.
#include "engine/font/line_drawing.h"

#include <gtest/gtest.h>

#include "tests/engine/font/font_test_support.h"

namespace engine::testing {
namespace {

using namespace font_lines;

// Frames are cleared to this colour and inkBounds compares with it exactly, so every pixel that
// differs counts as ink.
constexpr Color32 kBlack{0, 0, 0, 255};

// Draws into a small frame of 200 by 60 pixels. draw() clears it first, so the returned bounds
// belong to that one line, and the pixels stay in `fb` for closer checks. `face` is null when the
// font is missing, which is why the tests assert it before drawing.
class LineDrawingTest : public ::testing::Test {
  protected:
    LineDrawingTest() : fb(200, 60) { fb.clear(kBlack); }
    PixelRect draw(const Line& line, Box box, float size, Align align, Color color = Color::white()) {
        fb.clear(kBlack);
        drawLine(fb, *face, line, box, size, align, color, fb.bounds());
        return inkBounds(fb, kBlack);
    }
    std::unique_ptr<FontFace> face = openSystemFont();
    FrameBuffer fb;
};

TEST_F(LineDrawingTest, AlignsTheLineInItsBox) {
    ASSERT_NE(face, nullptr);
    // A Box holds its left, top, right and bottom edges, not a size: this one is 160 wide and 40
    // high.
    const Box box{20, 10, 180, 50};
    struct Case {
        Align align;
        const char* name;
    } cases[] = {{Align::Left, "left"}, {Align::Center, "center"}, {Align::Right, "right"}};
    for (const Case& c : cases) {
        const PixelRect ink = draw({U"HIH", {}}, box, 30, c.align);
        ASSERT_FALSE(ink.empty()) << c.name;
        // The gaps are measured from the ink, not from the advances, so a few pixels of the
        // letters' own side room remain even on the aligned side.
        const int leftGap = ink.x - 20, rightGap = 180 - ink.xMax();
        if (c.align == Align::Left) {
            EXPECT_LE(leftGap, 4) << c.name;
        } else if (c.align == Align::Right) {
            EXPECT_LE(rightGap, 4) << c.name;
        } else {
            EXPECT_NEAR(leftGap, rightGap, 2) << c.name;
        }
        // The two gaps add up to 160 minus the ink width, so more than 60 means the ink is
        // narrower than 100 pixels.
        EXPECT_GT(leftGap + rightGap, 60) << c.name << ": drawn at its size, not stretched";
    }
}

TEST_F(LineDrawingTest, CentresTheFontsSpanVerticallyAndKeepsDescendersInTheBox) {
    ASSERT_NE(face, nullptr);
    // A line box 1.2 ems high, as the UI layout makes them.
    const Box box{0, 10, 200, 46};
    const PixelRect caps = draw({U"HH", {}}, box, 30, Align::Left);
    EXPECT_NEAR(caps.height, 22, 1) << "capitals 0.73 em";
    EXPECT_NEAR(0.5f * float(caps.y + caps.yMax()), 28.f, 3.f) << "about the middle of the box";
    const PixelRect low = draw({U"gjpqy", {}}, box, 30, Align::Left);
    EXPECT_GE(low.y, 10);
    EXPECT_LT(low.y, caps.y);
}

TEST_F(LineDrawingTest, DrawsALineTooWideForItsBoxSmallerSoItFits) {
    ASSERT_NE(face, nullptr);
    const std::u32string wide = U"WWWWWW";
    const float natural = face->measure(wide, 30);
    ASSERT_GT(natural, 100);
    const float size = fittedSize(*face, wide, 30, 100);
    EXPECT_LT(size, 30);
    // Width grows roughly in proportion to size, so the ideal is 30 * 100 / natural. With a
    // natural width of 180 that is 16.7, and the result must be above 15.2, which stops the line
    // from shrinking much more than needed.
    EXPECT_GT(size, 30 * 100 / natural - 1.5f);
    EXPECT_LE(face->measure(wide, size), 100);
    EXPECT_EQ(fittedSize(*face, U"W", 30, 100), 30) << "a line that fits keeps its size";
    // The box is 100 wide, the same width as given to fittedSize above. One pixel of ink past each
    // edge is allowed for.
    const PixelRect ink = draw({wide, {}}, {50, 10, 150, 50}, 30, Align::Center);
    EXPECT_GE(ink.x, 49);
    EXPECT_LE(ink.xMax(), 151);
}

TEST_F(LineDrawingTest, HiddenCharactersKeepTheirRoomAndDrawNothing) {
    ASSERT_NE(face, nullptr);
    const Box box{10, 10, 190, 50};
    // The second part of a Line has one visibility flag per character; left empty, as in the other
    // tests, it hides nothing.
    draw({U"AB", {true, true}}, box, 30, Align::Left);
    // The frame is copied because the next draw clears `fb`.
    FrameBuffer both = fb;
    const PixelRect onlyB = draw({U"AB", {false, true}}, box, 30, Align::Left);
    const float aAdvance = face->glyph('A', 30)->advance;
    EXPECT_GE(float(onlyB.x), 10 + aAdvance - 2) << "B stays where it was";
    // Only the columns from B's first ink onward are compared, since those further left hold the A
    // in one frame and not in the other.
    for (int y = 0; y < fb.height(); ++y)
        for (int x = onlyB.x; x < fb.width(); ++x)
            ASSERT_EQ(fb.pixel(x, y), both.pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(draw({U"AB", {false, false}}, box, 30, Align::Left).empty());
}

TEST_F(LineDrawingTest, BlendsCoverageWithTheColourInsideTheClip) {
    ASSERT_NE(face, nullptr);
    const std::shared_ptr<const GlyphImage> glyph = face->glyph('O', 40);
    // The cases are an opaque colour, a half transparent one, and a clip that keeps only rows 0 to
    // 24.
    struct Case {
        Color color;
        PixelRect clip;
    } cases[] = {
        {Color::red(), fb.bounds()}, {{1, 0, 0, 0.5f}, fb.bounds()}, {Color::red(), {0, 0, 200, 25}}};
    for (const Case& c : cases) {
        fb.clear(kBlack);
        drawGlyph(fb, *glyph, 50, 10, Color32::fromColor(c.color), c.clip);
        int fullRed = 0, partial = 0;
        for (int y = 0; y < fb.height(); ++y)
            for (int x = 0; x < fb.width(); ++x) {
                const Color32 p = fb.pixel(x, y);
                if (p == kBlack) continue;
                EXPECT_TRUE(y >= c.clip.y && y < c.clip.yMax()) << "outside the clip at " << x << "," << y;
                // Pure red over black must leave green at zero, whatever the coverage.
                EXPECT_EQ(p.g, 0);
                fullRed += p.r == 255;
                partial += p.r > 0 && p.r < 255;
                // Alpha scales the coverage: 255 * 0.5 = 127.5, so 128 is the most that a half
                // transparent red can reach.
                EXPECT_LE(p.r, c.color.a < 1 ? 128 : 255);
            }
        EXPECT_GT(partial, 10) << "anti-aliased edges";
        // Full red needs full coverage and an opaque colour, so the half transparent case skips
        // this check.
        if (c.color.a == 1) {
            EXPECT_GT(fullRed, 10);
        }
    }
}

}  // namespace
}  // namespace engine::testing
