/*
 * Sets up progress providers by hand, changes what they watch (an animator, colliders, rectangles,
 * guide points or a line) and compares getProgress() with worked values. Providers that measure
 * from a starting state need a frame between setting their fields and reading them, because the
 * baseline is taken in that frame; the others are read straight away. The direction differs: most
 * fall from 1 towards 0 as the player gets further, while the line provider rises to 1 when
 * blocked. The log is captured throughout, so tests can also check that a warning appears once
 * however often the value is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/Level.h"
#include "game/guidepoints/AnimationSpeedProgressProvider.h"
#include "game/guidepoints/AnimationStateProgressProvider.h"
#include "game/guidepoints/AnimatorBonePinRotationProgressProvider.h"
#include "game/guidepoints/AutocompletedGuidePointsProgressProvider.h"
#include "game/guidepoints/CollisionTriggerProgressProvider.h"
#include "game/guidepoints/LineRendererCollisionProgressProvider.h"

namespace {

class StateProgressTest : public ::testing::Test {
  protected:
    // Makes a new object under the level on every call. The component comes back with its default
    // fields, so a test assigns them before it runs frames.
    template <class P>
    P* provider() {
        return engine::GameObject::create("Provider", &level->transform())->addComponent<P>();
    }

    // Declaration order matters: the log capture starts before the engine exists, and the engine
    // exists before the initializer of `level` creates a GameObject. Destruction runs in reverse,
    // so messages logged while the engine shuts down still find the capture in place.
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
};

// An animator held still (speed 0) on one of two looping one-second clips, its time set by hand.
class AnimatorStateTest : public StateProgressTest {
  protected:
    AnimatorStateTest() {
        controller.addLayer();
        for (const char* name : {"Wave", "Bow"}) {
            auto clip = std::make_unique<engine::AnimationClip>(name);
            clip->setCurve("", "localPosition.x", engine::AnimationCurve::linear(0, 0, 1, 1));
            clip->setLooping(true);
            // The controller gets a plain pointer while `clips` keeps ownership. Moving the
            // unique_ptr into the vector leaves the clip at its address, so the pointer stays good
            // when the vector grows.
            controller.addState(clip.get());
            clips.push_back(std::move(clip));
        }
        animator =
            engine::GameObject::create("Character", &level->transform())->addComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(&controller);
        animator->speed = 0;
    }
    // The update with a zero time step makes the requested state current without moving it on. As
    // the clips last one second, normalized time 0.3 is also 0.3 seconds.
    void playAt(const char* clip, float normalizedTime) {
        animator->play(clip, 0, normalizedTime);
        animator->update(0);
    }

    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::AnimatorController controller;
    engine::Animator* animator = nullptr;
};

// The value is 1 - speed, so speed 2 gives -1: code that reads this provider cannot count on a
// range of 0 to 1.
TEST_F(AnimatorStateTest, SpeedReadsOneLessThePlaybackSpeedUnclamped) {
    auto* p = provider<AnimationSpeedProgressProvider>();
    p->animator = animator;
    for (auto [speed, expected] : {std::pair{0.25f, 0.75f}, {2.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}}) {
        animator->speed = speed;
        EXPECT_FLOAT_EQ(p->getProgress(), expected) << "at speed " << speed;
    }
}

TEST_F(AnimatorStateTest, StateReadsWhatIsLeftOfTheClipFromWhereItStarted) {
    playAt("Wave", 0.1f);
    auto* p = provider<AnimationStateProgressProvider>();
    p->animator = animator;
    p->animation = "Wave";
    p->scale = 2;
    // The provider takes its initialOffset in this frame, so the clip must already stand at 0.1
    // and the fields must be set.
    engine.runFrames(1);
    ASSERT_NEAR(p->initialOffset, 0.1f, 1e-5f);
    // Progress is 1 - (time - initialOffset) * scale, held at 0 from below. At 0.3 that is 1 - 0.2
    // * 2 = 0.6, at 0.6 it reaches 0, and at 0.9 the raw -0.6 is cut to 0.
    for (auto [time, expected] : {std::pair{0.3f, 0.6f}, {0.6f, 0.f}, {0.9f, 0.f}}) {
        playAt("Wave", time);
        EXPECT_NEAR(p->getProgress(), expected, 1e-5f) << "at " << time;
    }
    playAt("Bow", 0.2f);
    EXPECT_FLOAT_EQ(p->getProgress(), 1) << "another clip plays";

    playAt("Wave", 0.3f);
    // Called for its side effect: it stores 0.6 as the last value, which the disabled provider
    // then keeps returning. Computed afresh at 0.5 it would be 0.2.
    p->getProgress();
    p->setEnabled(false);
    playAt("Wave", 0.5f);
    EXPECT_NEAR(p->getProgress(), 0.6f, 1e-5f) << "disabled: frozen";
    p->setEnabled(true);

    // With this flag a change of clip no longer reads 1. The provider takes over the new name and
    // the current time, 0.4, as its offset, and returns the stored 0.6 for that call. At 0.7 the
    // value is then 1 - 0.3 * 2 = 0.4; with the old offset of 0.1 it would have been 0.
    p->automaticallyDetermineAnimation = true;
    playAt("Bow", 0.4f);
    EXPECT_NEAR(p->getProgress(), 0.6f, 1e-5f) << "the new clip is adopted, the value kept";
    EXPECT_EQ(p->animation, "Bow");
    playAt("Bow", 0.7f);
    EXPECT_NEAR(p->getProgress(), 0.4f, 1e-5f);
}

// The callbacks are called by hand. The same collider enters twice and must leave twice, so the
// provider counts calls and not distinct colliders.
TEST_F(StateProgressTest, TheTriggerVolumeReadsZeroWhileAnyColliderIsInside) {
    auto* p = provider<CollisionTriggerProgressProvider>();
    engine::Collider& collider = *engine::GameObject::create("Ball")->addComponent<engine::BoxCollider>();
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
    p->onTriggerEnter(collider);
    p->onTriggerEnter(collider);
    p->onTriggerExit(collider);
    EXPECT_FLOAT_EQ(p->getProgress(), 0) << "one of two left";
    p->onTriggerExit(collider);
    EXPECT_FLOAT_EQ(p->getProgress(), 1) << "both gone";
    // If this exit took the count to -1, the enter after it would bring it back to 0 and the
    // volume would wrongly read 1.
    p->onTriggerExit(collider);
    p->onTriggerEnter(collider);
    EXPECT_FLOAT_EQ(p->getProgress(), 0) << "a stray exit does not count below zero";
}

TEST_F(StateProgressTest, TheTriggerVolumeCountsTheCollidersThePhysicsStepsReport) {
    auto* p = provider<CollisionTriggerProgressProvider>();
    auto* zone = p->gameObject().addComponent<engine::BoxCollider>();
    // The zone reaches 2 units either way from its centre, so visitors at x = -1 and 1 are inside
    // and one at x = 20 is clear of it.
    zone->setSize({4, 4, 4});
    zone->setIsTrigger(true);
    std::vector<engine::GameObject*> visitors;
    for (float x : {-1.f, 1.f}) {
        engine::GameObject* visitor = engine::GameObject::create("Visitor");
        visitor->transform().setPosition({x, 0, 0});
        visitor->addComponent<engine::BoxCollider>();
        visitor->addComponent<engine::Rigidbody>()->setIsKinematic(true);
        visitors.push_back(visitor);
    }
    engine.runFrames(3);
    EXPECT_EQ(p->collidersInside, 2);
    EXPECT_FLOAT_EQ(p->getProgress(), 0);
    visitors[0]->transform().setPosition({20, 0, 0});
    engine.runFrames(3);
    EXPECT_FLOAT_EQ(p->getProgress(), 0) << "one of two left";
    // Leaving by deactivation has to lower the count just as moving out does, or the volume would
    // stay at 0 for good.
    visitors[1]->setActive(false);
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 1) << "both gone";
    EXPECT_EQ(p->collidersInside, 0);
}

TEST_F(StateProgressTest, TheBonePinFallsAsTheRectanglesMeet) {
    engine::RectTransform& a = engine::RectTransform::of(*engine::GameObject::create("A"));
    engine::RectTransform& b = engine::RectTransform::of(*engine::GameObject::create("B"));
    a.setAnchoredPosition({0, 0});
    b.setAnchoredPosition({30, 40});
    auto* p = provider<AnimatorBonePinRotationProgressProvider>();
    p->target = &a;
    p->movedObject = &b;
    // The starting distance is taken in this frame: (30, 40) from the origin is 50. Later readings
    // are the current distance divided by it, so (0, 40) gives 40 / 50 = 0.8, and (60, 40), about
    // 72 away, is capped at 1.
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->originalDistance, 50);
    struct Case {
        engine::Vector2 at;
        float expected;
    };
    for (Case c : {Case{{30, 40}, 1}, {{0, 40}, 0.8f}, {{0, 0}, 0}, {{60, 40}, 1}}) {
        b.setAnchoredPosition(c.at);
        EXPECT_NEAR(p->getProgress(), c.expected, 1e-5f) << "at " << c.at.x << ", " << c.at.y;
    }
}

// A starting distance of 0 leaves nothing to divide by, so the provider falls back to two values:
// 0 while the rectangles coincide and 1 once they are apart. The message is logged once over the
// three reads.
TEST_F(StateProgressTest, ABonePinStartedOnItsTargetReadsZeroWhileTheyCoincide) {
    engine::RectTransform& a = engine::RectTransform::of(*engine::GameObject::create("A"));
    engine::RectTransform& b = engine::RectTransform::of(*engine::GameObject::create("B"));
    auto* p = provider<AnimatorBonePinRotationProgressProvider>();
    p->target = &a;
    p->movedObject = &b;
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 0);
    b.setAnchoredPosition({5, 0});
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
    b.setAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(p->getProgress(), 0);
    EXPECT_EQ(log.count("rectangles started together"), 1u);
}

TEST_F(StateProgressTest, GuidePointsCompletedForThePlayerCount) {
    auto* p = provider<AutocompletedGuidePointsProgressProvider>();
    EXPECT_FLOAT_EQ(p->getProgress(), 1) << "an empty list";
    // The second read shows that the message about the empty list is not repeated.
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
    EXPECT_EQ(log.count("has no guide points"), 1u);
    for (int k = 0; k < 3; ++k)
        p->guidePoints.emplace_back(engine::GameObject::create("Point")->addComponent<GuidePoint>());
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
    // One of three points done leaves 1 - 1/3 = 2/3.
    p->guidePoints[1]->autocompleted = true;
    EXPECT_FLOAT_EQ(p->getProgress(), 2.f / 3);
}

TEST_F(StateProgressTest, TheDrawnLineReadsOneWhileBlocked) {
    auto* line = engine::GameObject::create("Line")->addComponent<DrawLineRendererBetween>();
    auto* p = provider<LineRendererCollisionProgressProvider>();
    // With no line assigned the provider reads 0, the same as for a line that is not blocked.
    EXPECT_FLOAT_EQ(p->getProgress(), 0);
    p->lineRenderer = line;
    EXPECT_FLOAT_EQ(p->getProgress(), 0);
    line->colliding = true;
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
}

}  // namespace
