// The triangle rasteriser: coverage rules, culling, clipping, depth and blending.
#include "engine/render/rasterizer.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine::testing {
namespace {

// Clip-space vertex from pixel coordinates of a w x h target (orthographic, depth z in -1..1).
RasterVertex at(float x, float y, float w, float h, float z = 0, Color32 c = {255, 255, 255, 255}) {
    return {x / w * 2 - 1, y / h * 2 - 1, z, 1, float(c.r), float(c.g), float(c.b), float(c.a), 0, 0};
}

class RasterizerTest : public ::testing::Test {
  protected:
    static constexpr int W = 16, H = 16;
    RasterizerTest() : fb(W, H) {
        fb.clear(Color32{0, 0, 0, 0});
        r.begin(fb, fb.bounds());
    }
    int covered() const {
        int n = 0;
        for (int i = 0; i < W * H; ++i)
            n += fb.pixels()[i].a != 0;
        return n;
    }
    FrameBuffer fb;
    Rasterizer r;
};

TEST_F(RasterizerTest, TrianglesSharingAnEdgeCoverEveryPixelExactlyOnce) {
    // Additive-like check: each triangle adds alpha 100 with blending; a pixel drawn twice would show
    // alpha above 100, a gap alpha 0.
    RasterState s;
    s.blend = true;
    s.depthTest = false;
    s.cullBackFaces = false;
    const Color32 c{255, 255, 255, 100};
    // A square split along its diagonal, plus a fan around an inner point, with non-integer corners.
    const RasterVertex a = at(1.3f, 1.7f, W, H, 0, c), b = at(1.3f, 14.2f, W, H, 0, c),
                       d = at(14.6f, 14.2f, W, H, 0, c), e = at(14.6f, 1.7f, W, H, 0, c),
                       m = at(7.5f, 8.5f, W, H, 0, c);
    r.drawTriangle(a, b, m, s);
    r.drawTriangle(b, d, m, s);
    r.drawTriangle(d, e, m, s);
    r.drawTriangle(e, a, m, s);
    int drawn = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t alpha = fb.pixel(x, y).a;
            const bool inside = x + 0.5f > 1.3f && x + 0.5f < 14.6f && y + 0.5f > 1.7f && y + 0.5f < 14.2f;
            EXPECT_EQ(alpha, inside ? 100 : 0) << x << "," << y;
            drawn += alpha != 0;
        }
    EXPECT_EQ(drawn, 14 * 12);
}

TEST_F(RasterizerTest, TopAndLeftEdgesOwnPixelCentresExactlyOnThem) {
    RasterState s;
    s.depthTest = false;
    // A 4 x 4 square with edges exactly through pixel centres (x 2.5..6.5, y 2.5..6.5), clockwise.
    r.drawTriangle(at(2.5f, 2.5f, W, H), at(2.5f, 6.5f, W, H), at(6.5f, 6.5f, W, H), s);
    r.drawTriangle(at(2.5f, 2.5f, W, H), at(6.5f, 6.5f, W, H), at(6.5f, 2.5f, W, H), s);
    EXPECT_EQ(covered(), 16);
    EXPECT_NE(fb.pixel(2, 3).a, 0) << "left edge included";
    EXPECT_EQ(fb.pixel(6, 3).a, 0) << "right edge excluded";
    EXPECT_NE(fb.pixel(3, 6).a, 0) << "top edge included";
    EXPECT_EQ(fb.pixel(3, 2).a, 0) << "bottom edge excluded";
}

TEST_F(RasterizerTest, BackFacesAreCulledUnlessAsked) {
    RasterState s;
    s.depthTest = false;
    const RasterVertex a = at(2, 2, W, H), b = at(8, 12, W, H), c = at(12, 2, W, H);
    r.drawTriangle(a, c, b, s);  // counter-clockwise on screen
    EXPECT_EQ(covered(), 0);
    r.drawTriangle(a, b, c, s);  // clockwise
    const int front = covered();
    EXPECT_GT(front, 0);
    fb.clear(Color32{0, 0, 0, 0});
    s.cullBackFaces = false;
    r.drawTriangle(a, c, b, s);
    EXPECT_EQ(covered(), front);
    EXPECT_EQ(r.pixelsWritten(), 2 * front);
}

TEST_F(RasterizerTest, DepthTestKeepsTheNearestAndBlendingSkipsDepthWrites) {
    RasterState opaque;
    const RasterVertex a = at(0, 0, W, H), b = at(0, 32, W, H), c = at(32, 0, W, H);
    auto colored = [](RasterVertex v, float z, Color32 col) {
        v.z = z;
        v.r = col.r, v.g = col.g, v.b = col.b, v.a = col.a;
        return v;
    };
    r.drawTriangle(colored(a, 0.2f, {255, 0, 0, 255}), colored(b, 0.2f, {255, 0, 0, 255}),
                   colored(c, 0.2f, {255, 0, 0, 255}), opaque);
    r.drawTriangle(colored(a, 0.5f, {0, 255, 0, 255}), colored(b, 0.5f, {0, 255, 0, 255}),
                   colored(c, 0.5f, {0, 255, 0, 255}), opaque);
    EXPECT_EQ(fb.pixel(2, 2), (Color32{255, 0, 0, 255})) << "the farther triangle is hidden";
    EXPECT_NEAR(fb.depthAt(2, 2), 0.6f, 1e-6f);
    RasterState blended;
    blended.blend = true;
    blended.depthWrite = false;
    r.drawTriangle(colored(a, -0.5f, {0, 0, 255, 128}), colored(b, -0.5f, {0, 0, 255, 128}),
                   colored(c, -0.5f, {0, 0, 255, 128}), blended);
    EXPECT_EQ(fb.pixel(2, 2), (Color32{127, 0, 128, 255}));
    EXPECT_NEAR(fb.depthAt(2, 2), 0.6f, 1e-6f) << "blended geometry leaves depth alone";
}

TEST_F(RasterizerTest, TrianglesCrossingTheNearPlaneOrFarOutsideAreClippedSafely) {
    RasterState s;
    s.depthTest = false;
    s.cullBackFaces = false;
    // One vertex behind the camera (w small, z < -w) and huge coordinates.
    RasterVertex a{0, 0, 0.5f, 1}, b{1e6f, 1e6f, 0.5f, 1}, c{-0.5f, 0.5f, -2.0f, 0.1f};
    r.drawTriangle(a, b, c, s);
    r.drawTriangle({-5, -5, 0, 1}, {-5, 15, 0, 1}, {15, -5, 0, 1}, s);  // covers the whole target
    EXPECT_EQ(covered(), W * H);
    fb.clear(Color32{0, 0, 0, 0});
    r.drawTriangle({-5, -5, -3, 1}, {-5, 15, -3, 1}, {15, -5, -3, 1},
                   s);  // wholly nearer than the near plane
    EXPECT_EQ(covered(), 0);
}

TEST_F(RasterizerTest, ViewportLimitsDrawingAndTexturesMultiplyTheColour) {
    r.begin(fb, {0, 0, 8, 16});
    RasterState s;
    s.depthTest = false;
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->setPixel32(0, 0, {255, 128, 0, 255});
    s.texture = tex.get();
    // Clip space covering the whole viewport (left half of the target).
    r.drawTriangle({-1, -1, 0, 1, 255, 255, 255, 255, 0, 0}, {-1, 1, 0, 1, 255, 255, 255, 255, 0, 1},
                   {3, -1, 0, 1, 255, 255, 255, 255, 1, 0}, s);
    r.drawTriangle({-1, 1, 0, 1, 255, 255, 255, 255}, {3, 1, 0, 1}, {3, -1, 0, 1}, s);
    EXPECT_EQ(fb.pixel(3, 3), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(fb.pixel(8, 3).a, 0) << "outside the viewport";
}

}  // namespace
}  // namespace engine::testing
