/*
 * Builds a level with a board, stars and a hint button, then steps frames and watches when the
 * button's picture turns active, what a click costs and what the badge says. Every test calls
 * build first, which fills the pointers the helpers use. Clicks go straight to handleClick, so
 * they also reach a hidden button and show that it refuses. The star counts fix the price at five:
 * 12 stars become 7 after one paid hint.
 */
#include "game/roadsort/levels/ui/HintActionButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/StarManager.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadDrawPathHint.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/ui/NumberBadge.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::HintActionButton;
using LevelType = RoadSort::RoadSortLevel::LevelType;

// A road-sorting level with a board, stored stars and the hint button with its picture and badge.
class HintActionButtonScene : public ::testing::Test {
  protected:
    // 1/64 is exact in binary, so frame * kFrame carries no rounding error and can be held against
    // tight time limits.
    static constexpr float kFrame = 1.f / 64.f;

    // A fresh engine each time, so a test may build several scenes one after the other.
    void build(LevelType type, int stars) {
        // Ends the previous scene before a new one begins; pointers kept from an earlier build are
        // dead from here on and are assigned again below.
        engine.reset();
        engine.emplace();
        testsupport::resetServiceStandIns();
        content.write("progress/stars", R"({"type": "PersistedInt", "fields": {"key": "Stars"}})");
        starManager = engine::GameObject::create("Stars")->addComponent<StarManager>();
        starManager->starCount = engine::AssetRef<PersistedInt>(std::string("progress/stars"));
        // Set at every build, so the count does not depend on what an earlier build in the same
        // test left.
        starManager->starCount->setValue(stars);

        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        level->levelType = type;
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        engine::GameObject* object = engine::GameObject::create("Hint", &level->transform());
        engine::RectTransform::of(*object).setAnchoredPosition({60, 200});
        object->addComponent<engine::Button>();
        picture = engine::GameObject::create("Picture", &object->transform());
        picture->addComponent<engine::Image>();
        engine::GameObject* badgeObject = engine::GameObject::create("Badge", &object->transform());
        auto* badge = badgeObject->addComponent<RoadSort::NumberBadge>();
        badge->numberText = badgeObject->addComponent<engine::Text>();
        hint = object->addComponent<HintActionButton>();
        hint->numberBadge = badge;
        // The wiring is complete before the first frame and before forceInitialize, so the button
        // meets a whole level in both.
        level->setBoard(board);
        engine->runFrames(1, kFrame);
        hint->forceInitialize();
    }

    void seconds(float s) { engine->runFrames(int(s / kFrame + 0.5f), kFrame); }
    bool shown() const { return picture->activeSelf(); }
    // Seconds until the button shows, stepping frame by frame up to `limit`; -1 when it does not.
    float secondsUntilShown(float limit) {
        // Looks before it steps, so a button already showing gives 0. The frame at the limit is
        // still checked: a limit of 1 looks at frames 0 to 64.
        for (int frame = 0; frame * kFrame <= limit; ++frame) {
            if (shown()) return frame * kFrame;
            engine->runFrames(1, kFrame);
        }
        return -1;
    }
    // Folds the badge's visibility and its number into one string, so a single comparison covers
    // both.
    std::string badgeText() const {
        if (!hint->numberBadge->gameObject().activeSelf()) return "hidden";
        return hint->numberBadge->numberText->text;
    }

    std::optional<engine::Engine> engine;
    gametest::TempSettings settings;
    gametest::TempContent content;
    StarManager* starManager = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    engine::GameObject* picture = nullptr;
    HintActionButton* hint = nullptr;
};

TEST_F(HintActionButtonScene, AFreeHintShowsAfterTheWaitCostsNothingAndComesBackTwentySecondsLater) {
    struct Case {
        LevelType type;
        float firstWait;
    };
    for (const Case& c : {Case{LevelType::Regular, 30}, Case{LevelType::Tutorial, 10}}) {
        // Three stars are below the price of five, so the button can come through the free wait
        // alone.
        build(c.type, 3);
        ASSERT_FALSE(shown()) << int(c.type);
        const float first = secondsUntilShown(40);
        // The button follows the wait by 0.5 to 0.75 s: 30.5 to 30.75 s on a regular level, 10.5
        // to 10.75 s in a tutorial.
        EXPECT_GE(first, c.firstWait + 0.5f) << int(c.type);
        EXPECT_LE(first, c.firstWait + 0.75f) << int(c.type);
        EXPECT_EQ(badgeText(), "hidden") << "three stars pay for no hint";
        hint->handleClick();
        EXPECT_EQ(starManager->getStarCount(), 3) << "a free hint costs no stars";
        EXPECT_FALSE(shown());
        const float next = secondsUntilShown(30);
        // The second wait is 20 s for both types, with the same margin, although the first waits
        // differ.
        EXPECT_GE(next, 20.5f) << int(c.type);
        EXPECT_LE(next, 20.75f) << int(c.type);
        EXPECT_EQ(starManager->getStarCount(), 3);
    }
}

TEST_F(HintActionButtonScene, StarsPayForAHintAtOnceAndTheBadgeCountsThem) {
    build(LevelType::Regular, 12);
    const float first = secondsUntilShown(1);
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 0.75f);
    // Counts the hints the stars can pay for, rounded down: 12 / 5 gives 2, and the 7 left after
    // the click give 1.
    EXPECT_EQ(badgeText(), "2");
    hint->handleClick();
    EXPECT_EQ(starManager->getStarCount(), 7);
    // The hint holds the board's input while it plays; the button hides and returns after it.
    std::shared_ptr<ReleaseFlag> pause = board->pauseInput();
    seconds(1);
    EXPECT_FALSE(shown());
    pause->release();
    const float again = secondsUntilShown(1);
    EXPECT_GE(again, 0);
    EXPECT_LE(again, 0.75f);
    EXPECT_EQ(badgeText(), "1");
}

TEST_F(HintActionButtonScene, TheButtonHidesWhileAHintShowsAndReturnsAfterIt) {
    build(LevelType::Regular, 12);
    ASSERT_GE(secondsUntilShown(1), 0);
    engine::GameObject* drawHint = engine::GameObject::create("DrawHint", &level->transform());
    drawHint->addComponent<RoadSort::RoadDrawPathHint>();
    // The answer changes as soon as the hint object exists, but the picture waits for the next
    // periodic check, so the two are tested apart.
    EXPECT_FALSE(hint->shouldButtonBeVisible());
    // One frame more than the check's period, so at least one check falls within the wait.
    seconds(HintActionButton::kMonitorSeconds + kFrame);
    EXPECT_FALSE(shown()) << "hidden at the next check";
    hint->handleClick();
    EXPECT_EQ(starManager->getStarCount(), 12) << "no second hint while one shows";
    engine::destroy(drawHint);
    const float again = secondsUntilShown(1);
    EXPECT_GE(again, 0);
    EXPECT_LE(again, 0.75f);
}

TEST_F(HintActionButtonScene, TheBadgeNeverShowsInATutorial) {
    build(LevelType::Tutorial, 12);
    ASSERT_GE(secondsUntilShown(1), 0);
    // Twelve stars would read "2" on a regular level; here the button shows but its badge stays
    // off.
    EXPECT_EQ(badgeText(), "hidden");
}

TEST_F(HintActionButtonScene, NoHintOnABonusLevelACompletedBoardOrWhileHidden) {
    build(LevelType::Bonus, 12);
    // 40 s outlasts the 30 s free wait as well, so neither stars nor patience bring the button up.
    EXPECT_EQ(secondsUntilShown(40), -1);
    hint->handleClick();
    EXPECT_EQ(starManager->getStarCount(), 12) << "a hidden button gives no hint";

    build(LevelType::Regular, 12);
    board->markCompleted();
    seconds(HintActionButton::kMonitorSeconds + kFrame);
    EXPECT_FALSE(shown()) << "hidden at the next check";
    // Completion is lasting: the button must not return through the free wait either.
    EXPECT_EQ(secondsUntilShown(40), -1);
}

}  // namespace
