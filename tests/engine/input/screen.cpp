/*
 * Checks that the safe area and the orientation are derived from the screen size until each is set
 * explicitly, and that a size is never smaller than one pixel. The screen state is static and
 * shared by the tests, so the fixture resets it after each one.
 */
#include "engine/input/screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
  protected:
    void TearDown() override { Screen::reset(); }
};

TEST_F(ScreenTest, SafeAreaFollowsTheScreenUntilSet) {
    Screen::setSize(1080, 2400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));
    Screen::setSafeArea(Rect{0, 100, 1080, 2200});
    Screen::setSize(1200, 2400);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 100, 1080, 2200}));
    Screen::clearSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1200, 2400}));
}

TEST_F(ScreenTest, OrientationFollowsTheSizeUntilSet) {
    Screen::setSize(1080, 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::setSize(1920, 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::setOrientation(ScreenOrientation::LandscapeRight);
    // A portrait size follows the explicit LandscapeRight, so an orientation still derived from
    // the size would show up as Portrait.
    Screen::setSize(1080, 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(ScreenTest, SizeIsAtLeastOnePixel) {
    Screen::setSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

}  // namespace
}  // namespace engine
