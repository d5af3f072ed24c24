// Textures, sprites and render textures: pixel layout, raw formats, read-back and encoding.
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/render/image_codec.h"
#include "engine/render/render_texture.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// A 2 x 2 texture: bottom row red, green; top row blue, half-transparent white.
std::shared_ptr<Texture2D> quadrants(TextureFormat format) {
    // Row 0 is the bottom row. The pixels differ in colour and one also in alpha, so a swapped
    // row, column or channel shows up. RGB24 cannot hold the 128 and Alpha8 keeps nothing else.
    auto t = std::make_shared<Texture2D>(2, 2, format);
    t->setPixel32(0, 0, {255, 0, 0, 255});
    t->setPixel32(1, 0, {0, 255, 0, 255});
    t->setPixel32(0, 1, {0, 0, 255, 255});
    t->setPixel32(1, 1, {255, 255, 255, 128});
    return t;
}

TEST(Texture2D, RawDataRunsFromTheBottomRowInTheFormatsByteOrder) {
    // Pixels follow each other left to right and then upwards, with no padding between rows: RGB24
    // takes 2 * 2 * 3 = 12 bytes. ARGB32 puts alpha first, so its last pixel reads 128, 255, 255,
    // 255.
    struct Case {
        TextureFormat format;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {TextureFormat::RGB24, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}},
        {TextureFormat::ARGB32, {255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128, 255, 255, 255}},
        {TextureFormat::RGBA32, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}},
        {TextureFormat::Alpha8, {255, 255, 255, 128}},
    };
    for (const Case& c : cases) {
        auto t = quadrants(c.format);
        EXPECT_EQ(t->getRawTextureData(), c.bytes) << int(c.format);
        // Loading the bytes into a second texture and reading them out again shows that both
        // directions use the same layout.
        auto back = std::make_shared<Texture2D>(2, 2, c.format);
        ASSERT_TRUE(back->loadRawTextureData(c.bytes));
        EXPECT_EQ(back->getRawTextureData(), c.bytes) << int(c.format);
    }
    LogCapture log;
    // Three bytes are short of the 12 needed, so the load returns false and logs the reason.
    EXPECT_FALSE(quadrants(TextureFormat::RGB24)->loadRawTextureData({1, 2, 3}));
    EXPECT_TRUE(log.contains("not enough data"));
}

TEST(Texture2D, PixelAccessClampsReadsAndIgnoresWritesOutside) {
    auto t = quadrants(TextureFormat::RGBA32);
    // Each coordinate is held to the nearest edge by itself: (-5, 0) reads (0, 0) and (9, 9) reads
    // (1, 1).
    EXPECT_EQ(t->getPixel32(-5, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t->getPixel32(9, 9), (Color32{255, 255, 255, 128}));
    t->setPixel32(2, 0, {1, 2, 3, 4});
    EXPECT_EQ(t->getPixels32().size(), 4u);
    LogCapture log;
    // The list must hold one colour per pixel; one colour for four pixels is refused.
    EXPECT_FALSE(t->setPixels32({Color32{}}));
    EXPECT_TRUE(log.contains("1 pixels given for a 2 x 2 texture"));
    EXPECT_EQ(std::make_shared<Texture2D>(3, 1)->getPixel32(2, 0), (Color32{255, 255, 255, 255}))
        << "a new texture is opaque white";
}

TEST(Texture2D, SamplingHonoursTheWrapMode) {
    auto t = quadrants(TextureFormat::RGBA32);
    // With two texels a row the centres are at 0.25 and 0.75. Repeat keeps the fraction, so 1.75
    // and -0.25 both land on 0.75, green. Mirror runs backwards between 1 and 2: 1.25 becomes
    // 0.75, green, and 1.75 becomes 0.25, red. Clamp takes (3, -2) to the bottom right corner.
    struct Case {
        TextureWrapMode mode;
        float u, v;
        Color32 expected;
    } cases[] = {
        {TextureWrapMode::Repeat, 0.25f, 0.25f, {255, 0, 0, 255}},
        {TextureWrapMode::Repeat, 1.75f, 0.25f, {0, 255, 0, 255}},
        {TextureWrapMode::Repeat, -0.25f, 0.25f, {0, 255, 0, 255}},
        {TextureWrapMode::Clamp, 3.0f, -2.0f, {0, 255, 0, 255}},
        {TextureWrapMode::Mirror, 1.25f, 0.25f, {0, 255, 0, 255}},
        {TextureWrapMode::Mirror, 1.75f, 0.25f, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        t->wrapMode = c.mode;
        EXPECT_EQ(t->sampleNearest(c.u, c.v), c.expected) << int(c.mode) << " " << c.u;
    }
    t->wrapMode = TextureWrapMode::Clamp;
    // u = 0.5 is midway between the two texel centres, and v = 0.25 is the centre of the bottom
    // row. The result is half red and half green with nothing from the top row.
    const Color mid = t->getPixelBilinear(0.5f, 0.25f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.g, 0.5f, 1e-5f);
}

TEST(Texture2D, PngEncodingWritesTheTopRowFirstAndDecodesBack) {
    auto t = quadrants(TextureFormat::RGBA32);
    // The file stores rows from the top, the texture from the bottom, so encoding flips them and
    // loading has to flip them back for the round trip to match.
    const auto png = t->encodeToPNG();
    auto image = image_codec::decode(png, 4);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(std::vector<uint8_t>(image->pixels.begin(), image->pixels.begin() + 4),
              (std::vector<uint8_t>{0, 0, 255, 255}))
        << "the file's first pixel is the texture's top-left";
    auto back = std::make_shared<Texture2D>(1, 1);
    // The texture starts at 1 x 1 and takes its size from the image.
    ASSERT_TRUE(back->loadImage(png));
    EXPECT_EQ(back->getPixels32(), t->getPixels32());
    EXPECT_EQ(image_codec::decode(quadrants(TextureFormat::RGB24)->encodeToPNG())->channels, 3);
    auto jpg = image_codec::decode(t->encodeToJPG());
    // JPEG has no alpha and loses detail, so only the channel count is compared.
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->channels, 3);
    EXPECT_FALSE(back->loadImage({1, 2, 3}));
    EXPECT_EQ(back->width(), 2) << "unchanged after bad bytes";
}

class RenderTextureTest : public RenderTest {};

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveTargetOrTheScreen) {
    auto rt = std::make_shared<RenderTexture>(4, 4);
    FrameBuffer& fb = rt->frameBuffer();
    fb.clear(Color32{0, 0, 0, 255});
    fb.setPixel(0, 0, {255, 0, 0, 255});  // bottom-left
    fb.setPixel(3, 3, {0, 0, 255, 255});  // top-right
    // The target is held by a raw pointer, so rt has to stay alive while it is active.
    RenderTexture::setActive(rt.get());
    auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGB24);
    t->readPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_EQ(t->getPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t->getPixel32(3, 3), (Color32{0, 0, 255, 255}));
    const auto raw = t->getRawTextureData();
    EXPECT_EQ((std::vector<uint8_t>(raw.begin(), raw.begin() + 3)), (std::vector<uint8_t>{255, 0, 0}))
        << "raw data starts at the bottom row";

    auto small = std::make_shared<Texture2D>(2, 2);
    // The rect picks the source area, and the two numbers after it say where in the texture it
    // goes. Source pixel (3, 3) is one in from the rect's corner and so lands on (1, 1).
    small->readPixels({2, 2, 2, 2}, 0, 0);
    EXPECT_EQ(small->getPixel32(1, 1), (Color32{0, 0, 255, 255}));
    // From 3 with a size of 4 the rect would reach 7 in a target only 4 wide.
    small->readPixels({3, 3, 4, 4}, 0, 0);
    EXPECT_TRUE(log.contains("out of bounds"));

    // With no active target, reading falls back to the screen's buffer.
    RenderTexture::setActive(nullptr);
    Screen::setSize(3, 3);
    Display::screen().clear(Color32{9, 9, 9, 255});
    small->readPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_EQ(small->getPixel32(0, 0), (Color32{9, 9, 9, 255}));
    rt->release();
    EXPECT_FALSE(rt->isCreated());
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST(Sprite, RectPivotAndTextureCoordinates) {
    auto t = std::make_shared<Texture2D>(200, 100);
    // The rect is in pixels, the pivot in fractions of the rect, and the last number is pixels per
    // unit. The pivot is 0.5 * 100 = 50 pixels, the size 100 / 50 by 50 / 50 units, and the
    // texture coordinates start at 50 / 200 = 0.25 with a width of 100 / 200.
    auto s = Sprite::create(t, {50, 0, 100, 50}, {0.5f, 0}, 50);
    EXPECT_EQ(s->texture(), t);
    EXPECT_EQ(s->pivot(), (Vector2{50, 0}));
    EXPECT_EQ(s->size(), (Vector2{2, 1}));
    EXPECT_EQ(s->uvRect(), (Rect{0.25f, 0, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine::testing
