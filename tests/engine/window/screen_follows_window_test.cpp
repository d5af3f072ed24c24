// A resized window resizes the screen to its shape, at the density the screen had when the window opened.
#include "engine/window/screen_follows_window.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/support/test_names.h"

namespace engine::testing {
namespace {

// Four size pairs in the order they happen. The expected screen is the resized window times the
// density, which is the screen size divided by the window size at opening.
struct ResizeCase {
    const char* what;
    int screenWidth, screenHeight;  // when the window opened
    int openWidth, openHeight;
    int resizedWidth, resizedHeight;
    int expectedWidth, expectedHeight;
};

// Half-size row: 1080 / 540 gives a density of 2, so a 960 x 540 window makes a 1920 x 1080
// screen. In the last row 4000 x 2 and 3000 x 2 both exceed 4096, and each side is held on its
// own, so the window's shape is lost there.
const ResizeCase kResizes[] = {
    {"a window at the screen's size turned landscape", 540, 960, 540, 960, 960, 540, 960, 540},
    {"a half-size window keeps two screen pixels per window pixel", 1080, 1920, 540, 960, 960, 540, 1920,
     1080},
    {"a window made taller", 540, 960, 540, 960, 540, 1200, 540, 1200},
    {"a collapsed window keeps one pixel a side", 540, 960, 540, 960, 0, -3, 1, 1},
    {"a huge window is held to the largest screen", 1080, 1920, 540, 960, 4000, 3000, 4096, 4096},
};

class ScreenFollowsWindowTest : public ::testing::TestWithParam<ResizeCase> {
  protected:
    // Screen is static state that outlives a test, so a size left behind would reach the next one.
    // The body runs before the engine member is destroyed.
    ~ScreenFollowsWindowTest() override { Screen::reset(); }
    Engine engine;
};

TEST_P(ScreenFollowsWindowTest, TheScreenTakesTheWindowsShape) {
    const ResizeCase& c = GetParam();
    // The screen size has to be in place before start, which pairs it with the opening window size
    // to fix the density.
    Screen::setSize(c.screenWidth, c.screenHeight);
    ScreenFollowsWindow follow;
    follow.start(c.openWidth, c.openHeight);
    follow.resized(c.resizedWidth, c.resizedHeight);
    EXPECT_EQ(Screen::width(), c.expectedWidth) << c.what;
    EXPECT_EQ(Screen::height(), c.expectedHeight) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Resizes, ScreenFollowsWindowTest, ::testing::ValuesIn(kResizes),
                         [](const auto& info) { return testsupport::testNameOf(info.param.what); });

TEST(ScreenFollowsWindow, CamerasAndTheOrientationFollowTheResize) {
    Engine engine;
    // There is no fixture here to clean up, so the test resets the static screen itself, before
    // and after.
    Screen::reset();
    Screen::setSize(540, 960);
    Camera* camera = GameObject::create("Main Camera")->addComponent<Camera>();
    ScreenFollowsWindow follow;
    follow.start(540, 960);
    // 540 / 960 = 0.5625, the portrait ratio; the camera is never told of the later resize
    // directly.
    EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-6f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    follow.resized(960, 540);
    EXPECT_NEAR(camera->aspect(), 960.f / 540.f, 1e-6f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea().width, 960.f) << "an unset safe area is the whole screen";
    Screen::reset();
}

}  // namespace
}  // namespace engine::testing
