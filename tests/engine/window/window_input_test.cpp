// The window's mouse as finger 0 and its key mapping.
#include "engine/window/window_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/engine.h"

namespace engine::testing {
namespace {

class MouseAsFingerTest : public ::testing::Test {
  protected:
    MouseAsFingerTest() {
        Input::reset();
        Screen::setSize(540, 960);
        // With a 540 x 960 screen, each window pixel covers two screen pixels on both axes.
        mouse.setWindowSize(270, 480);  // half the screen's size
    }
    ~MouseAsFingerTest() override {
        Input::reset();
        Screen::reset();
    }
    // The count check makes every phase or position assertion also prove that no second touch
    // appeared.
    const Touch& touch() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::getTouch(0);
    }
    Engine engine;
    MouseAsFinger mouse;
};

TEST_F(MouseAsFingerTest, WindowPixelsMapOntoScreenPixelsWithYUp) {
    EXPECT_EQ(mouse.toScreen(0, 0), (Vector2{0, 960}));
    EXPECT_EQ(mouse.toScreen(270, 480), (Vector2{540, 0}));
    // The y axis flips: x is 135 x 2 = 270, and y is 960 - 120 x 2 = 720.
    EXPECT_EQ(mouse.toScreen(135, 120), (Vector2{270, 720}));
}

TEST_F(MouseAsFingerTest, PressMoveAndReleaseAreOneTouch) {
    mouse.move(10, 10);  // not pressed: nothing
    mouse.press(100, 240);
    // Taken as a new press or a move, this would put the touch at x 202; the position check below
    // expects 200 from the first press.
    mouse.press(101, 240);  // already held
    // Mouse calls become visible as touches only through a step, so each expected phase has its
    // own step.
    engine.step(1.f / 60);
    EXPECT_EQ(touch().phase, TouchPhase::Began);
    EXPECT_EQ(touch().fingerId, 0);
    EXPECT_EQ(touch().position, (Vector2{200, 480}));
    mouse.move(110, 240);
    engine.step(1.f / 60);
    EXPECT_EQ(touch().phase, TouchPhase::Moved);
    EXPECT_EQ(touch().position, (Vector2{220, 480}));
    mouse.release(110, 240);
    EXPECT_FALSE(mouse.held());
    engine.step(1.f / 60);
    EXPECT_EQ(touch().phase, TouchPhase::Ended);
    // An ended touch is reported for one step and must be gone after the next.
    engine.step(1.f / 60);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(MouseAsFingerTest, LosingTheMouseCancelsAHeldTouch) {
    mouse.press(5, 5);
    engine.step(1.f / 60);
    mouse.cancel();
    // The release that follows a cancel must not turn the phase into Ended, or a lost mouse would
    // count as a tap.
    mouse.release(5, 5);  // nothing held any more
    engine.step(1.f / 60);
    EXPECT_EQ(touch().phase, TouchPhase::Canceled);
}

// Both Enter keys share one code, while keys without a mapping, such as caps lock and keypad 5,
// must give None rather than a neighbouring code.
TEST(KeyFromSdl, MapsTheKeysTheGameReads) {
    struct Case {
        int sdl;
        KeyCode key;
    } cases[] = {
        {SDLK_k, KeyCode::K},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_F5, KeyCode::F5},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_CAPSLOCK, KeyCode::None},
        {SDLK_KP_5, KeyCode::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyFromSdl(c.sdl), c.key) << c.sdl;
}

}  // namespace
}  // namespace engine::testing
