/*
 * These tests run the movement behaviours against a real scene and animator, stepping time with
 * frames() and reading the character's position and the animator's parameters afterwards. Most
 * tests build a behaviour on an inactive object, fill in its fields and then activate the object,
 * because activation is what starts the behaviour. The Walk and Idle triggers are the evidence for
 * animation changes, and took() consumes a trigger when it reads it, so a second read reports only
 * a trigger raised since the first. Expected values follow from a frame of 0.05 s, which makes 20
 * frames one second.
 */
#include "game/characters/animation/CharacterMovement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/util/MoveBehaviours.h"
#include "tests/engine/math/printers.h"
#include "tests/game/characters/animation/AnimatorTestSupport.h"

namespace {

using engine::Vector3;

class CharacterMovementTest : public animtest::AnimatorTest {
  protected:
    CharacterMovementTest() : AnimatorTest({{"Idle", 1, true}, {"Walk", 1, true}}) {
        controller.addParameter("Walk", engine::AnimatorControllerParameterType::Trigger);
        controller.addParameter("Idle", engine::AnimatorControllerParameterType::Trigger);
        // The parameters join the controller after the base constructor has run, so the controller
        // is detached and assigned again to make the animator bind with both triggers present.
        animator->setRuntimeAnimatorController(nullptr);
        animator->setRuntimeAnimatorController(&controller);
    }
    // Reads and clears a trigger.
    bool took(const char* trigger) {
        // The value is read before the reset because a raised trigger otherwise stays set. That
        // lets a test run many frames and still learn afterwards that the trigger was raised at
        // some point.
        const bool set = animator->getBool(trigger);
        animator->resetTrigger(trigger);
        return set;
    }
};

// Points are the targets after a start at the origin, and seconds holds one expected duration for
// each point, in the same order.
struct SegmentCase {
    const char* name;
    std::vector<Vector3> points;
    std::vector<float> seconds;
};

class SegmentDurationTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentDurationTest, EachSegmentTakesItsShareOfTheDurationByLength) {
    const std::vector<float> seconds =
        MoveAnimatorCharacterTo::segmentDurations({0, 0, 0}, GetParam().points, 2);
    ASSERT_EQ(seconds.size(), GetParam().seconds.size());
    for (size_t i = 0; i < seconds.size(); ++i)
        EXPECT_NEAR(seconds[i], GetParam().seconds[i], 1e-5f) << i;
}

// With 2 s to share, lengths 3 and 1 add up to 4, giving 3/4 * 2 = 1.5 s and 1/4 * 2 = 0.5 s. A
// waypoint on the start has length 0 and gets 0 s, leaving the full 2 s to the next segment. When
// the total length is 0 there is nothing to divide by, and the result must be zeros rather than
// NaN.
INSTANTIATE_TEST_SUITE_P(Walks, SegmentDurationTest,
                         ::testing::Values(SegmentCase{"ThreeThenOne", {{3, 0, 0}, {4, 0, 0}}, {1.5f, 0.5f}},
                                           SegmentCase{"AWaypointOnTheStart", {{0, 0, 0}, {0, 0, 2}}, {0, 2}},
                                           SegmentCase{"NoLengthAtAll", {{0, 0, 0}, {0, 0, 0}}, {0, 0}}),
                         [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

TEST_F(CharacterMovementTest, AWalkThroughAWaypointTakesEachSegmentsShareAndIdlesBeforeTheEnd) {
    engine::GameObject* a = engine::GameObject::create("A");
    a->transform().setPosition({3, 0, 0});
    // The marker is both the owner of the behaviour and the final destination. It stays inactive
    // until the waypoints and duration are set, since activation starts the walk with whatever the
    // fields hold then.
    engine::GameObject* marker = engine::GameObject::createInactive("Marker");
    marker->transform().setPosition({4, 0, 0});
    auto* walk = marker->addComponent<MoveAnimatorCharacterTo>();
    walk->animator = animator;
    walk->duration = 2;
    walk->rotation = MoveAnimatorCharacterTo::RotationType::None;
    walk->waypoints.push_back(&a->transform());
    marker->setActive(true);
    frames(1);  // it starts, and the walk moves by the first frame
    EXPECT_TRUE(took("Walk"));
    ASSERT_EQ(walk->waypoints.size(), 2u) << "the marker is appended as the last target";
    int idleFrame = -1;
    // The trigger is polled after every frame so that idleFrame keeps the first frame in which
    // Idle appears. The position checks use the constant pace of this walk, 4 units in 2 s: frame
    // 20 is 1 s and 2 units, frame 30 is 1.5 s and 3 units.
    for (int frame = 2; frame <= 30; ++frame) {
        frames(1);
        if (took("Idle") && idleFrame < 0) idleFrame = frame;
        if (frame == 20) {
            EXPECT_NEAR(character->transform().position().x, 2, 1e-3f) << "3 units in 1.5 s";
        }
        if (frame == 30) {
            EXPECT_NEAR(character->transform().position().x, 3, 1e-3f) << "at A after 1.5 s";
        }
    }
    // Polling goes on to frame 40, the full 2 s. The idle is due at 0.05 + 2 - 0.25 = 1.8 s, which
    // is frame 36, while the character is still on its last segment.
    for (int frame = 31; frame <= 40; ++frame) {
        frames(1);
        if (took("Idle") && idleFrame < 0) idleFrame = frame;
    }
    EXPECT_EQ(character->transform().position(), Vector3(4, 0, 0)) << "the last unit in 0.5 s";
    // Started in frame 1 at 0.05 s of game time: the idle comes 1.75 s later.
    EXPECT_EQ(idleFrame, 36) << "idle 0.25 s before the end";
    EXPECT_FALSE(walk->moving);
}

TEST_F(CharacterMovementTest, AShortWalkStartsItsIdleWhenTheIdleFadeIsLeft) {
    engine::GameObject* marker = engine::GameObject::createInactive("Marker");
    marker->transform().setPosition({0, 0, 2});
    auto* walk = marker->addComponent<MoveAnimatorCharacterTo>();
    walk->animator = animator;
    walk->duration = 1;
    // The idle is due at duration minus fade, 1 - 0.25 = 0.75 s after the start. Frame 15 is
    // therefore one frame too early and frame 16 is the one that raises it. The moving flag drops
    // together with the trigger, not when the full second is over.
    walk->idleFadeDuration = 0.25f;
    marker->setActive(true);
    frames(15);  // it starts in the first frame, at 0.05 s: 0.7 s later
    EXPECT_FALSE(took("Idle"));
    EXPECT_TRUE(walk->moving);
    frames(1);  // 0.75 s after the start
    EXPECT_TRUE(took("Idle"));
    EXPECT_FALSE(walk->moving);
    marker->setActive(false);
}

struct OrientCase {
    const char* name;
    Vector3 perFrame;
    bool moves;
};

class OrienterTest : public CharacterMovementTest, public ::testing::WithParamInterface<OrientCase> {};

TEST_P(OrienterTest, OnlyHorizontalDisplacementCountsAsMoving) {
    engine::GameObject* object = engine::GameObject::createInactive("Orienter");
    auto* orienter = object->addComponent<OrientAndAnimateAccordingToMovement>();
    orienter->animator = animator;
    orienter->movementAnimationTrigger = "Walk";
    orienter->idleAnimationTrigger = "Idle";
    orienter->setTriggers = true;
    object->setActive(true);
    frames(1);
    bool everMoving = false;
    for (int i = 0; i < 20; ++i) {
        character->transform().setPosition(character->transform().position() + GetParam().perFrame);
        frames(1);
        // Movement is accumulated over all 20 frames, so the upward case fails if isMoving() turns
        // true even once.
        everMoving = everMoving || orienter->isMoving();
    }
    EXPECT_EQ(everMoving, GetParam().moves);
    EXPECT_EQ(took("Walk"), GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrienterTest,
                         ::testing::Values(OrientCase{"UpOnly", {0, 0.1f, 0}, false},
                                           OrientCase{"Sideways", {0.2f, 0, 0}, true}),
                         [](const ::testing::TestParamInfo<OrientCase>& info) { return info.param.name; });

TEST_F(CharacterMovementTest, AnimatorSpeedFollowsTheObjectsSpeedAndKeepsItOnAPausedFrame) {
    auto* bySpeed = character->addComponent<AnimatorSpeedByMovement>();
    frames(1);
    struct Row {
        float unitsPerSecond;
        float speed;
    };
    // A row's speed becomes a step of speed * 0.05 s, for example 2.5 * 0.05 = 0.125 units. The
    // row of 10 units a second shows the upper limit: it gives 1, not four times the 0.5 that 2.5
    // units a second give.
    for (const Row& row : {Row{2.5f, 0.5f}, Row{10, 1}, Row{0, 0}}) {
        character->transform().setPosition(character->transform().position() +
                                           Vector3(row.unitsPerSecond * 0.05f, 0, 0));
        frames(1);
        EXPECT_NEAR(animator->speed, row.speed, 1e-4f) << row.unitsPerSecond;
    }
    character->transform().setPosition(character->transform().position() + Vector3(0.125f, 0, 0));
    frames(1);
    ASSERT_NEAR(animator->speed, 0.5f, 1e-4f);
    // Frames of length 0 offer no time to divide a displacement by. The last speed has to survive
    // them, otherwise a pause would drop the animator to 0 or to an invalid value.
    frames(3, 0);  // paused
    EXPECT_NEAR(animator->speed, 0.5f, 1e-4f) << "a paused frame changes nothing";
    EXPECT_EQ(bySpeed->animator.get(), animator);
}

TEST_F(CharacterMovementTest, AFollowerThatStopsAndRestartsWithinHalfASecondKeepsWalking) {
    engine::GameObject* target = engine::GameObject::create("Target");
    target->transform().setPosition({5, 0, 0});
    engine::GameObject* object = engine::GameObject::createInactive("Follower");
    auto* follower = object->addComponent<FollowingAnimatorCharacter>();
    follower->animator = animator;
    follower->followedObj = &target->transform();
    follower->speed = 2;
    follower->targetVicinity = 0.5f;
    object->setActive(true);
    frames(2);
    EXPECT_TRUE(took("Walk"));
    EXPECT_GT(character->transform().position().x, 0);
    // The target comes close (stop), then goes away again 0.2 s later.
    target->transform().setPosition(character->transform().position() + Vector3(0.1f, 0, 0));
    // The target now lies 0.1 away, inside the vicinity of 0.5, so the follower stops. Four frames
    // are 0.2 s, too short for the delayed idle trigger to be raised.
    frames(4);
    EXPECT_FALSE(follower->moving);
    target->transform().setPosition({8, 0, 0});
    // One second is longer than the half-second delay, so an idle trigger still pending from the
    // stop would show up here. At 2 units a second the follower cannot cover the distance to x = 8
    // in that time, so it must still be moving.
    frames(20);
    EXPECT_TRUE(follower->moving);
    EXPECT_FALSE(took("Idle")) << "no idle trigger for a short stop";
    EXPECT_FALSE(took("Walk")) << "and no second walk trigger";
}

TEST_F(CharacterMovementTest, ATransformFollowerRaisesItsStopAtOnceAndKeepsToItsAxes) {
    engine::GameObject* target = engine::GameObject::create("Target");
    target->transform().setPosition({4, 3, 0});
    engine::GameObject* object = engine::GameObject::createInactive("Follower");
    auto* follower = object->addComponent<FollowingTransformCharacter>();
    follower->movedObj = &character->transform();
    follower->followedObj = &target->transform();
    follower->speed = 4;
    follower->targetVicinity = 0.1f;
    // A true entry keeps its axis in the motion and a false one leaves it out. So x travels
    // towards 4 while y stays at 0, although the target is 3 units higher.
    follower->ignoredAxis = {true, false, true};  // y takes no part
    int stops = 0;
    follower->stopMovingListeners.addListener([&stops] { ++stops; });
    object->setActive(true);
    // Four units at 4 units a second take about 1 s, and the run lasts 1.5 s. The spare time shows
    // that the listener is not called again while the follower stands at its target.
    frames(30);
    EXPECT_NEAR(character->transform().position().x, 4, 0.11f);
    EXPECT_FLOAT_EQ(character->transform().position().y, 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(CharacterMovementTest, ARideAlongAPathFacesItsWayTriggersTheWalkAndCleansUpAfterwards) {
    engine::GameObject* pathObject = engine::GameObject::create("Path");
    auto* path = pathObject->addComponent<engine::PathCreator>();
    path->setBezierPath(engine::BezierPath({{0, 0, 0}, {0, 0, 10}}));
    engine::GameObject* object = engine::GameObject::createInactive("Ride");
    auto* ride = object->addComponent<MoveAnimatorCharacterAlongPath>();
    ride->animator = animator;
    ride->bezierPath = path;
    ride->duration = 1;
    // The path runs 10 units along z, so the fractions 0.2 and 0.8 stand for z = 2 and z = 8, and
    // the ride covers 6 units in its 1 s.
    ride->fromPathTime = 0.2f;
    ride->toPathTime = 0.8f;
    ride->movementAnimationTrigger = "Walk";
    ride->idleAnimationTrigger = "Idle";
    object->setActive(true);
    frames(2);
    // The ride works through two helper components that it adds to its own object, not to the
    // character. Both must be gone once the ride and its idle trigger are done.
    ASSERT_NE(object->getComponent<MoveAlongPath>(), nullptr);
    ASSERT_NE(object->getComponent<OrientAndAnimateAccordingToMovement>(), nullptr);
    frames(8);
    EXPECT_TRUE(took("Walk"));
    EXPECT_GT(character->transform().position().z, 2);
    frames(15);
    EXPECT_NEAR(character->transform().position().z, 8, 1e-3f) << "stops at its end fraction";
    frames(10);  // 1.5 s after the start
    EXPECT_TRUE(took("Idle")) << "standing still a quarter second is idle";
    EXPECT_EQ(object->getComponent<MoveAlongPath>(), nullptr);
    EXPECT_EQ(object->getComponent<OrientAndAnimateAccordingToMovement>(), nullptr);
}

}  // namespace
