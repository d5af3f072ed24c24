/*
 * Drives guide points with simulated touches in a stepped scene and checks which of them still
 * hold the touch afterwards. One test lets a group component arbitrate between overlapping points;
 * the others pause, cancel or flag a point through small switch components, or tie a button to a
 * moving target. The pause, cancel and autocomplete switches are built on inactive objects, given
 * their fields, and act at the moment their object is activated. Arbitration and target following
 * need frames to pass before their result can be read.
 */
#include "game/guidepoints/CancelOverlapingGuidePoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/guidepoints/ButtonGuidePoint.h"
#include "game/guidepoints/GuidePointTouchSwitches.h"
#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

constexpr engine::Vector2 kFinger{540, 960};

// Counts cancellations and still forwards to the base, so the point behaves like an ordinary one.
// The count is needed because isTouchDown is false both for a touch that was cancelled and for one
// that never began.
class CountingGuidePoint : public GuidePoint {
    PP_TYPE_INLINE(CountingGuidePoint, GuidePoint)
  public:
    int cancelled = 0;
    void cancelTouch() override {
        ++cancelled;
        GuidePoint::cancelTouch();
    }
};

class GuidePointTouchControlsTest : public gametest::GuidePointScene {};

TEST_F(GuidePointTouchControlsTest, OnePhysicsStepAfterATouchDownTheNearestOfTheGroupKeepsIt) {
    struct Case {
        const char* name;
        std::vector<float> pixels;  // from the finger, one guide point each
        int keeper;
    };
    // In the second case the points sit 50 below, 30 above and 10 below the finger on the y axis,
    // so the winner changes twice and index 2 ends up with the touch. The third case is the
    // reverse: index 0 wins at once and must not be displaced.
    const Case cases[] = {
        {"a tie goes to the first listed", {40, 40}, 0},
        {"each nearer one replaces the last", {50, 30, 10}, 2},
        {"a farther one is cancelled at once", {10, 30, 50}, 0},
    };
    // The level can arbitrate by itself. With that switched off, a cancellation in this test can
    // only come from the group component.
    level->cancelOverlappingGuide = false;
    engine::GameObject* group = engine::GameObject::create("Group", &plane->transform());
    TouchPlane* quietPlane = addPlane();
    quietPlane->touchListenersEnabled = true;  // never hears the hub
    quietPlane->transform().setParent(&group->transform());
    startLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CountingGuidePoint*> points;
        // Alternate sides so that equal distances come from different places.
        float side = 1;
        for (float pixels : c.pixels) {
            engine::GameObject* object = engine::GameObject::create("Point", &group->transform());
            object->transform().setPosition(worldAt({kFinger.x, kFinger.y + side * pixels}));
            points.push_back(object->addComponent<CountingGuidePoint>());
            side = -side;
        }
        // Sits exactly under the finger, nearer than any listed point, and belongs to the group
        // through the quiet plane. It receives no touch, so it must neither win nor be cancelled.
        engine::GameObject* untouchedObject =
            engine::GameObject::create("Untouched", &quietPlane->transform());
        untouchedObject->transform().setPosition(worldAt(kFinger));
        auto* untouched = untouchedObject->addComponent<CountingGuidePoint>();
        // The group collects its guide points when it starts: a fresh component per case.
        auto* arbiter = group->addComponent<CancelOverlapingGuidePoints>();
        frames(1);
        touch(kFinger, engine::TouchPhase::Began);
        // Arbitration happens in a physics step, and steps need not line up with frames, so more
        // than one frame is run.
        frames(3);
        for (size_t i = 0; i < points.size(); ++i) {
            // Each point must be either the keeper or cancelled at least once; a point that merely
            // missed the touch would fail the second check.
            EXPECT_EQ(points[i]->isTouchDown, int(i) == c.keeper) << "guide point " << i;
            EXPECT_EQ(points[i]->cancelled > 0, int(i) != c.keeper) << "guide point " << i;
        }
        EXPECT_EQ(untouched->cancelled, 0);
        touch(kFinger, engine::TouchPhase::Ended);
        frames(3);
        // The group and the quiet plane live on through all cases. The points and the arbiter must
        // go, or the next arbiter would find old points among the new ones.
        for (CountingGuidePoint* point : points)
            engine::destroy(&point->gameObject());
        engine::destroy(untouchedObject);
        engine::destroy(arbiter);
        frames(1);
    }
}

TEST_F(GuidePointTouchControlsTest, PausingWithoutCancellingKeepsTheTouchAndIgnoresMovements) {
    GuidePoint* guidePoint = addGuidePoint(worldAt(kFinger));
    startLevel();
    touch(kFinger, engine::TouchPhase::Began);
    frames(3);
    ASSERT_TRUE(guidePoint->isTouchDown);
    auto* pause = engine::GameObject::createInactive("Pause", &root->transform())
                      ->addComponent<SetGuidePointTouchPaused>();
    pause->guidePoints.emplace_back(guidePoint);
    // Set before activation, because the component reads its fields when its object becomes
    // active.
    pause->cancelTouches = false;
    pause->gameObject().setActive(true);
    const engine::Vector3 held = guidePoint->controlPoint->position();
    // Two moves carry the finger 120 to the right while the point is paused, and the control point
    // has to stay at the position recorded above.
    touch({kFinger.x + 60, kFinger.y}, engine::TouchPhase::Moved);
    frames(1);
    touch({kFinger.x + 120, kFinger.y}, engine::TouchPhase::Moved);
    frames(1);
    EXPECT_TRUE(guidePoint->isTouchDown);
    gametest::expectNear(guidePoint->controlPoint->position(), held);
    guidePoint->setTouchPaused(false);
    // The same touch goes on from 120 to 180 without a new Began, which shows that the pause kept
    // it alive.
    touch({kFinger.x + 180, kFinger.y}, engine::TouchPhase::Moved);
    frames(1);
    EXPECT_GT(guidePoint->controlPoint->position().x, held.x);
}

TEST_F(GuidePointTouchControlsTest, PausingWithCancellingLetsTheTouchGo) {
    GuidePoint* guidePoint = addGuidePoint(worldAt(kFinger));
    startLevel();
    touch(kFinger, engine::TouchPhase::Began);
    frames(3);
    auto* pause = engine::GameObject::createInactive("Pause", &root->transform())
                      ->addComponent<SetGuidePointTouchPaused>();
    pause->guidePoints.emplace_back(guidePoint);
    // cancelTouches is left at its default, so this test also pins that default to cancelling. No
    // frame runs before the checks: the effect is complete when setActive returns.
    pause->gameObject().setActive(true);
    EXPECT_FALSE(guidePoint->isTouchDown);
    EXPECT_TRUE(guidePoint->isTouchPaused);
}

TEST_F(GuidePointTouchControlsTest, AButtonGuidePointStaysOnItsTargetEveryFrame) {
    engine::GameObject* targetObject = engine::GameObject::create("Target", &root->transform());
    targetObject->transform().setPosition(worldAt({kFinger.x + 100, kFinger.y}));
    auto* button = addGuidePoint<ButtonGuidePoint>(worldAt(kFinger));
    button->target = &targetObject->transform();
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    startLevel();
    EXPECT_TRUE(button->initialized);
    gametest::expectNear(button->controlPoint->position(), targetObject->transform().position());
    // The control point has left the finger's place for the target, so the touch position is
    // projected from where it is now.
    const engine::Vector2 at = screenOf(button->controlPoint->position());
    touch(at, engine::TouchPhase::Began);
    frames(3);
    touch({at.x + 80, at.y + 40}, engine::TouchPhase::Moved);
    frames(1);
    gametest::expectNear(button->controlPoint->position(), targetObject->transform().position());
    // Moves the target 200 to the left while the touch is still down; following it wins over the
    // drag and takes one frame.
    targetObject->transform().setPosition(worldAt({kFinger.x - 100, kFinger.y}));
    frames(1);
    gametest::expectNear(button->controlPoint->position(), targetObject->transform().position());
    // The total of one also shows that the touch and the drag above raised no click.
    button->handleClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuidePointTouchControlsTest, SwitchesActWhenEnabled) {
    GuidePoint* guidePoint = addGuidePoint(worldAt(kFinger));
    guidePoint->gameObject().addComponent<EnableGuidePointOutline>();
    startLevel();
    EXPECT_TRUE(guidePoint->showOutline) << "marked when the marker was created";
    auto* allow = engine::GameObject::createInactive("Allow", &root->transform())
                      ->addComponent<SetAllowAutocomleteGuidePoint>();
    allow->guidePoint = guidePoint;
    allow->gameObject().setActive(true);
    EXPECT_FALSE(guidePoint->allowAutocomplete);
    touch(kFinger, engine::TouchPhase::Began);
    frames(3);
    ASSERT_TRUE(guidePoint->isTouchDown);
    // Created only after the touch has landed, since it acts once on activation and would
    // otherwise find nothing to cancel.
    auto* cancel = engine::GameObject::createInactive("Cancel", &root->transform())
                       ->addComponent<CancelGuidePointTouch>();
    cancel->guidePoint = guidePoint;
    cancel->gameObject().setActive(true);
    EXPECT_FALSE(guidePoint->isTouchDown);
}

}  // namespace
