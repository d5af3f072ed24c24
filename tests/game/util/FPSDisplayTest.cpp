/*
 * Runs a frame-rate display through engine frames and through direct step() calls, and a key
 * handler that quits the application. The fixture puts the text and the display on one object, so
 * the display can write there without being given a target. The fixture's destructor resets the
 * static application state, or the developer flag and the quit request would reach the next test.
 */
#include "game/util/FPSDisplay.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/input/input_injector.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace {

class FPSDisplayTest : public ::testing::Test {
  protected:
    FPSDisplayTest() {
        engine::GameObject* object = engine::GameObject::create("FPS");
        text = object->addComponent<engine::Text>();
        display = object->addComponent<FPSDisplay>();
    }
    ~FPSDisplayTest() override { engine::Application::reset(); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Text* text = nullptr;
    FPSDisplay* display = nullptr;
};

TEST_F(FPSDisplayTest, ShowsTheRateEveryHalfSecondAndPassesPausedFrames) {
    // 29 frames of 1/60 s make 0.483 s, so nothing is written yet; the 30th completes the half
    // second.
    engine.runFrames(29, 1.f / 60);
    EXPECT_EQ(text->text, "") << "not before half a second";
    engine.runFrames(1, 1.f / 60);
    EXPECT_EQ(text->text, "60.00 FPS (16.7 ms)");
    EXPECT_NEAR(display->CurrentFPS(), 60, 0.01);

    engine::Time::setTimeScale(0);
    // Emptying the text first makes an unwanted refresh during the pause visible.
    text->setText("");
    engine.runFrames(60, 1.f / 60);
    EXPECT_EQ(text->text, "") << "frames of no scaled time count for nothing";
    EXPECT_EQ(display->frames, 0);
    engine::Time::setTimeScale(1);
    engine.runFrames(30, 1.f / 60);
    EXPECT_EQ(text->text, "60.00 FPS (16.7 ms)");
}

TEST_F(FPSDisplayTest, TheMedianClimbsInStepsOfTheRunningAverage) {
    display->showMedian = true;
    display->uguiText = text;
    // A step of 0.5 s is a rate of 2, and the average takes up a tenth of it, 0.2. The median
    // rises by 5 % of that, 0.01, hence 1000 / 0.01 = 100000 ms.
    display->step(0.5f, 1);
    EXPECT_FLOAT_EQ(display->FPSAverage(), 0.2f);
    EXPECT_FLOAT_EQ(display->FPSMedian(), 0.2f * 0.05f) << "at most 5 % of the running average";
    EXPECT_EQ(text->text, "0.01 FPS (100000.0 ms)") << "the median is shown";
    display->ResetMedianAndAverage();
    EXPECT_EQ(display->FPSMedian(), 0);
    EXPECT_EQ(display->FPSAverage(), 0);
}

TEST_F(FPSDisplayTest, EscapeQuitsOnlyInADeveloperBuild) {
    engine::GameObject::create("Quit")->addComponent<DebugFunction>();
    engine::InputInjector::pressKey(engine::KeyCode::Escape);
    engine.runFrames(2, 1.f / 60);
    EXPECT_FALSE(engine::Application::isQuitRequested()) << "the back key of a phone";
    engine::Application::setDeveloperBuild(true);
    engine::InputInjector::pressKey(engine::KeyCode::Escape);
    engine.runFrames(2, 1.f / 60);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
