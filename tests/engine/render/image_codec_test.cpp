// PNG and JPEG through stb: round trips, unusable input, files.
#include "engine/render/image_codec.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "engine/render/frame_buffer.h"

namespace engine::testing {
namespace {

using namespace image_codec;

// Encodes small pixel arrays, decodes them again and compares, exactly for PNG and within a
// tolerance for JPEG. Pixels are tightly packed, width * height * channels bytes. Failures are
// reported through empty or missing results, so callers have to check them before use.
TEST(ImageCodec, PngRoundTripsEveryChannelCount) {
    for (int channels = 1; channels <= 4; ++channels) {
        std::vector<uint8_t> pixels(size_t(5 * 3 * channels));
        // Multiplying by 37 and wrapping at 256 makes neighbouring bytes differ, so swapped
        // channels or rows would be noticed.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t(i * 37);
        const auto png = encodePng(pixels.data(), 5, 3, channels);
        ASSERT_FALSE(png.empty()) << channels;
        // Skips byte 0 of the PNG signature, which is not a letter.
        EXPECT_EQ((std::vector<uint8_t>(png.begin() + 1, png.begin() + 4)),
                  (std::vector<uint8_t>{'P', 'N', 'G'}));
        auto image = decode(png);
        ASSERT_TRUE(image) << channels;
        EXPECT_EQ(image->width, 5);
        EXPECT_EQ(image->height, 3);
        EXPECT_EQ(image->channels, channels);
        EXPECT_EQ(image->pixels, pixels) << channels;
    }
}

TEST(ImageCodec, JpegKeepsAFlatImageCloseAndClampsQuality) {
    std::vector<uint8_t> pixels(16 * 16 * 3, 0);
    for (size_t i = 0; i < pixels.size(); i += 3)
        pixels[i] = 200, pixels[i + 1] = 100, pixels[i + 2] = 50;
    // Values outside the range are clamped, so -5 still gives a decodable image, only a coarser
    // one.
    for (int quality : {-5, 75, 500}) {
        const auto jpg = encodeJpg(pixels.data(), 16, 16, 3, quality);
        ASSERT_FALSE(jpg.empty()) << quality;
        // FF D8 is the marker that starts a JPEG stream.
        EXPECT_EQ(jpg[0], 0xFF);
        EXPECT_EQ(jpg[1], 0xD8);
        auto image = decode(jpg);
        ASSERT_TRUE(image);
        EXPECT_NEAR(image->pixels[0], 200, 25) << quality;  // quality 1 is coarse
        EXPECT_NEAR(image->pixels[1], 100, 25) << quality;
    }
}

TEST(ImageCodec, UnusableInputGivesNothing) {
    // Holds one complete four-channel pixel, so each call below fails because of its one bad
    // argument: zero width, negative height, five channels, no data or no channels.
    const uint8_t one[4] = {1, 2, 3, 4};
    EXPECT_TRUE(encodePng(one, 0, 1, 4).empty());
    EXPECT_TRUE(encodePng(one, 1, -1, 4).empty());
    EXPECT_TRUE(encodePng(one, 1, 1, 5).empty());
    EXPECT_TRUE(encodePng(nullptr, 1, 1, 4).empty());
    EXPECT_TRUE(encodeJpg(one, 1, 1, 0).empty());
    EXPECT_FALSE(decode({}));
    EXPECT_FALSE(decode({0x89, 'P', 'N', 'G', 0, 0}));
}

TEST(ImageCodec, FilesAreWrittenIntoNewFoldersAndReadBack) {
    const auto dir = std::filesystem::temp_directory_path() / "pp_image_codec_test";
    std::filesystem::remove_all(dir);
    const std::string path = (dir / "a" / "b.png").string();
    FrameBuffer fb(3, 2);
    fb.clear(Color32{10, 20, 30, 255});
    // Neither the test folder nor "a" exists yet; writeFile has to create both.
    ASSERT_TRUE(writeFile(path, encodePng(fromFrameBuffer(fb))));
    auto bytes = readFile(path);
    ASSERT_TRUE(bytes);
    auto image = decode(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->pixels[0], 10);
    EXPECT_FALSE(readFile((dir / "missing.png").string()));
    // Must exist before the failing write to catch its message.
    LogCapture log;
    // Uses b.png, a regular file, as a folder, so the path cannot be created.
    EXPECT_FALSE(writeFile((dir / "a" / "b.png" / "c.png").string(), {1}));
    EXPECT_TRUE(log.contains("Could not write image file"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::testing
