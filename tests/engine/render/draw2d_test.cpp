// 2D overlay drawing: pixel coverage, clipping, texture orientation and triangles.
#include "engine/render/draw2d.h"

#include <gtest/gtest.h>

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
