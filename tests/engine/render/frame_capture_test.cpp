// Headless frame capture: which frames are written, where and how.
#include "engine/render/frame_capture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "render_fixture.h"
#include "tests/support/test_folder.h"

namespace engine::testing {
namespace {

// Runs frames with a capture alive and then inspects the files it left on disk. The fixture
// empties its own folder before and after each test, so leftovers from an aborted run cannot
// change the file count, and it keeps the screen at 6 by 4 pixels, which is the size expected of
// the images.
class FrameCaptureTest : public RenderTest {
  protected:
    FrameCaptureTest() : folder(testsupport::testTempPath("pp_frame_capture_test")) {
        std::filesystem::remove_all(folder);
        Screen::setSize(6, 4);
    }
    ~FrameCaptureTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(FrameCaptureTest, WritesEveryNthFrameAsAnRgbPngNamedByFrameNumber) {
    Camera* c = addCamera({0, 0, -5});
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = {0, 0, 1, 0};  // a transparent background still gives an opaque file
    {
        // The inner scope ends the capture, so the eighth step below must not add a file.
        FrameCapture capture(folder.string(), 3);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        for (int i = 0; i < 7; ++i)
            engine.step(1.f / 60);
        // Frames count from 1, so seven steps with an interval of 3 write frames 3 and 6.
        EXPECT_EQ(capture.framesWritten(), 2);
        EXPECT_EQ(capture.lastFile(), (folder / FrameCapture::fileName(6)).string());
    }
    engine.step(1.f / 60);  // no capture any more
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; zero-padded names sort by frame number.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], "frame_000006.png");
    auto image = image_codec::decode(*image_codec::readFile((folder / names[1]).string()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 6);
    EXPECT_EQ(image->height, 4);
    EXPECT_EQ(image->channels, 3);
    EXPECT_EQ((std::vector<uint8_t>(image->pixels.begin(), image->pixels.begin() + 3)),
              (std::vector<uint8_t>{0, 0, 255}));
}

TEST(FrameCaptureName, FrameNumbersHaveAtLeastSixDigits) {
    EXPECT_EQ(FrameCapture::fileName(123), "frame_000123.png");
    EXPECT_EQ(FrameCapture::fileName(12345678), "frame_12345678.png");
}

}  // namespace
}  // namespace engine::testing
