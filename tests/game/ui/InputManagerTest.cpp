/*
 * Drives the input hub with injected touches, or by calling its touch handler directly, and checks
 * what its listeners hear and which touch state it keeps. A touch that begins on a marked HUD
 * element is ignored, while one on an unmarked element or on open screen is taken. Injected events
 * are played back as frames run, so a test queues events first and then runs enough frames to
 * consume them. Direct calls take effect at once and need no frames.
 */
#include "game/core/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/Level.h"
#include "game/ui/LevelUI.h"
#include "game/ui/StopInputManagerTouch.h"

namespace {

using engine::InputInjector;
using engine::TouchPhase;
using engine::Vector2;

// A 1000 x 2000 screen; a level with its hub and a HUD whose canvas centre is (500, 1000). The HUD holds a
// marked button around (500, 1500) and a plain image around (500, 500).
class InputManagerTest : public ::testing::Test {
  protected:
    static constexpr Vector2 kButton{500, 1500};
    static constexpr Vector2 kPlain{500, 500};
    // Each element is 200 x 200, so the button covers x 400 to 600 and y 1400 to 1600, and the
    // plain image the same x and y 400 to 600. This point lies outside both.
    static constexpr Vector2 kOpen{100, 1000};

    // The level stays inactive until its hub exists as a child, so that the level can find the hub
    // when it is activated. The HUD is built the same way and then assigned to the level, which is
    // where the hub's check for marked elements gets it from.
    void SetUp() override {
        engine::Screen::reset();
        engine::Screen::setSize(1000, 2000);
        engine::Input::reset();

        engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<Level>();
        hub = engine::GameObject::create("Input", &levelObject->transform())
                  ->addComponent<Vimbel::InputManager>();
        levelObject->setActive(true);

        engine::GameObject* hudObject = engine::GameObject::createInactive("HUD", &level->transform());
        hudObject->addComponent<engine::Canvas>();
        LevelUI* hud = hudObject->addComponent<LevelUI>();
        hud->fadeIn = false;
        hudObject->setActive(true);
        level->levelUi = hud;
        // Anchored positions count from the canvas centre, so the screen point (500, 1500) becomes
        // (0, 500). Using the same constants for elements and touches keeps the two in step.
        element(hudObject, "Button", kButton - Vector2{500, 1000}).addComponent<StopInputManagerTouch>();
        element(hudObject, "Plain", kPlain - Vector2{500, 1000});

        hub->addTouchToggleListener([this](bool down) { toggles.push_back(down); });
        hub->addTouchMovementListener([this](Vector2 delta) { moves.push_back(delta); });
    }
    // Input and screen size are static state that outlives the engine of this test, so both are
    // put back for the next one.
    void TearDown() override {
        engine::Input::reset();
        engine::Screen::reset();
    }

    engine::GameObject& element(engine::GameObject* parent, const char* name, Vector2 position) {
        engine::GameObject* object = engine::GameObject::create(name, &parent->transform());
        engine::RectTransform& rt = engine::RectTransform::of(*object);
        rt.setSizeDelta({200, 200});
        rt.setAnchoredPosition(position);
        object->addComponent<engine::Image>();
        return *object;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    // Declared before the engine, so it is constructed first and destroyed last and spans the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
    std::vector<bool> toggles;
    std::vector<Vector2> moves;
};

TEST_F(InputManagerTest, ATouchOnAMarkedElementGivesNoToggleAndNoMovement) {
    // The drag runs from x = 500 to x = 560 and so stays on the button, whose right edge is at
    // 600.
    InputInjector::drag(0, kButton, kButton + Vector2{60, 0}, 3);
    frames(6);
    EXPECT_TRUE(toggles.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(hub->touchDown);
}

TEST_F(InputManagerTest, ATouchOnAnUnmarkedElementIsTaken) {
    InputInjector::beginTouch(0, kPlain);
    InputInjector::moveTouch(0, kPlain + Vector2{30, 0});
    InputInjector::endTouch(0, kPlain + Vector2{30, 0});
    // The three queued events are played one per frame: began, moved, ended. The end is at the
    // position already reported, so it adds no second movement.
    frames(3);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].x, 30);
    EXPECT_FLOAT_EQ(hub->startTouch.x, kPlain.x);
    EXPECT_FLOAT_EQ(hub->endTouch.x, kPlain.x + 30);
}

TEST_F(InputManagerTest, TapsAreShortAndNear) {
    struct Case {
        const char* what;
        float moved;
        int heldFrames;  // frames between the move and the end
        bool tap;
    };
    // The first case ends one frame after its move and is a tap. The second fails on distance
    // alone, the third on time alone, as 18 frames at 60 per second are 0.3 s.
    for (const Case& c : {Case{"5 px ended within 0.1 s", 5, 0, true}, Case{"25 px", 25, 0, false},
                          Case{"held 0.3 s", 5, 18, false}}) {
        InputInjector::beginTouch(0, kOpen);
        InputInjector::moveTouch(0, kOpen + Vector2{c.moved, 0});
        frames(2);
        frames(c.heldFrames);
        InputInjector::endTouch(0, kOpen + Vector2{c.moved, 0});
        frames(1);
        EXPECT_FALSE(hub->touchDown) << c.what;
        // Read straight after the frame that delivered the end. The extra frame below separates
        // this touch from the next case.
        EXPECT_EQ(hub->didTap(), c.tap) << c.what;
        frames(1);
    }
}

TEST_F(InputManagerTest, WithoutMultiTouchOnlyTheFirstFingerMovesTheTouch) {
    InputInjector::beginTouch(0, kOpen);
    frames(1);
    InputInjector::beginTouch(1, kPlain);
    frames(1);
    InputInjector::moveTouch(1, kPlain + Vector2{80, 80});
    frames(1);
    // The second finger moved 80 px both ways, yet no listener heard of it, because the hub
    // follows the finger that began the touch.
    EXPECT_TRUE(moves.empty());
    EXPECT_FLOAT_EQ(hub->startTouch.x, kOpen.x) << "the second finger's start was not taken";
    EXPECT_FLOAT_EQ(hub->currentTouch.x, kOpen.x);
}

TEST_F(InputManagerTest, WithMultiTouchEveryFingerFeedsTheOneTouch) {
    hub->supportMultiTouch = true;
    InputInjector::beginTouch(0, kOpen);
    frames(1);
    InputInjector::beginTouch(1, kPlain);
    frames(1);
    // The first finger began at y = 1000 and the second at y = 500, so y shows which start was
    // kept.
    EXPECT_FLOAT_EQ(hub->startTouch.y, kPlain.y) << "a began while down restarts the touch";
    EXPECT_EQ(toggles, std::vector<bool>{true}) << "without a second toggle";
}

TEST_F(InputManagerTest, AMoveToTheLastReportedPositionReportsNoMovement) {
    hub->handleTouch(0, kOpen, TouchPhase::Began);
    hub->handleTouch(0, kOpen + Vector2{10, 0}, TouchPhase::Moved);
    // The first move goes from x = 100 to 110 and is reported. This one starts from 110, so its
    // delta is zero and the listeners are not called.
    hub->handleTouch(0, kOpen + Vector2{10, 0}, TouchPhase::Moved);
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(hub->prevTouch.x, kOpen.x + 10);
}

// The enabled flag gates the beginning of a touch but not its later phases. A touch held when
// input is switched off therefore still gets its closing toggle, and listeners are not left
// believing that the finger is down.
TEST_F(InputManagerTest, DisabledInputStillMovesAndEndsAHeldTouchButTakesNoNewOne) {
    hub->handleTouch(0, kOpen, TouchPhase::Began);
    hub->inputEnabled = false;
    hub->handleTouch(0, kOpen + Vector2{0, 40}, TouchPhase::Moved);
    hub->handleTouch(0, kOpen + Vector2{0, 40}, TouchPhase::Ended);
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    hub->handleTouch(0, kOpen, TouchPhase::Began);
    EXPECT_EQ(toggles.size(), 2u);
}

TEST_F(InputManagerTest, ACancelledTouchEndsTheTouch) {
    hub->didClickIntroGameplayButton = true;
    InputInjector::beginTouch(0, kOpen);
    frames(1);
    InputInjector::cancelTouch(0);
    frames(1);
    EXPECT_FALSE(hub->touchDown);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_FALSE(hub->didClickIntroGameplayButton) << "cleared on touch up";
}

TEST_F(InputManagerTest, TouchesListenersHearTheFramesTouchesOnlyWhenThereAreSome) {
    std::vector<size_t> heard;
    // The list is captured by reference, so no frame with touches may run once it has gone out of
    // scope.
    hub->addTouchesListener(
        [&](const std::vector<engine::Touch>& touches) { heard.push_back(touches.size()); });
    frames(2);
    EXPECT_TRUE(heard.empty());
    InputInjector::tap(0, kOpen);
    frames(2);
    // A tap takes two frames, began and then ended, each carrying one touch. The two idle frames
    // before it made no call at all.
    EXPECT_EQ(heard, (std::vector<size_t>{1, 1}));
}

TEST_F(InputManagerTest, AHubOutsideAnyLevelTakesTheTouch) {
    auto* loose = engine::GameObject::create("LooseInput")->addComponent<Vimbel::InputManager>();
    std::vector<bool> looseToggles;
    loose->addTouchToggleListener([&](bool down) { looseToggles.push_back(down); });
    // Both hubs see the same injected tap. The loose one has no level above it and so takes the
    // touch, although the point lies on the marked button.
    InputInjector::tap(0, kButton);
    frames(2);
    EXPECT_EQ(looseToggles, (std::vector<bool>{true, false})) << "no HUD to consult";
    EXPECT_TRUE(toggles.empty()) << "the level's own hub still ignores its HUD button";
}

TEST_F(InputManagerTest, TheLevelFindsItsHubAndTheRatioIsOfTheScreen) {
    EXPECT_EQ(level->inputManager.get(), hub);
    // The ratio is the end position over the screen size: 250 / 1000 = 0.25 and 1500 / 2000 =
    // 0.75.
    hub->endTouch = {250, 1500};
    EXPECT_FLOAT_EQ(hub->getTouchPositionRatio().x, 0.25f);
    EXPECT_FLOAT_EQ(hub->getTouchPositionRatio().y, 0.75f);
}

}  // namespace
