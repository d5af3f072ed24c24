/*
 * Checks guide points from the touch to the finished glide: delayed touch evaluation, drags at the
 * screen edge, completion, and the distances to a touch. A progress provider measures how far the
 * moved object is from its target, a progress behaviour turns that into a progress value and a
 * completion target, and the guide point reads both through the behaviour it picked. Progress
 * counts what is left, from 1 at the start down to 0 on the target. The first tests create an
 * engine of their own, while the fixtures build on the shared level scene and its fixed frame
 * time.
 */
#include "game/guidepoints/GuidePoint.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/AnimatorBonePinGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/CrossLineGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/CrossNormalGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/VicinityGuidePointProgressProviderBehavior.h"
#include "game/guidepoints/VicinityProgressProvider.h"
#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

using gametest::expectNear;

// The false answer is no refusal: the mark is set all the same, so a caller has to read
// autocompleted to learn the outcome. No level or progress behaviour is needed for it.
TEST(GuidePointTest, AutocompletingMarksTheGuidePointAndAnswersFalse) {
    // Declared before the engine and so destroyed after it, which keeps the capture in place while
    // the engine shuts down.
    engine::LogCapture log;
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    for (bool shortDelay : {false, true}) {
        // A new guide point for each way of asking, since the first call leaves its mark set.
        auto* guidePoint = engine::GameObject::create("GuidePoint")->addComponent<GuidePoint>();
        EXPECT_FALSE(guidePoint->autocompleted);
        if (shortDelay)
            guidePoint->autocompleteAfterShortDelay();
        else
            EXPECT_FALSE(guidePoint->autocomplete(1));
        EXPECT_TRUE(guidePoint->autocompleted) << (shortDelay ? "after a short delay" : "directly");
    }
}

TEST(GuidePointTest, AMissingControlPointIsCreatedAsAChildAtTheGuidePoint) {
    engine::LogCapture log;
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    engine::GameObject* object = engine::GameObject::create("GuidePoint");
    // Positioned before the component is added: on an active object the guide point wakes inside
    // addComponent and places its control point right then.
    object->transform().setPosition({3, 4, 5});
    auto* guidePoint = object->addComponent<GuidePoint>();
    engine::Transform* point = guidePoint->controlPoint.get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->gameObject().name(), "Control Point");
    EXPECT_EQ(point->parent(), &object->transform());
    expectNear(point->position(), {3, 4, 5});
    // Without a behaviour the guide point reports the full way as still left, so it never looks
    // close to completion.
    EXPECT_EQ(guidePoint->getProgress(), 1) << "no progress behaviour";
}

TEST(GuidePointTest, TheSpriteScaleShrinksBelowAQuarterOfTheProgress) {
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    auto* behavior =
        engine::GameObject::create("Behaviour")->addComponent<GuidePointProgressProviderBehavior>();
    // The scale rises in a straight line from 0.65 at progress 0 to 1 at 0.25, a slope of 1.4, and
    // stays at 1 beyond. For 0.1 that is 0.65 + 0.14 = 0.79, and for 0.2 it is 0.65 + 0.28 = 0.93.
    const std::pair<float, float> cases[] = {{0, 0.65f}, {0.1f, 0.79f}, {0.2f, 0.93f}, {0.25f, 1}, {0.7f, 1}};
    for (const auto& [progress, scale] : cases)
        EXPECT_NEAR(behavior->getGuidePointSpriteScaleForProgress(progress), scale, 1e-5f) << progress;
}

// A guide point 100 units left of its goal, measured by a vicinity provider, inside the scene's level.
class GuidePointCompletionTest : public gametest::GuidePointScene {
  protected:
    // The provider and the behaviour are linked before the level starts, so that the guide point
    // finds its behaviour and the starting distance is taken from x = -50 to x = 50.
    void SetUp() override {
        GuidePointScene::SetUp();
        guidePoint = addGuidePoint({-50, 0, 0});
        engine::GameObject* goalObject = engine::GameObject::create("Goal", &root->transform());
        goalObject->transform().setPosition({50, 0, 0});
        goal = &goalObject->transform();
        auto* provider = engine::GameObject::create("Provider", &root->transform())
                             ->addComponent<VicinityProgressProvider>();
        provider->target = goal;
        provider->movedObject = guidePoint->controlPoint;
        behavior = guidePoint->gameObject().addComponent<VicinityGuidePointProgressProviderBehavior>();
        behavior->progressProvider = provider;
        // The control point moves only after this. Progress is relative to the distance at the
        // start, so 10 units left of 100 give 0.1; placed there beforehand, the 10 units would
        // themselves be the full distance.
        startLevel();
        // A tenth of the distance left: progress 0.1.
        guidePoint->controlPoint->setPosition({40, 0, 0});
        frames(2);
    }
    // Touches where the camera sees the control point and holds for two frames. No frame runs
    // after the release, so the caller has to run some before its evaluation shows.
    void tapControlPoint() {
        const engine::Vector2 at = screenOf(guidePoint->controlPoint->position());
        touch(at, engine::TouchPhase::Began);
        frames(2);
        touch(at, engine::TouchPhase::Ended);
    }

    GuidePoint* guidePoint = nullptr;
    engine::Transform* goal = nullptr;
    VicinityGuidePointProgressProviderBehavior* behavior = nullptr;
};

TEST_F(GuidePointCompletionTest, ReleasingNearTheGoalCompletesAtOnceAndGlidesThere) {
    ASSERT_NEAR(guidePoint->getProgress(), 0.1f, 1e-4f);
    GuidePointSprite* sprite = spriteOf(guidePoint);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(guidePoint->autocompleted) << "touched: not yet";
    tapControlPoint();
    int framesToComplete = 0;
    // The release is evaluated a few frames late. The bound of 5 ends the loop if completion never
    // comes.
    while (!guidePoint->autocompleted && framesToComplete < 5) {
        frames(1);
        ++framesToComplete;
    }
    ASSERT_TRUE(guidePoint->autocompleted);
    EXPECT_EQ(impactCount(), 1);
    // The scale that belongs to progress 0.1, as the control point has hardly moved yet.
    EXPECT_NEAR(sprite->transform().localScale().x, 0.79f, 1e-4f);
    EXPECT_GT((guidePoint->controlPoint->position() - goal->position()).magnitude(), 1)
        << "completed while the control point still glides";

    // About halfway through the fade. The sprite pointer may be used below only because the guide
    // point's handle still finds the sprite.
    frames(15);
    ASSERT_TRUE(spriteOf(guidePoint)) << "fading";
    const float alpha = sprite->image->alpha();
    EXPECT_GT(alpha, 0.f);
    EXPECT_LT(alpha, 1.f);
    // Makes 31 frames since the wait above, just over half a second, by which time both the glide
    // and the fade have ended.
    frames(16);
    expectNear(guidePoint->controlPoint->position(), goal->position());
    EXPECT_FALSE(spriteOf(guidePoint)) << "destroyed as its fade ends";
    // Arriving at the goal adds no second impact to the one given on completion.
    EXPECT_EQ(impactCount(), 1);
}

TEST_F(GuidePointCompletionTest, WithoutGreenCircleHintsNoCompletionIsAskedFor) {
    guidePoint->allowGreenCircleHints = false;
    tapControlPoint();
    // Longer than the whole glide takes in the test above, so a late completion would show as
    // well.
    frames(40);
    EXPECT_FALSE(guidePoint->autocompleted);
    EXPECT_EQ(impactCount(), 0);
    expectNear(guidePoint->controlPoint->position(), {40, 0, 0});
}

// Records each evaluation as (evaluated toggle, state at the evaluation).
class RecordingGuidePoint : public GuidePoint {
    PP_TYPE_INLINE(RecordingGuidePoint, GuidePoint)
  public:
    // The first value is the toggle that asked for the evaluation, the second is the touch state
    // when it ran. They differ if the finger has changed its mind in between.
    std::vector<std::pair<bool, bool>> evaluations;
    void evaluateTouch(engine::Vector3 p, bool touchDown) override {
        // Recorded before the base class runs, so the state is the one that its evaluation is
        // about to see.
        evaluations.emplace_back(touchDown, isTouchDown);
        GuidePoint::evaluateTouch(p, touchDown);
    }
};

class GuidePointTouchTest : public gametest::GuidePointScene {
  protected:
    void SetUp() override {
        GuidePointScene::SetUp();
        guidePoint = addGuidePoint<RecordingGuidePoint>({0, 0, 0});
        // The body hangs without gravity, so that physics does not pull the control point away
        // while frames run. It is handed to the guide point before the level starts.
        body = guidePoint->controlPoint->gameObject().addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        guidePoint->controlPointRb = body;
        startLevel();
    }

    RecordingGuidePoint* guidePoint = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(GuidePointTouchTest, AHeldTouchIsEvaluatedTwoFramesLaterAndMakesTheBodyKinematic) {
    // Called directly instead of through the hub and the plane, so the frame count starts exactly
    // here.
    guidePoint->handleTouchToggled({}, true);
    EXPECT_TRUE(guidePoint->isEvaluatingTouch);
    frames(1);
    EXPECT_TRUE(guidePoint->evaluations.empty());
    EXPECT_FALSE(body->isKinematic());
    // The third frame after the toggle is the one by which the evaluation must have run.
    frames(2);
    ASSERT_EQ(guidePoint->evaluations.size(), 1u);
    EXPECT_FALSE(guidePoint->isEvaluatingTouch);
    EXPECT_TRUE(body->isKinematic()) << "dragged";
    // The release is evaluated with the same delay, so the body turns back only after the frames
    // below.
    guidePoint->handleTouchToggled({}, false);
    frames(3);
    EXPECT_FALSE(body->isKinematic()) << "left to physics after the release";
}

TEST_F(GuidePointTouchTest, ADownAndUpWithinTwoFramesRunBothEvaluations) {
    guidePoint->handleTouchToggled({}, true);
    frames(1);
    guidePoint->handleTouchToggled({}, false);
    frames(4);
    // By the time the touch-down is evaluated the finger is already up, hence {true, false}. That
    // is also why the body never stays kinematic: the late touch-down does not start a drag.
    const std::vector<std::pair<bool, bool>> expected = {{true, false}, {false, false}};
    EXPECT_EQ(guidePoint->evaluations, expected);
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(GuidePointTouchTest, ATouchCountsAsRecentForAFractionOfASecondAfterTheRelease) {
    EXPECT_FALSE(guidePoint->didTouchRecently());
    guidePoint->handleTouchToggled({}, true);
    // Held for half a second, longer than a touch counts as recent. That it still counts 0.1 s
    // after the release shows that the time runs from the release, not from the touch-down.
    frames(30);
    guidePoint->handleTouchToggled({}, false);
    frames(6);  // 0.1 s
    EXPECT_TRUE(guidePoint->didTouchRecently());
    frames(4);  // 0.167 s
    EXPECT_FALSE(guidePoint->didTouchRecently());
}

TEST_F(GuidePointTouchTest, ACompletedGuidePointIgnoresTouchDownsAndMovements) {
    guidePoint->autocompleted = true;
    guidePoint->handleTouchToggled({}, true);
    EXPECT_FALSE(guidePoint->isTouchDown);
    // Forced on, so that the movement below is ignored because the guide point is completed and
    // not merely because no touch is down.
    guidePoint->isTouchDown = true;
    guidePoint->handleTouchMoved({}, {10, 0, 0});
    frames(1);
    expectNear(guidePoint->controlPoint->position(), {0, 0, 0});
}

class GuidePointScreenEdgeTest : public gametest::GuidePointScene {};

TEST_F(GuidePointScreenEdgeTest, ADragOffTheScreenEdgeIsUndoneOnThatAxisOnly) {
    struct Case {
        const char* name;
        engine::Vector2 viewport;
        engine::Vector3 delta;
        engine::Vector3 kept;  // the part of delta that passes
    };
    // With the margin of 0.05 set below, viewport positions 0.01 and 0.99 lie within the edge zone
    // and 0.5 lies well clear of it. Movement outwards is dropped and movement back in passes. In
    // the first case the depth part of 2 is dropped along with the blocked x, while in the third
    // the upward 3 passes although x is held.
    const Case cases[] = {
        {"left edge, further left", {0.01f, 0.5f}, {-5, 0, 2}, {0, 0, 0}},
        {"left edge, to the right", {0.01f, 0.5f}, {5, 0, 0}, {5, 0, 0}},
        {"left edge, left and up", {0.01f, 0.5f}, {-5, 3, 0}, {0, 3, 0}},
        {"right edge, further right", {0.99f, 0.5f}, {5, 0, 0}, {0, 0, 0}},
        {"top edge, further up", {0.5f, 0.99f}, {0, 5, 0}, {0, 0, 0}},
        {"top edge, down", {0.5f, 0.99f}, {0, -5, 0}, {0, -5, 0}},
        {"bottom edge, further down", {0.5f, 0.01f}, {0, -5, 0}, {0, 0, 0}},
        {"bottom edge, up", {0.5f, 0.01f}, {0, 5, 0}, {0, 5, 0}},
        {"inside, anywhere", {0.5f, 0.5f}, {-5, 5, 0}, {-5, 5, 0}},
    };
    startLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns the viewport position into pixels and then into a point on the plane: 0.01 of 1080
        // is 10.8 pixels from the left edge.
        const engine::Vector3 start = worldAt({c.viewport.x * 1080, c.viewport.y * 1920});
        GuidePoint* guidePoint = addGuidePoint(start);
        guidePoint->screenMargin = 0.05f;
        // The level is already running and no frame runs in this loop, so the touch state is set
        // by hand and the move is passed in directly.
        guidePoint->isTouchDown = true;
        guidePoint->handleTouchMoved(start + c.delta, c.delta);
        expectNear(guidePoint->controlPoint->position(), start + c.kept);
        // Removed after its case, so that the next one starts with no other guide point in the
        // level.
        engine::destroy(&guidePoint->gameObject());
    }
}

}  // namespace

namespace {

class GuidePointCompletionTargetTest : public gametest::GuidePointScene {};

TEST_F(GuidePointCompletionTargetTest, TargetsOffThePlaneAreProjectedOntoIt) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    engine::GameObject* goal = engine::GameObject::create("Goal", &root->transform());
    goal->transform().setPosition({10, 5, 7});
    auto* vicinity =
        engine::GameObject::create("Vicinity", &root->transform())->addComponent<VicinityProgressProvider>();
    vicinity->target = &goal->transform();
    auto* crossLine = engine::GameObject::create("CrossLine", &root->transform())
                          ->addComponent<CrossLineProgressProvider>();
    crossLine->targetPoint = &goal->transform();
    auto* nearBehavior = guidePoint->gameObject().addComponent<VicinityGuidePointProgressProviderBehavior>();
    nearBehavior->progressProvider = vicinity;
    // This behaviour sits on a child and the other on the guide point's own object, which lets the
    // test also check which one the guide point picks.
    auto* lineBehavior = engine::GameObject::create("Line Behaviour", &guidePoint->transform())
                             ->addComponent<CrossLineGuidePointProgressProviderBehavior>();
    lineBehavior->progressProvider = crossLine;
    startLevel();
    for (GuidePointProgressProviderBehavior* behavior :
         std::vector<GuidePointProgressProviderBehavior*>{nearBehavior, lineBehavior}) {
        // The guide point keeps a single behaviour, so the link back to it is set here for both.
        behavior->guidePoint = guidePoint;
        const std::optional<engine::Vector3> target = behavior->getCompletionTarget();
        ASSERT_TRUE(target);
        // The plane lies at z = 0, so the goal's depth of 7 is lost while its x and y stay.
        expectNear(*target, {10, 5, 0});
    }
    EXPECT_EQ(guidePoint->progressBehaviorBehavior.get(), nearBehavior) << "the one on its own object first";
    nearBehavior->progressProvider = nullptr;
    EXPECT_FALSE(nearBehavior->getCompletionTarget());
    EXPECT_EQ(nearBehavior->getProgress(), 1) << "no provider";
}

TEST_F(GuidePointCompletionTargetTest, ACrossNormalGuidePointGlidesToItsTargetOffThePlane) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    engine::GameObject* goal = engine::GameObject::create("Goal", &root->transform());
    goal->transform().setPosition({8, 2, 6});
    auto* provider = engine::GameObject::create("CrossNormal", &root->transform())
                         ->addComponent<CrossNormalProgressProvider>();
    provider->targetOrientation = &goal->transform();
    // The control point is the bone that is measured, so gliding it to the target also brings the
    // progress down to 0.
    provider->boneTransform = guidePoint->controlPoint;
    auto* behavior = guidePoint->gameObject().addComponent<CrossNormalGuidePointProgressProviderBehavior>();
    behavior->progressProvider = provider;
    startLevel();
    ASSERT_EQ(guidePoint->progressBehaviorBehavior.get(), behavior);
    EXPECT_NEAR(guidePoint->getProgress(), 1, 1e-5f) << "still at the start";
    const std::optional<engine::Vector3> target = behavior->getCompletionTarget();
    ASSERT_TRUE(target);
    expectNear(*target, {8, 2, 6});  // the target's own position, not projected onto the plane

    // The guide point is marked at once, although the control point has yet to move.
    EXPECT_FALSE(guidePoint->autocomplete(0.5f));
    EXPECT_TRUE(guidePoint->autocompleted);
    EXPECT_TRUE(behavior->autocompleting);
    // Half a second is 30 frames of 1/60 s; one more leaves room for rounding.
    frames(31);
    expectNear(guidePoint->controlPoint->position(), {8, 2, 6});
    EXPECT_NEAR(guidePoint->getProgress(), 0, 1e-4f) << "on its target";

    // Two different gaps: a provider without a target yields no completion target, and a behaviour
    // without a provider falls back to progress 1.
    provider->targetOrientation = nullptr;
    EXPECT_FALSE(behavior->getCompletionTarget()) << "no target";
    behavior->progressProvider = nullptr;
    EXPECT_EQ(behavior->getProgress(), 1) << "no provider";
}

TEST_F(GuidePointCompletionTargetTest, APinnedRectangleGlidesToItsTargetRectangle) {
    engine::GameObject* canvas = engine::GameObject::create("Pins", &root->transform());
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* goal = engine::GameObject::create("Goal", &canvas->transform());
    engine::RectTransform& goalRect = engine::RectTransform::of(*goal);
    goalRect.setAnchoredPosition({120, -40});
    engine::GameObject* pin = engine::GameObject::create("Pin", &canvas->transform());
    engine::RectTransform& pinRect = engine::RectTransform::of(*pin);
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    // Replaces the control point that addGuidePoint made, before the level starts, so that the
    // guide point moves a rectangle on the canvas instead of a point in the world.
    guidePoint->controlPoint = &pin->transform();
    auto* provider = canvas->addComponent<AnimatorBonePinRotationProgressProvider>();
    provider->target = &goalRect;
    provider->movedObject = &pinRect;
    auto* behavior =
        guidePoint->gameObject().addComponent<AnimatorBonePinGuidePointProgressProviderBehavior>();
    behavior->progressProvider = provider;
    startLevel();
    EXPECT_FALSE(guidePoint->autocomplete(0.5f));
    EXPECT_TRUE(guidePoint->autocompleted) << "at once, while it still glides";
    EXPECT_TRUE(behavior->autocompleting);
    frames(31);
    // The glide ends at the goal's anchored position, starting from the pin's own at the centre of
    // the canvas.
    EXPECT_NEAR(pinRect.anchoredPosition().x, 120, 1e-3f);
    EXPECT_NEAR(pinRect.anchoredPosition().y, -40, 1e-3f);
    EXPECT_EQ(impactCount(), 1);
}

}  // namespace

namespace {

class GuidePointDistanceTest : public gametest::GuidePointScene {};

TEST_F(GuidePointDistanceTest, TheWorldDistanceToTheTouchLeavesOutTheAxesThePlaneIgnores) {
    GuidePoint* guidePoint = addGuidePoint({0, 0, 0});
    startLevel();
    // Written straight into the plane, with no frame run afterwards that could replace it. The
    // control point is at the origin, so these numbers are the offsets themselves.
    plane->lastRawTouchPosition = {3, 4, 12};
    struct Case {
        bool x, y, z;
        float distance;
    };
    // For (3, 4, 12) the full distance is the root of 9 + 16 + 144, which is 13. Without z it is
    // 5, without x and z only the 4 is left, and with every axis ignored it is 0.
    const Case cases[] = {
        {false, false, false, 13}, {false, false, true, 5}, {true, false, true, 4}, {true, true, true, 0}};
    for (const Case& c : cases) {
        plane->ignoreAxisX = c.x;
        plane->ignoreAxisY = c.y;
        plane->ignoreAxisZ = c.z;
        EXPECT_NEAR(guidePoint->getTouchDistanceToControlPointRespectIgnoredAxis(), c.distance, 1e-4f)
            << c.x << c.y << c.z;
    }
}

TEST_F(GuidePointDistanceTest, TheScreenDistanceToTheFingerIsInPixels) {
    // Placed 30 pixels across and 40 pixels up or down from the touch below, which makes the
    // distance 50. The camera exists from SetUp on, so worldAt works before the level starts.
    GuidePoint* guidePoint = addGuidePoint(worldAt({540 + 30, 960 + 40}));
    startLevel();
    touch({540, 960}, engine::TouchPhase::Began);
    EXPECT_NEAR(guidePoint->getTouchDistanceToControlPoint(), 50, 1e-2f);
}

}  // namespace
