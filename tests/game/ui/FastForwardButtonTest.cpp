/*
 * Checks how holding and releasing the fast-forward button drives the global time scale, and how
 * the button slides in and out. The tests set the pressed flag of the held button by hand and step
 * frames, and the button answers by changing the scale. A press adds 1 to the current speed up to
 * a cap, a release holds the speed for one game second and then eases it back to 1, and
 * deactivating the button restores 1 at once. Durations are therefore mostly measured in game
 * time, which passes faster than frame time while the button is at work.
 */
#include "game/ui/FastForwardButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/Level.h"
#include "game/ui/TouchGestureWidgets.h"
#include "game/util/TimeScaleBehaviours.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

class FastForwardButtonTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        flags->vibration.setEnabled(true);
        runSeconds(1);  // past the start of the shared haptic cool-down
        engine::Time::setTimeScale(1);
        level = engine::GameObject::create("Level")->addComponent<Level>();
        manager->level = level;
        controller = engine::GameObject::create("Controller", &level->transform())
                         ->addComponent<TimeScaleController>();
        controller->setEnabled(false);  // keeps its hands off the time scale in these tests
        controller->setEnabled(true);
        canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        // Stays inactive while its held button, icon and resting position are set; show()
        // activates it once a test is ready.
        engine::GameObject* object = engine::GameObject::createInactive("FastForward", &canvas->transform());
        engine::RectTransform::of(*object).setAnchoredPosition({-120, 80});
        held = object->addComponent<HeldButton>();
        button = object->addComponent<FastForwardButton>();
        button->heldButton = held;
        engine::GameObject* icon = engine::GameObject::create("Icon", &object->transform());
        engine::RectTransform::of(*icon);
        button->fastForwardIcon = icon->addComponent<engine::Image>();
    }
    // The time scale is global, so a test that ends while sped up must not pass its speed on to
    // the next.
    void TearDown() override { engine::Time::setTimeScale(1); }

    // The extra frame lets the button start before a test presses it.
    void show() {
        button->gameObject().setActive(true);
        step();
    }
    static float scale() { return engine::Time::timeScale(); }
    // Advances `gameSeconds` of game time at the scale in force frame by frame; returns the largest scale
    // met.
    float runGameSeconds(float gameSeconds) {
        float largest = scale();
        float passed = 0;
        // Expects a scale above 0, as game time would otherwise stand still and the loop would not
        // end.
        while (passed < gameSeconds) {
            // Each frame counts at the scale it begins with. At scale 2 a frame is worth 1/30 s,
            // so 0.95 game seconds take 29 frames instead of 57.
            passed += kDt * scale();
            step();
            largest = std::max(largest, scale());
        }
        return largest;
    }

    Level* level = nullptr;
    TimeScaleController* controller = nullptr;
    engine::GameObject* canvas = nullptr;
    HeldButton* held = nullptr;
    FastForwardButton* button = nullptr;
};

TEST_F(FastForwardButtonTest, AShortPressDoublesTheSpeedHoldsItAndEasesBack) {
    show();
    held->buttonPressed = true;
    step();
    EXPECT_FLOAT_EQ(scale(), 2);
    // SetUp leaves the controller enabled, so it is the press that switched it off.
    EXPECT_FALSE(controller->enabled());
    held->buttonPressed = false;
    step();
    EXPECT_FLOAT_EQ(scale(), 2);
    runGameSeconds(0.95f);
    EXPECT_FLOAT_EQ(scale(), 2);  // still held at 2 for 1 s of game time
    // The three runs put the checks at about 0.95, 1.95 and 3.15 game seconds after the release:
    // in the hold, in the ease-back, and past its end.
    runGameSeconds(1.0f);
    EXPECT_GT(scale(), 1.05f);  // easing back, not yet done
    EXPECT_LT(scale(), 1.95f);
    runGameSeconds(1.2f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(controller->enabled());  // the level's controllers stay off

    // One haptic for the whole press; neither the release nor the ease-back adds another.
    EXPECT_EQ(hapticTexts(), std::vector<std::string>{"Preset(Selection)"});
}

TEST_F(FastForwardButtonTest, AHoldNeverPassesTheCap) {
    struct Case {
        bool superfast;
        float startScale;
        float cap;
    };
    // The third case starts at 2.4, where a full step of 1 would give 3.4, so the press itself
    // must already be cut to 2.5.
    for (const Case& c : {Case{false, 1, 2.5f}, Case{true, 1, 3.5f}, Case{false, 2.4f, 2.5f}}) {
        button->superfast = c.superfast;
        show();
        // Set after show(), so that the button is running before the starting speed is forced.
        engine::Time::setTimeScale(c.startScale);
        held->buttonPressed = true;
        step();
        EXPECT_LE(scale(), c.cap) << c.startScale;
        // Long enough for the speed to climb all the way; the largest value must equal the cap, so
        // stopping short of it fails as well.
        const float largest = runGameSeconds(10);
        EXPECT_FLOAT_EQ(largest, c.cap) << c.superfast;
        held->buttonPressed = false;
        step();
        // Deactivating brings the scale back to 1 without waiting for the hold and ease-back,
        // which gives the next case a fresh start.
        button->gameObject().setActive(false);
        EXPECT_FLOAT_EQ(scale(), 1);
    }
}

TEST_F(FastForwardButtonTest, PressingDuringTheEaseBackContinuesFromTheCurrentSpeed) {
    show();
    held->buttonPressed = true;
    step();
    held->buttonPressed = false;
    step();
    runGameSeconds(2);  // halfway through the ease-back
    const float easing = scale();
    ASSERT_LT(easing, 2);
    ASSERT_GT(easing, 1);
    held->buttonPressed = true;
    step();
    // Easing at 1.4 would give 2.4, while 1.6 would be cut to 2.5. The tolerance covers what the
    // speed moves within the frame of the press.
    EXPECT_NEAR(scale(), std::min(easing + 1, 2.5f), 0.05f);
    held->buttonPressed = false;
    step();
    const float released = scale();
    // Still inside the one-second hold that began with this release, so a leftover of the first
    // ease-back would show as a lower speed.
    runGameSeconds(0.9f);
    EXPECT_FLOAT_EQ(scale(), released);  // the old ease-back is gone: held at the new speed
}

TEST_F(FastForwardButtonTest, DisablingWhileHeldRestoresNormalSpeedAtOnce) {
    show();
    held->buttonPressed = true;
    runGameSeconds(0.3f);
    ASSERT_GT(scale(), 2);
    button->gameObject().setActive(false);
    // No frame is stepped in between: the reset happens during the deactivation itself.
    EXPECT_EQ(scale(), 1.f);
    // Gives anything still animating the scale plenty of frames to disturb it.
    step(200);
    EXPECT_EQ(scale(), 1.f);
}

TEST_F(FastForwardButtonTest, SlidesInToItsRestingPlaceAndOutWhenHidden) {
    show();
    auto& rect = engine::RectTransform::of(button->gameObject());
    EXPECT_EQ(button->originalAnchoredPosition, engine::Vector2(-120, 80));
    // One frame in, the button is still to the right of its resting place, though that place has
    // already been recorded.
    EXPECT_GT(rect.anchoredPosition().x, -120);
    runSeconds(0.6f);
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(-120, 80));
    button->hide();
    runSeconds(0.6f);
    EXPECT_FALSE(button->gameObject().activeSelf());
    // Hidden, it ends at x = 50, which is 170 units to the right of where it rests.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 50);
}

}  // namespace
