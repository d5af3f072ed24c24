/*
 * Checks how a level shares one finger among guide points, and how it handles its start-up, cut
 * scenes and HUD. A touch first reaches the guide points on the plane, and the level lets go of
 * all but the nearest a frame later. The level works from a list of guide points that has to be
 * refreshed when points appear after its start, either by calling updateGuidePoints or by a cut
 * scene becoming active.
 */
#include "game/guidepoints/IKLevel.h"

#include <gtest/gtest.h>

#include "engine/ik/full_body_ik.h"
#include "engine/scene/game_object.h"
#include "game/core/CutScene.h"
#include "game/core/GameScreen.h"
#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

constexpr engine::Vector2 kFinger{540, 960};

class IKLevelTest : public gametest::GuidePointScene {
  protected:
    // A guide point on `on` whose control point shows `pixels` right of the finger.
    GuidePoint* addAt(float pixels, TouchPlane* on = nullptr) {
        // Negative values land left of the finger: addAt(-35) is 35 away on the other side.
        return addGuidePoint(worldAt({kFinger.x + pixels, kFinger.y}), on);
    }
};

TEST_F(IKLevelTest, OneFrameAfterATouchDownOnlyTheNearestGuidePointKeepsTheFinger) {
    for (bool cancelOverlapping : {true, false}) {
        SCOPED_TRACE(cancelOverlapping ? "arbitrating" : "arbitration off");
        GuidePoint* near = addAt(20);
        GuidePoint* far = addAt(-35);
        level->cancelOverlappingGuide = cancelOverlapping;
        // Both passes share one level, which starts only in the first. The points of the second
        // pass are made after that, so updateGuidePoints has to collect them.
        if (!root->activeSelf()) startLevel();
        level->updateGuidePoints();
        touch(kFinger, engine::TouchPhase::Began);
        EXPECT_TRUE(near->isTouchDown);
        EXPECT_TRUE(far->isTouchDown) << "every guide point on the plane hears the toggle";
        frames(1);
        EXPECT_TRUE(near->isTouchDown);
        // With arbitration on, 20 beats 35 and the far point loses the touch; with it off, both
        // keep it.
        EXPECT_EQ(far->isTouchDown, !cancelOverlapping);
        touch(kFinger, engine::TouchPhase::Ended);
        frames(3);
        engine::destroy(&near->gameObject());
        engine::destroy(&far->gameObject());
        frames(1);
    }
}

TEST_F(IKLevelTest, TheKeptGuidePointGoesOnDraggingAfterTheOthersOnItsPlaneAreCancelled) {
    GuidePoint* near = addAt(10);
    GuidePoint* far = addAt(30);
    startLevel();
    touch(kFinger, engine::TouchPhase::Began);
    // Lets the arbitration finish before the positions are recorded, so that far is already
    // cancelled when the drag begins.
    frames(2);
    const engine::Vector3 before = near->controlPoint->position();
    const engine::Vector3 farBefore = far->controlPoint->position();
    touch({kFinger.x + 100, kFinger.y}, engine::TouchPhase::Moved);
    frames(1);
    touch({kFinger.x + 200, kFinger.y}, engine::TouchPhase::Moved);
    frames(1);
    EXPECT_GT(near->controlPoint->position().x, before.x);
    // Both points share a plane: cancelling far must leave it still while the plane goes on
    // feeding near.
    gametest::expectNear(far->controlPoint->position(), farBefore);
}

TEST_F(IKLevelTest, BipedIKIsHeldOffForTheFirstTwoFrames) {
    auto* ik =
        engine::GameObject::create("Character", &root->transform())->addComponent<engine::FullBodyIK>();
    // Given before activation so that there is a weight to hold back: it reads 0 on activation and
    // after one frame, then 0.7 again after the second.
    ik->solver.setIKPositionWeight(0.7f);
    root->setActive(true);
    EXPECT_FLOAT_EQ(ik->solver.getIKPositionWeight(), 0);
    frames(1);
    EXPECT_FLOAT_EQ(ik->solver.getIKPositionWeight(), 0);
    frames(1);
    EXPECT_FLOAT_EQ(ik->solver.getIKPositionWeight(), 0.7f);
}

TEST_F(IKLevelTest, ALoopingCutSceneChainIsLoggedOnceAndStillMadeCurrent) {
    auto* a = engine::GameObject::create("A", &root->transform())->addComponent<CutScene>();
    auto* b = engine::GameObject::create("B", &root->transform())->addComponent<CutScene>();
    a->next = b;
    b->next = a;
    startLevel();
    // Starting the level already activates both cut scenes. Clearing the current one and the log
    // makes the next announcement count as the first, which is the one whose chain is checked for
    // loops.
    level->currentCutScene = nullptr;
    log.clear();
    level->handleCutSceneEnabled(a);
    EXPECT_EQ(log.count("Cut scenes are looping!!!"), 1u);
    EXPECT_EQ(level->currentCutScene.get(), a);
    level->handleCutSceneEnabled(b);
    EXPECT_EQ(log.count("Cut scenes are looping!!!"), 1u) << "only the first announced chain is walked";
    EXPECT_EQ(level->currentCutScene.get(), b);
}

TEST_F(IKLevelTest, ACutSceneShownLaterIsAnnouncedAndRefreshesTheGuidePoints) {
    engine::GameObject* stepObject = engine::GameObject::createInactive("Step", &root->transform());
    auto* step = stepObject->addComponent<CutScene>();
    engine::GameObject* pointObject = engine::GameObject::create("Guide Point", &stepObject->transform());
    // The point ends up under the plane rather than the step, and both are inactive during the
    // start, so the list begins empty.
    pointObject->transform().setParent(&plane->transform());
    pointObject->setActive(false);
    auto* guidePoint = pointObject->addComponent<GuidePoint>();
    startLevel();
    EXPECT_TRUE(level->guidePoints.empty());
    pointObject->setActive(true);
    // The order matters: the step's activation refreshes the list, so the point must be active by
    // then to be collected.
    stepObject->setActive(true);
    EXPECT_EQ(level->currentCutScene.get(), step);
    ASSERT_EQ(level->guidePoints.size(), 1u);
    EXPECT_EQ(level->guidePoints[0].get(), guidePoint);
}

// A HUD whose every point is a marked button, as LevelUI answers over a StopInputManagerTouch element.
class AllButtonsHud : public GameScreen, public LevelHud {
    PP_TYPE_INLINE(AllButtonsHud, GameScreen)
  public:
    void hideAndDestroy(float) override {}
    void hideAndDestroy() override {}
    bool isButtonAtScreenPosition(engine::Vector2) override { return true; }
    void setProgressProvider(ProgressProvider*, bool) override {}
};

TEST_F(IKLevelTest, ATouchStartingOnAMarkedHudElementTouchesNoGuidePoint) {
    GuidePoint* guidePoint = addAt(0);
    startLevel();
    level->levelUi =
        engine::GameObject::create("Hud Buttons", &root->transform())->addComponent<AllButtonsHud>();
    // The guide point lies exactly under the finger, so only the HUD's answer can keep the touch
    // from it. The later move must not pick it up either.
    touch(kFinger, engine::TouchPhase::Began);
    frames(3);
    EXPECT_FALSE(guidePoint->isTouchDown);
    touch({kFinger.x + 50, kFinger.y}, engine::TouchPhase::Moved);
    frames(1);
    gametest::expectNear(guidePoint->controlPoint->position(), worldAt(kFinger));
}

}  // namespace
