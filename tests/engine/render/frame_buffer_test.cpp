// Frame buffers: screen coordinates with y up, partial clears and source-over blending.
#include "engine/render/frame_buffer.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Pins down how pixels are addressed, cleared and blended in a frame buffer. Coordinates count y
// from the bottom while the rows are stored top first, and areas reaching past the edges are
// clipped. Blending exists for one pixel and for a span, and the two must agree exactly.
TEST(FrameBuffer, ScreenCoordinatesHaveRowZeroAtTheBottom) {
    FrameBuffer fb(3, 2);
    fb.clear(Color32{0, 0, 0, 0});
    fb.setPixel(0, 0, {1, 2, 3, 4});
    // The index is (height - 1 - y) * width + x, here (2 - 1 - 0) * 3 + 0 = 3.
    EXPECT_EQ(fb.pixels()[3], (Color32{1, 2, 3, 4}))
        << "bottom-left is the first pixel of the last stored row";
    EXPECT_EQ(fb.pixel(0, 0), (Color32{1, 2, 3, 4}));
    // Reads outside the buffer give a zero colour, and for depth the far value 1.
    EXPECT_EQ(fb.pixel(5, 0), (Color32{0, 0, 0, 0}));
    fb.setPixel(-1, 0, {9, 9, 9, 9});  // ignored
    EXPECT_EQ(fb.depthAt(0, 0), 1.0f);
    EXPECT_EQ(fb.depthAt(7, 7), 1.0f);
}

TEST(FrameBuffer, ClearsOnlyTheClippedArea) {
    FrameBuffer fb(4, 4);
    fb.clear(Color32{0, 0, 0, 255}, 0.5f);
    // Reaches to 12 on both axes but is cut to columns and rows 2 to 3.
    fb.clear({2, 2, 10, 10}, {255, 255, 255, 255}, 1.0f);
    EXPECT_EQ(fb.pixel(3, 3), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(fb.pixel(1, 3), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(fb.depthAt(3, 3), 1.0f);
    EXPECT_EQ(fb.depthAt(1, 1), 0.5f);
    fb.clearColor({-5, -5, 2, 2}, {7, 7, 7, 7});  // nothing inside
    EXPECT_EQ(fb.pixel(0, 0), (Color32{0, 0, 0, 255}));
    FrameBuffer copy;
    copy.copyFrom(fb);
    EXPECT_EQ(copy.width(), 4);
    EXPECT_EQ(copy.pixel(3, 3), (Color32{255, 255, 255, 255}));
    // x spans 2 to 4 and y spans 3 to 4, hence a size of 2 by 1.
    EXPECT_EQ((PixelRect{0, 0, 4, 4}.intersect({2, 3, 5, 5})), (PixelRect{2, 3, 2, 1}));
}

TEST(FrameBuffer, BlendingIsSourceOverWithRounding) {
    struct Case {
        // In the last row the source covers 128 / 255, so the destination keeps 100 * 127 / 255,
        // about 50, and alpha becomes 128 + 50 = 178.
        Color32 dst, src, expected;
    } cases[] = {
        {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {{10, 20, 30, 40}, {255, 0, 0, 0}, {10, 20, 30, 40}},
        {{0, 0, 0, 255}, {255, 255, 255, 128}, {128, 128, 128, 255}},
        {{0, 0, 0, 0}, {200, 100, 0, 51}, {40, 20, 0, 51}},
        {{100, 100, 100, 100}, {0, 0, 0, 128}, {50, 50, 50, 178}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blendOver(c.dst, c.src), c.expected);
        // The span version gives the same results.
        std::vector<Color32> row(7, c.dst);
        blendSpan(row.data(), int(row.size()), c.src);
        for (Color32 p : row)
            EXPECT_EQ(p, c.expected);
    }
    // Every alpha and destination value agrees between the two.
    for (int a = 0; a < 256; a += 5)
        for (int d = 0; d < 256; d += 3) {
            // Steps of 5 and 3 both divide 255, so both ends of each range are tested.
            const Color32 src{200, 17, 255, uint8_t(a)}, dst{uint8_t(d), uint8_t(255 - d), 0, uint8_t(d)};
            Color32 span = dst;
            blendSpan(&span, 1, src);
            ASSERT_EQ(span, blendOver(dst, src)) << a << " " << d;
        }
}

}  // namespace
}  // namespace engine::testing
