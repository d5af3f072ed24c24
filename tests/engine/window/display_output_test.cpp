// The app's display options and the headless path that writes frames to PNG files.
#include "engine/window/display_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_codec.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/test_folder.h"

namespace engine::testing {
namespace {

// The outcome of one parseArgument() call: whether the option was recognised, the error text, the
// options it filled in and the index it stopped at.
struct Parsed {
    bool known;
    std::string error;
    DisplayOptions options;
    int next;
};

// Takes the arguments by value because argv needs writable pointers that stay valid during the
// call. The array holds neither a program name nor a closing null pointer, so the parser must go
// by the count, and parsing starts at index 0.
Parsed parse(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    Parsed p{};
    int k = 0;
    p.known = p.options.parseArgument(int(argv.size()), argv.data(), k, p.error);
    // The index is that of the last argument used, not the one after it: \"--capture out/frames\"
    // ends at 1, so a caller's loop can step on as usual.
    p.next = k;
    return p;
}

TEST(DisplayOptions, ReadsItsOptionsAndReportsBadValues) {
    EXPECT_TRUE(parse({"--headless"}).options.headless);
    const Parsed capture = parse({"--capture", "out/frames"});
    EXPECT_EQ(capture.options.captureFolder, "out/frames");
    EXPECT_EQ(capture.next, 1) << "the value was consumed";
    EXPECT_EQ(parse({"--capture-every", "10"}).options.captureEvery, 10);
    const Parsed screen = parse({"--screen", "720x1280"});
    EXPECT_EQ(screen.options.width, 720);
    EXPECT_EQ(screen.options.height, 1280);
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--capture"}, "--capture needs a value"},
        {{"--capture", ""}, "--capture needs a folder"},
        {{"--capture-every", "0"}, "--capture-every takes a whole number >= 1"},
        {{"--capture-every", "3x"}, "--capture-every takes a whole number >= 1"},
        {{"--screen", "720"}, "--screen takes WIDTHxHEIGHT"},
        {{"--screen", "0x10"}, "--screen takes WIDTHxHEIGHT"},
        {{"--screen", "5000x10"}, "--screen takes WIDTHxHEIGHT up to 4096x4096"},
    };
    for (const Bad& b : bad) {
        const Parsed p = parse(b.args);
        // A bad value still counts as a known option; the failure shows only in the error text. An
        // argument of the app gives known = false instead.
        EXPECT_TRUE(p.known) << b.args[0];
        // Searches for a part of the message, so the full text may say more than the table does.
        EXPECT_NE(p.error.find(b.error), std::string::npos) << p.error;
    }
    EXPECT_FALSE(parse({"--frames", "5"}).known) << "other arguments are the app's";
    EXPECT_EQ(DisplayOptions().width, 540);
    EXPECT_EQ(DisplayOptions().height, 960);
}

class DisplayOutputTest : public ::testing::Test {
  protected:
    // Clears the folder before the test as well, since a run that was cut short may have left
    // files there.
    DisplayOutputTest() : folder(testsupport::testTempPath("pp_display_output_test")) {
        std::filesystem::remove_all(folder);
    }
    // The output changes Screen, which is shared by the whole process, so it is reset here for the
    // tests that follow.
    ~DisplayOutputTest() override {
        std::filesystem::remove_all(folder);
        Screen::reset();
        Display::reset();
    }
    std::filesystem::path folder;
    LogCapture log;
};

TEST_F(DisplayOutputTest, HeadlessRunsWriteTheCapturedFramesAsPngFiles) {
    Engine engine;
    GameObject* cam = GameObject::create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::red();
    DisplayOptions options;
    options.headless = true;
    options.captureFolder = folder.string();
    // Four frames with every second one captured make the two files expected below.
    options.captureEvery = 2;
    options.width = 54;
    options.height = 96;
    DisplayOutput output(options);
    EXPECT_FALSE(output.hasWindow());
    // The size from the options is in force once the output is constructed, before any frame runs.
    EXPECT_EQ(Screen::width(), 54);
    output.run(engine, 4, 1.f / 60);
    ASSERT_NE(output.capture(), nullptr);
    EXPECT_EQ(output.capture()->framesWritten(), 2);
    auto bytes = image_codec::readFile(output.capture()->lastFile());
    // Stops here if the file could not be read, as the next line dereferences the result.
    ASSERT_TRUE(bytes);
    auto image = image_codec::decode(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 54);
    EXPECT_EQ(image->height, 96);
    // The camera clears to red and nothing else is in the scene, so the first pixel has full red
    // and no green.
    EXPECT_EQ(image->pixels[0], 255);
    EXPECT_EQ(image->pixels[1], 0);
}

TEST_F(DisplayOutputTest, NoDisplayMeansNoWindow) {
    const char* display = std::getenv("DISPLAY");
    // Copied before the variable is removed, because unsetenv may invalidate the pointer that
    // getenv returned.
    const std::string saved = display ? display : "";
    ::unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    ::unsetenv("WAYLAND_DISPLAY");
    Engine engine;
    // Both variables must be gone at this point, otherwise a display could still be found through
    // the other one.
    EXPECT_FALSE(Window::displayAvailable());
    EXPECT_EQ(Window::open({}), nullptr);
    EXPECT_TRUE(log.contains("No display: running headless"));
    // Headless is not requested in these options, so the missing window comes from the missing
    // display alone.
    DisplayOutput output(DisplayOptions{});
    EXPECT_FALSE(output.hasWindow());
    // The environment belongs to the whole process, so later tests depend on this. The checks
    // above are EXPECTs for that reason: a failing ASSERT would return before the variables are
    // put back.
    if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
    if (!savedWayland.empty()) ::setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
}  // namespace engine::testing
