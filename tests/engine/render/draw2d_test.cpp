// 2D overlay drawing: pixel coverage, clipping, texture orientation and triangles.
#include "engine/render/draw2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture.h"

namespace engine::testing {
namespace {

using namespace draw2d;

class Draw2D : public ::testing::Test {
  protected:
    Draw2D() : fb(10, 10) { fb.clear(Color32{0, 0, 0, 255}); }
    int count(Color32 c) const {
        int n = 0;
        for (int i = 0; i < 100; ++i)
            n += fb.pixels()[i] == c;
        return n;
    }
    FrameBuffer fb;
    const Color32 white{255, 255, 255, 255};
};

TEST_F(Draw2D, RectanglesCoverThePixelsWhoseCentresTheyContain) {
    fillRect(fb, {1, 2, 3, 2}, Color::white(), fb.bounds());
    EXPECT_EQ(count(white), 6);
    EXPECT_EQ(fb.pixel(1, 2), white);
    EXPECT_EQ(fb.pixel(3, 3), white);
    EXPECT_NE(fb.pixel(4, 2), white);
    fb.clear(Color32{0, 0, 0, 255});
    fillRect(fb, {0.6f, 0.6f, 1.0f, 1.0f}, Color::white(), fb.bounds());  // covers the centre (1.5, 1.5) only
    EXPECT_EQ(count(white), 1);
    fb.clear(Color32{0, 0, 0, 255});
    fillRect(fb, {-5, -5, 100, 100}, Color::white(), {2, 2, 3, 3});
    EXPECT_EQ(count(white), 9) << "clipped";
    fillRect(fb, {0, 0, 10, 10}, {1, 0, 0, 0.5f}, fb.bounds());
    EXPECT_EQ(fb.pixel(0, 0), (Color32{128, 0, 0, 255}));
    EXPECT_EQ(fb.pixel(3, 3), (Color32{255, 127, 127, 255}));
}

TEST_F(Draw2D, RoundedRectanglesCutTheirCornersBlendTheirGradientAndSoftenTheirEdge) {
    FrameBuffer big(40, 40);
    const Color32 black{0, 0, 0, 255};
    // Square corners: the pixels of fillRect, the top row in the top colour, the bottom row in the bottom.
    big.clear(black);
    fillRoundedRect(big, {{0, 0, 40, 40}, 0, 0, Color::red(), Color::blue()}, big.bounds());
    EXPECT_EQ(big.pixel(0, 39).r, 252);
    EXPECT_EQ(big.pixel(0, 0).b, 252);
    EXPECT_EQ(big.pixel(0, 0).a, 255);
    EXPECT_EQ(big.pixel(20, 0), big.pixel(0, 0)) << "one colour a row";
    // Rounded corners of 10: the corner pixel stays untouched, the middle and the edge middles are covered,
    // the arc is anti-aliased.
    big.clear(black);
    fillRoundedRect(big, {{0, 0, 40, 40}, 10, 0, Color::white(), Color::white()}, big.bounds());
    EXPECT_EQ(big.pixel(0, 0), black);
    EXPECT_EQ(big.pixel(39, 39), black);
    EXPECT_EQ(big.pixel(20, 20), white);
    EXPECT_EQ(big.pixel(0, 20), white);
    EXPECT_EQ(big.pixel(20, 39), white);
    const Color32 arc = big.pixel(2, 3);  // its centre 0.08 pixels inside the arc
    EXPECT_GT(arc.r, 0);
    EXPECT_LT(arc.r, 255);
    // A soft edge of 8 pixels: half covered on the outline, fading out 4 pixels beyond it.
    big.clear(black);
    fillRoundedRect(big, {{10, 10, 20, 20}, 0, 8, Color::white(), Color::white()}, big.bounds());
    EXPECT_EQ(big.pixel(20, 20), white);
    EXPECT_NEAR(big.pixel(9, 20).r, 112, 1) << "half a pixel outside the outline: 0.5 - 0.5 / 8 covered";
    EXPECT_EQ(big.pixel(5, 20), black) << "beyond the ramp";
    EXPECT_GT(big.pixel(7, 20).r, 0);

    // Drawn in bands of rows (as on the raster threads) every pixel is the same.
    FrameBuffer whole(40, 40), banded(40, 40);
    whole.clear(black);
    banded.clear(black);
    const RoundedRect shape{{3.3f, 4.6f, 30, 25}, 9, 3, {1, 0.5f, 0, 0.8f}, {0, 0.5f, 1, 0.6f}};
    fillRoundedRect(whole, shape, whole.bounds());
    for (int y = 0; y < 40; y += 7)
        fillRoundedRect(banded, shape, {0, y, 40, 7});
    EXPECT_EQ(whole.pixels()[0], banded.pixels()[0]);
    for (int i = 0; i < 1600; ++i)
        ASSERT_EQ(whole.pixels()[i], banded.pixels()[i]) << "pixel " << i;

    // A shadow with its face as the hole, then the face: the pixels of drawing the shadow whole, then the
    // face; only the ones the face covers fully were left alone.
    for (const float radius : {0.0f, 6.0f, 12.5f}) {
        const RoundedRect shadow{{8, 4, 25, 25}, radius, 6, {0, 0, 0, 0.4f}, {0, 0, 0, 0.4f}};
        const RoundedRect face{{8, 10, 25, 25}, radius, 0, {1, 0.5f, 0.25f, 1}, {0.25f, 0.5f, 1, 1}};
        whole.clear(black);
        banded.clear(black);
        fillRoundedRect(whole, shadow, whole.bounds());
        fillRoundedRect(whole, face, whole.bounds());
        fillRoundedRect(banded, shadow, banded.bounds(), &face);
        fillRoundedRect(banded, face, banded.bounds());
        for (int i = 0; i < 1600; ++i)
            ASSERT_EQ(whole.pixels()[i], banded.pixels()[i]) << "radius " << radius << ", pixel " << i;
    }

    // Bad numbers draw nothing or are bounded, never out of the buffer.
    const float nan = std::nanf("");
    fillRoundedRect(big, {{0, 0, nan, 10}, 5, 0, Color::white(), Color::white()}, big.bounds());
    fillRoundedRect(big, {{0, 0, 10, 10}, nan, nan, Color::white(), Color::white()}, big.bounds());
    fillRoundedRect(big, {{-1e9f, -1e9f, 2e9f, 2e9f}, 1e9f, 1e9f, Color::white(), Color::white()},
                    {0, 0, 4, 4});
}

TEST_F(Draw2D, TexturesKeepTheirBottomLeftAtTheRectanglesBottomLeft) {
    Texture2D t(2, 2);
    t.setPixel32(0, 0, {255, 0, 0, 255});
    t.setPixel32(1, 1, {0, 0, 255, 255});
    t.setPixel32(1, 0, {0, 255, 0, 128});
    drawTexture(fb, {0, 0, 4, 4}, t, {0, 0, 1, 1}, Color::white(), fb.bounds());
    EXPECT_EQ(fb.pixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(fb.pixel(3, 3), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(fb.pixel(3, 0), (Color32{0, 128, 0, 255})) << "texture alpha blends";
    drawTexture(fb, {5, 5, 2, 2}, t, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1}, fb.bounds());
    EXPECT_EQ(fb.pixel(5, 5), (Color32{0, 0, 255, 255})) << "a sub-rectangle of the texture";
    drawTexture(fb, {8, 8, 2, 2}, t, {0, 0, 1, 1}, {1, 0, 0, 1}, fb.bounds());
    EXPECT_EQ(fb.pixel(9, 9), (Color32{0, 0, 0, 255})) << "tinted: blue times red is black";
}

TEST_F(Draw2D, TrianglesDrawInEitherWindingAndSkipBadIndices) {
    std::vector<Vertex> v = {
        {{0, 0}, Color::white(), {}}, {{10, 0}, Color::white(), {}}, {{0, 10}, Color::white(), {}}};
    drawTriangles(fb, v, {0, 1, 2, 0, 2, 7}, nullptr, fb.bounds());
    EXPECT_EQ(count(white), 45) << "the lower-left half, diagonal pixels owned once";
    fb.clear(Color32{0, 0, 0, 255});
    drawTriangles(fb, v, {0, 2, 1}, nullptr, {0, 0, 5, 5});
    EXPECT_EQ(fb.pixel(1, 1), white);
    EXPECT_NE(fb.pixel(6, 1), white) << "clipped";
}

}  // namespace
}  // namespace engine::testing
