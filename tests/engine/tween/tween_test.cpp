/*
 * Drives tweens through a running engine and checks what they write, when their callbacks run and
 * how they end. Most tests build a tween on the fixture's float, run a few frames of 0.25 s and
 * compare the value, so a one-second tween takes four frames and linear easing gives exact
 * quarters. Callback order is read from the fixture's record, where each entry carries its frame
 * number. The tests at the end make their own engines, because they check that tweens, settings
 * and handles do not outlive the engine they belong to.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/object.h"
#include "tests/engine/tween/tween_fixture.h"
#include "tests/support/engine_state_cases.h"

namespace engine::testing {
namespace {

// ---- Kinds ----

TEST_F(TweenTest, EachValueKindMovesToItsEndValue) {
    float f = 1;
    int i = 0;
    Vector2 v2;
    Vector3 v3{1, 2, 3};
    Color c = Color::black();
    Quaternion q = Quaternion::identity();
    Tweens::to([&] { return f; }, [&](float x) { f = x; }, 3.0f, 1.0f).setEase(Ease::Linear);
    Tweens::to([&] { return i; }, [&](int x) { i = x; }, 10, 1.0f).setEase(Ease::Linear);
    Tweens::to([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{2, 4}, 1.0f).setEase(Ease::Linear);
    Tweens::to([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{3, 2, 1}, 1.0f).setEase(Ease::Linear);
    Tweens::to([&] { return c; }, [&](Color x) { c = x; }, Color::white(), 1.0f).setEase(Ease::Linear);
    Tweens::to([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::euler(0, 90, 0), 1.0f)
        .setEase(Ease::Linear);

    // Two frames are 0.5 s, so each kind should be exactly halfway. Black and white are both
    // opaque here, which is why alpha stays at 1.
    frames(2);
    EXPECT_FLOAT_EQ(f, 2.0f);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(v2, Vector2(1, 2));
    EXPECT_EQ(v3, Vector3(2, 2, 2));
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(q, Quaternion::euler(0, 45, 0));

    frames(2);
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2, Vector2(2, 4));
    EXPECT_EQ(v3, Vector3(3, 2, 1));
    EXPECT_EQ(c, Color::white());
    EXPECT_EQ(q, Quaternion::euler(0, 90, 0));
    // Finished tweens are killed by default, so none may be left once the end values are written.
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, IntTweensWriteWholeNumbers) {
    std::vector<int> seen;
    int n = 0;
    Tweens::to([&] { return n; }, [&](int x) { n = x, seen.push_back(x); }, 3, 1.0f).setEase(Ease::Linear);
    frames(4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5 (ties to even), 2.25, 3
}

TEST_F(TweenTest, VirtualTweenReportsEachValue) {
    std::vector<float> seen;
    Tweens::toValue(10, 20, 1, [&](float v) { seen.push_back(v); }).setEase(Ease::Linear);
    // One frame more than the tween needs: the fifth must not report 20 again.
    frames(5);
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 15, 17.5f, 20}));
}

// Axis 1 is y. The tween writes only that component into the vector it reads at the time, so the
// change to x made halfway survives the remaining frames.
TEST_F(TweenTest, AxisTweenLeavesTheOtherComponentsToOthers) {
    Vector3 p{1, 2, 3};
    Tweens::toAxis(
        nullptr, [&] { return p; }, [&](Vector3 v) { p = v; }, 1, 10.0f, 1.0f)
        .setEase(Ease::Linear);
    frames(2);
    EXPECT_EQ(p, Vector3(1, 6, 3));
    p.x = 7;
    frames(2);
    EXPECT_EQ(p, Vector3(7, 10, 3));
}

TEST_F(TweenTest, AlphaTweenKeepsTheColour) {
    Color c{1, 0.5f, 0, 1};
    Tweens::toAlpha(
        nullptr, [&] { return c; }, [&](Color x) { c = x; }, 0.0f, 1.0f)
        .setEase(Ease::Linear);
    frames(2);
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0.5f));
}

// Each blendable tween adds only its own change since its last write and never sets an absolute
// value. That is why several can share one property, and why the 10 added from outside is kept.
TEST_F(TweenTest, BlendableTweensAddUp) {
    value = 1;
    auto get = [this] { return value; };
    auto set = [this](float v) { value = v; };
    Tweens::blendableBy(nullptr, get, set, 4.0f, 1.0f).setEase(Ease::Linear);
    Tweens::blendableBy(nullptr, get, set, -2.0f, 2.0f).setEase(Ease::Linear).setRelative();
    frames(4);
    // After 1 s the first tween has added all of its 4, while the second is halfway through its
    // -2.
    EXPECT_FLOAT_EQ(value, 1 + 4 - 1);
    value += 10;  // others may move it too
    frames(4);
    EXPECT_FLOAT_EQ(value, 11 + 4 - 2);
}

TEST_F(TweenTest, GenericBuildersServeAnyProperty) {
    // What the UI, render and audio shortcuts are made of: a rotation through Euler angles, a shake of a
    // 2D position, a punch of a 3D one.
    Quaternion q = Quaternion::identity();
    Vector2 anchored{10, 20};
    Vector3 offset;
    Tweens::toEuler(
        nullptr, [&] { return q; }, [&](Quaternion x) { q = x; }, {0, 0, 270}, 1)
        .setEase(Ease::Linear);
    // The shake ends where it began, so the final position cannot show that it ran. This flag
    // records any movement on the way.
    bool moved = false;
    Tweens::shake(
        nullptr, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, 1, {5, 5, 5})
        .onUpdate([&] { moved = moved || !(anchored == Vector2(10, 20)); });
    Tweens::punch(
        nullptr, [&] { return offset; }, [&](Vector3 v) { offset = v; }, {0, 0, 2}, 1, 2, 1);
    frames(1);
    EXPECT_EQ(q, Quaternion::euler(0, 0, -22.5f));  // the short way: -90 degrees
    // Two half-swings of 0.5 s put the first peak at 0.25 s, faded by 1 - 0.25. No ease is set, so
    // the result also shows that a punch follows plain time and not the default OutQuad.
    EXPECT_FLOAT_EQ(offset.z, 2 * 0.75f);
    frames(3);
    EXPECT_EQ(q, Quaternion::euler(0, 0, 270));
    EXPECT_TRUE(moved);
    EXPECT_EQ(anchored, Vector2(10, 20));
    EXPECT_EQ(offset, Vector3::zero());
}

// ---- Timing ----

TEST_F(TweenTest, StartsFromTheValueItFindsWhenItsDelayEnds) {
    events.list.clear();
    tweenValue(10, 1).setDelay(0.5f).setEase(Ease::Linear).onStart(events.add("start"));
    frames(1);
    EXPECT_EQ(value, 0);
    // Changed during the delay on purpose: the start value must be read when the delay ends at
    // frame 2, not when the tween is made. From there 4 + 6 * 0.25 gives 5.5 one frame later.
    value = 4;
    frames(1);
    EXPECT_EQ(events.str(), "start@2");
    EXPECT_FLOAT_EQ(value, 4);
    frames(1);
    EXPECT_FLOAT_EQ(value, 5.5f);
    frames(3);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, AdvancesOnScaledTimeUnlessIndependent) {
    float other = 0;
    Time::setTimeScale(0.5f);
    tweenValue(1, 1).setEase(Ease::Linear);
    Tweens::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .setEase(Ease::Linear)
        .setIndependentOfTimeScale();
    // Two frames are 0.5 s of real time but 0.25 s at half scale. With the scale at 0 below, only
    // the independent tween goes on.
    frames(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    Time::setTimeScale(0);
    frames(2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTest, EachUpdateTypeRunsInItsPhase) {
    struct Case {
        UpdateType type;
        FramePhase phase;
        size_t callsPerFrame;
    } cases[] = {
        {UpdateType::Normal, FramePhase::Tweens, 1},
        {UpdateType::Late, FramePhase::LateTweens, 1},
        {UpdateType::Fixed, FramePhase::FixedUpdate, 5},  // 0.1 s frames, 0.02 s fixed steps
        {UpdateType::Manual, FramePhase::Count, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        std::vector<FramePhase> phases;
        value = 0;
        // Ten seconds is far longer than the single frame run here, so completion cannot cut the
        // number of calls short.
        tweenValue(1, 10).setUpdate(c.type).onUpdate([&] { phases.push_back(engine.currentPhase()); });
        frames(1, 0.1f);
        EXPECT_EQ(phases.size(), c.callsPerFrame);
        for (FramePhase p : phases)
            EXPECT_EQ(p, c.phase);
        // The tween's callback holds a reference to phases, which ends with this pass of the loop.
        // The tween has to go first, and it would also write to value during the next case.
        Tweens::killAll();
    }
}

TEST_F(TweenTest, ManualTweensMoveOnlyWhenAsked) {
    tweenValue(1, 1).setEase(Ease::Linear).setUpdate(UpdateType::Manual);
    frames(4);
    EXPECT_EQ(value, 0);
    // Time reaches a manual tween only through this call. The four frames before it must not have
    // been saved up, so the value is 0.5 and not 1.
    Tweens::manualUpdate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, ZeroDurationAppliesAtTheFirstTweenPhase) {
    auto* hooks = GameObject::create("hooks")->addComponent<Hooks>();
    std::vector<float> seenInLateUpdate;
    bool made = false;
    // Made in update: the tween phase of the same frame writes it.
    hooks->onUpdateHook = [&] {
        // The hook runs every frame, so the flag keeps it to one tween.
        if (!made) made = true, tweenValue(5, 0);
    };
    // Late update comes after the normal tween phase, which makes it the place to see what that
    // phase wrote in the same frame.
    hooks->onLateUpdateHook = [&] { seenInLateUpdate.push_back(value); };
    frames(1);
    EXPECT_EQ(seenInLateUpdate, std::vector<float>{5});

    // Made in late update: after this frame's tween phase, so the next frame writes it.
    hooks->onUpdateHook = nullptr;
    seenInLateUpdate.clear();
    made = false;
    hooks->onLateUpdateHook = [&] {
        seenInLateUpdate.push_back(value);
        if (!made) made = true, tweenValue(9, 0);
    };
    frames(1);
    EXPECT_EQ(value, 5);
    frames(1);
    EXPECT_EQ(seenInLateUpdate, (std::vector<float>{5, 9}));
}

// Steps such as 0.1 or 1/60 have no exact binary form, so their sum can land slightly off 1 s.
// Completion must still come on the expected frame, neither one early nor one late. With 0.3 s
// steps, three frames give 0.9 s and the fourth passes the end.
TEST_F(TweenTest, CompletesOnTheFrameItsDurationIsReached) {
    struct Case {
        float dt;
        int frame;
    } cases[] = {{1.0f / 60.0f, 60}, {0.02f, 50}, {0.1f, 10}, {0.3f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        int64_t completedAt = -1;
        // The next frame to run counts as number 1, so frames run before this case do not shift
        // the result.
        const int64_t first = Time::frameCount() + 1;
        tweenValue(1, 1).onComplete([&] { completedAt = Time::frameCount(); });
        engine.runFrames(c.frame - 1, c.dt);
        EXPECT_EQ(completedAt, -1);
        engine.runFrames(1, c.dt);
        EXPECT_EQ(completedAt - first + 1, c.frame);
        EXPECT_EQ(value, 1);
        value = 0;
    }
}

// ---- Settings ----

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tweenValue(1, 1);
    frames(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
    value = 0;
    Tweens::killAll();
    tweenValue(1, 1).setEase(Ease::Unset);
    frames(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// The value is 2 and the tween is given 3. Relative makes the end 2 + 3 = 5. From swaps the ends,
// so the tween jumps to 3 and returns to 2. Relative before from gives a jump to 5, but once from
// has jumped, a later relative changes nothing.
TEST_F(TweenTest, RelativeAndFromDependOnTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(const TweenHandle&)> settings;
        float atOnce, end;
    } cases[] = {
        {"relative", [](const TweenHandle& t) { t.setRelative(); }, 2, 5},
        {"from", [](const TweenHandle& t) { t.setFrom(); }, 3, 2},
        {"relative then from", [](const TweenHandle& t) { t.setRelative().setFrom(); }, 5, 2},
        {"from then relative", [](const TweenHandle& t) { t.setFrom().setRelative(); }, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 2;
        auto t = tweenValue(3, 1).setEase(Ease::Linear);
        c.settings(t);
        EXPECT_FLOAT_EQ(value, c.atOnce);  // "from" jumps at once, before any frame
        frames(4);
        EXPECT_FLOAT_EQ(value, c.end);
    }
}

// The first two frames are spent on the delay with the value held at 9. Two more bring it halfway
// back to the original 1, which is 5.
TEST_F(TweenTest, FromHoldsTheFromValueThroughTheDelay) {
    value = 1;
    tweenValue(9, 1).setDelay(0.5f).setFrom().setEase(Ease::Linear);
    frames(2);
    EXPECT_FLOAT_EQ(value, 9);
    frames(2);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, LoopsLandOnTheRightValue) {
    struct Case {
        // One second is a full loop, so 1.25 s is a quarter into the second. Restart is at 0.25
        // again, Yoyo is on its way back at 0.75, and Incremental builds on the first loop for
        // 1.25. A Yoyo with an even count ends where it began.
        int loops;
        LoopType type;
        float at1_25s, atEnd;
    } cases[] = {
        {1, LoopType::Restart, 1, 1},  {3, LoopType::Restart, 0.25f, 1}, {2, LoopType::Yoyo, 0.75f, 0},
        {3, LoopType::Yoyo, 0.75f, 1}, {4, LoopType::Yoyo, 0.75f, 0},    {3, LoopType::Incremental, 1.25f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loops << " loops of type " << int(c.type));
        value = 0;
        events.list.clear();
        tweenValue(1, 1)
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onStepComplete(events.add("step"))
            .onComplete(events.add("complete"));
        frames(5);
        EXPECT_FLOAT_EQ(value, c.at1_25s);
        // Together with the five frames above this runs past the end, so a step or completion
        // reported twice would show in the counts.
        frames(4 * c.loops);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(events.count("step"), size_t(c.loops));
        EXPECT_EQ(events.count("complete"), 1u);
        EXPECT_EQ(Tweens::activeCount(), 0);
    }
}

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    tweenValue(1, 1).setLoops(2, LoopType::Yoyo);  // OutQuad out, so the way back starts slowly
    frames(5);
    // At 1.25 s the way back has used 0.25, so the ease is read at 1 - 0.25 = 0.75, which gives
    // 0.9375.
    EXPECT_FLOAT_EQ(value, evaluate(Ease::OutQuad, 0.75f));
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    auto t = tweenValue(1, 1)
                 .setEase(Ease::Linear)
                 .setLoops(-1, LoopType::Yoyo)
                 .onComplete(events.add("complete"));
    // 41 frames are 10.25 s: ten loops done and a quarter of the eleventh. Loops alternate from
    // forward, so the eleventh runs forward and the value is 0.25.
    frames(41);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_EQ(t.completedLoops(), 10);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // A total length with loops does not exist here, and -1 stands for endless.
    EXPECT_EQ(t.duration(true), -1.0f);
    t.complete();  // endless loops cannot complete
    EXPECT_TRUE(t.isPlaying());
    EXPECT_EQ(events.count("complete"), 0u);
}

TEST_F(TweenTest, AutoKillOffKeepsTheTweenForARestart) {
    events.list.clear();
    auto t = tweenValue(1, 1).setEase(Ease::Linear).setAutoKill(false).onStart(events.add("start"));
    frames(4);
    EXPECT_TRUE(t.isActive());
    EXPECT_TRUE(t.isComplete());
    EXPECT_FALSE(t.isPlaying());
    t.play();  // a completed tween does not play again by itself
    frames(1);
    EXPECT_FLOAT_EQ(value, 1);
    // Rewinding writes the start value at once, without waiting for a frame. The start callback
    // does not run a second time, as the count below shows.
    t.restart();
    EXPECT_FLOAT_EQ(value, 0);
    frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(events.count("start"), 1u);
}

TEST_F(TweenTest, SnappingWritesWholeNumbers) {
    std::vector<float> seen;
    Tweens::to([this] { return value; }, [&](float v) { value = v, seen.push_back(v); }, 10.0f, 1.0f)
        .setEase(Ease::Linear)
        .setSnapping();
    frames(4);
    // The unrounded values are 2.5, 5, 7.5 and 10. Halves go up here, as ties to even would have
    // turned 2.5 into 2.
    EXPECT_EQ(seen, (std::vector<float>{3, 5, 8, 10}));
}

TEST_F(TweenTest, TargetsAndIdsFindTheirTweens) {
    auto* a = GameObject::create("a")->addComponent<Gauge>();
    auto* b = GameObject::create("b")->addComponent<Gauge>();
    // Passes the gauge to the builder itself, while the plain float tween below gets its target
    // afterwards. Both ways must be found by target.
    auto gaugeTween = [](Gauge* g) {
        return Tweens::to(
            g, [g] { return g->read(); }, [g](float v) { g->write(v); }, 1.0f, 1.0f);
    };
    gaugeTween(a);
    gaugeTween(a).setId(7);
    gaugeTween(b).setId("wobble");
    tweenValue(1, 1).setTarget(b);
    EXPECT_TRUE(Tweens::isTweening(a));
    // The calls return how many tweens they affected. A paused tween does not count as tweening
    // unless the second argument asks for paused ones too.
    EXPECT_EQ(Tweens::pause(a), 2);
    EXPECT_FALSE(Tweens::isTweening(a));
    EXPECT_TRUE(Tweens::isTweening(a, true));
    EXPECT_EQ(Tweens::play(a), 2);
    EXPECT_EQ(Tweens::killById(7), 1);
    EXPECT_EQ(Tweens::killById("wobble"), 1);
    // One of the two tweens on this gauge went with id 7, so one is left. The other gauge likewise
    // keeps only the tween bound through setTarget.
    EXPECT_EQ(Tweens::kill(a), 1);
    EXPECT_FALSE(Tweens::isTweening(a, true));
    EXPECT_EQ(Tweens::kill(b), 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
    EXPECT_EQ(Tweens::kill(nullptr), 0);
}

// ---- Control ----

TEST_F(TweenTest, KillRunsNoneOfTheCallbacks) {
    auto t = tweenValue(1, 1)
                 .setLoops(2)
                 .onUpdate(events.add("update"))
                 .onStepComplete(events.add("step"))
                 .onComplete(events.add("complete"));
    // Stops halfway through the first of two loops, so neither a step nor a completion is due
    // before the kill.
    frames(2);
    const float where = value;
    t.kill();
    frames(10);
    EXPECT_EQ(events.str(), "update@1 update@2");
    EXPECT_EQ(value, where);  // stopped where it was, not completed
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsTheRestOfThatUpdate) {
    // Declared before it is assigned, because the callback captures it by reference and needs the
    // finished handle when it runs.
    TweenHandle t;
    t = tweenValue(1, 0.5f)
            .onUpdate([&] { t.kill(); })
            .onStepComplete(events.add("step"))
            .onComplete(events.add("complete"));
    // The kill comes in the first update, at 0.25 s of 0.5 s. The remaining frames would have
    // reached the end, so an empty record shows that the tween really stopped.
    frames(3);
    EXPECT_TRUE(events.list.empty());
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, PauseResumeAndCreatedPaused) {
    auto t = tweenValue(1, 1).setEase(Ease::Linear);
    t.pause();  // created paused: nothing moves until play
    frames(2);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.isPlaying());
    t.play();
    frames(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.togglePause();
    frames(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.togglePause();
    frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);

    // The setting affects the tween made after it, which then waits for an explicit play. It
    // belongs to this test's engine, so later tests do not inherit it.
    Tweens::settings().defaultAutoPlay = false;
    float other = 0;
    auto idle = Tweens::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    frames(2);
    EXPECT_EQ(other, 0);
    idle.play();
    frames(4);
    EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, RestartRewindsAndPlaysAgain) {
    auto t = tweenValue(1, 1).setEase(Ease::Linear).setDelay(0.5f).onStart(events.add("start"));
    // Two frames of delay and two of movement lead to 0.5.
    frames(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.restart();
    EXPECT_FLOAT_EQ(value, 0);
    frames(2);  // the delay again
    EXPECT_FLOAT_EQ(value, 0);
    frames(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.restart(false);  // skipping the delay
    frames(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(events.count("start"), 1u);
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithItsCallbacksOnce) {
    auto t = tweenValue(4, 1)
                 .setLoops(2, LoopType::Incremental)
                 .onStart(events.add("start"))
                 .onStepComplete(events.add("step"))
                 .onComplete(events.add("complete"));
    // No frame has run yet, so all callbacks carry frame 0. Completing still reports the start and
    // a step for both loops, and Incremental adds 4 twice to reach 8.
    t.complete();
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_EQ(events.str(), "start@0 step@0 step@0 complete@0");
    EXPECT_FALSE(t.isActive());  // auto-killed
    // The handle now names a tween that is gone, so neither this call nor the frames after it may
    // add a fifth event.
    t.complete();
    frames(4);
    EXPECT_EQ(events.list.size(), 4u);
}

TEST_F(TweenTest, KillWithCompleteFinishesFirst) {
    auto t = tweenValue(4, 1).onComplete(events.add("complete")).setAutoKill(false);
    // Kill ends the tween even though auto-kill is off. Its argument makes the tween jump to its
    // end and run the completion callback first.
    t.kill(true);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(events.str(), "complete@0");
    EXPECT_FALSE(t.isActive());
}

// A killed tween's slot is reused by the next one, with or without recycling. Both handles then
// hold the same index but compare unequal, so calls through the old one must be ignored and not
// pause, complete or loop the new tween.
TEST_F(TweenTest, StaleHandlesNeverReachANewTweenInTheirSlot) {
    for (bool recycle : {false, true}) {
        SCOPED_TRACE(recycle);
        Tweens::settings().recycleTweens = recycle;
        auto old = tweenValue(1, 1);
        old.kill();
        auto fresh = tweenValue(2, 1);
        EXPECT_EQ(old.ref().index, fresh.ref().index);
        old.pause();
        old.complete();
        old.setLoops(3);
        EXPECT_FALSE(old.isActive());
        EXPECT_TRUE(fresh.isPlaying());
        EXPECT_EQ(fresh.loops(), 1);
        EXPECT_NE(old, fresh);
        fresh.kill();
    }
}

TEST_F(TweenTest, CallbacksRunOnceWhereTheyApply) {
    tweenValue(1, 1)
        .setLoops(2)
        .setDelay(0.25f)
        .onStart(events.add("start"))
        .onStepComplete(events.add("step"))
        .onComplete(events.add("complete"));
    frames(12);
    // The delay ends on frame 1, and each loop then takes four frames, so the loops end on 5 and
    // 9. On the last frame the step is reported before the completion.
    EXPECT_EQ(events.str(), "start@1 step@5 step@9 complete@9");
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    tweenValue(1, 0.5f).onUpdate([] { throw std::runtime_error("bad update"); });
    frames(2);
    EXPECT_EQ(value, 1);
    // One line for each of the two updates: an exception neither ends the tween nor silences later
    // calls.
    EXPECT_EQ(log.count("bad update"), 2u);
}

// ---- Safe mode ----

TEST_F(TweenTest, DestroyedTargetEndsItsTweenQuietly) {
    // The last two fields give the safe mode logging to use and the number of log lines it must
    // produce. All four cases must end the tween without completing it.
    struct Case {
        const char* name;
        bool safeMode;
        bool targetSetLater;
        SafeModeLogBehaviour logging;
        size_t lines;
    } cases[] = {
        {"builder target, safe mode, silent", true, false, SafeModeLogBehaviour::None, 0},
        {"builder target, safe mode, warning", true, false, SafeModeLogBehaviour::Warning, 1},
        {"builder target without safe mode", false, false, SafeModeLogBehaviour::None, 0},
        {"target set later, safe mode", true, true, SafeModeLogBehaviour::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings, log and events are shared by all passes, so each one starts by setting or
        // clearing them.
        log.clear();
        events.list.clear();
        Tweens::settings().useSafeMode = c.safeMode;
        Tweens::settings().safeModeLogBehaviour = c.logging;
        auto* go = GameObject::create("gauge");
        auto* gauge = go->addComponent<Gauge>();
        // The first form animates the fixture's float and is only tied to the gauge. The second
        // reads and writes the gauge itself, so running it after the gauge is destroyed would
        // touch freed memory.
        TweenHandle t = c.targetSetLater ? tweenValue(1, 1).setTarget(gauge)
                                         : Tweens::to(
                                               gauge, [gauge] { return gauge->read(); },
                                               [gauge](float v) { gauge->write(v); }, 1.0f, 1.0f);
        t.onUpdate(events.add("update")).onComplete(events.add("complete"));
        frames(1);
        destroy(go);  // gone at the end of the next frame
        frames(1);
        frames(5);  // the gauge is freed memory now: the tween must not touch it
        // Destruction waits for the end of the frame, so the frame after the call still updates:
        // two updates in all, and none in the five frames that follow.
        EXPECT_EQ(events.count("update"), 2u);
        EXPECT_EQ(events.count("complete"), 0u);
        EXPECT_EQ(Tweens::activeCount(), 0);
        EXPECT_EQ(log.count("safe mode"), c.lines);
    }
}

TEST_F(TweenTest, SetterThatMeetsAMissingObjectEndsTheTweenInSafeMode) {
    Tweens::settings().safeModeLogBehaviour = SafeModeLogBehaviour::None;
    int writes = 0;
    auto t = Tweens::to([] { return 0.0f; },
                        [&](float) {
                            ++writes;
                            throw MissingReferenceError("gone");
                        },
                        1.0f, 1.0f);
    frames(3);
    // The first throw ends the tween, so the setter is not called again on the two remaining
    // frames.
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(log.contains("gone"));

    // Without safe mode the throw is logged every time and the tween goes on.
    Tweens::settings().useSafeMode = false;
    // The first tween is gone by now, so the count that follows belongs to the second one alone.
    writes = 0;
    Tweens::to([] { return 0.0f; },
               [&](float) {
                   ++writes;
                   throw std::runtime_error("setter failed");
               },
               1.0f, 1.0f);
    frames(4);
    EXPECT_EQ(writes, 4);
    EXPECT_EQ(log.count("setter failed"), 4u);
}

// ---- Global settings ----

TEST_F(TweenTest, StartUpSettingsAndLogBehaviour) {
    Tweens::init(
        {.recycleTweens = false, .useSafeMode = true, .logBehaviour = TweenLogBehaviour::ErrorsOnly});
    // Debug lines for the tweens made below would break the check that the log is empty.
    Tweens::settings().debugMode = false;
    Tweens::settings().safeModeLogBehaviour = SafeModeLogBehaviour::None;
    EXPECT_FALSE(Tweens::settings().recycleTweens);
    EXPECT_TRUE(Tweens::settings().useSafeMode);

    auto gone = tweenValue(1, 1);
    gone.kill();
    Tweens::sequence().append(gone);  // a warning, which errors-only logging drops
    EXPECT_TRUE(log.lines().empty());
    // Returns false as well as logging, and errors pass the filter that just dropped the warning.
    EXPECT_FALSE(Tweens::missingTarget("fade"));  // errors still show
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: fade has no target"));

    log.clear();
    Tweens::settings().logBehaviour = TweenLogBehaviour::Default;
    Tweens::sequence().append(gone);
    EXPECT_TRUE(log.containsLevel(LogLevel::Warning, "gone"));

    log.clear();
    Tweens::settings().debugMode = true;
    // Created after debug mode is turned on, since creation itself is logged. With a duration of
    // 0, a single frame takes it through completion and the automatic kill.
    tweenValue(1, 0).onComplete([] {});
    frames(1);
    EXPECT_TRUE(log.contains("created a tween"));
    EXPECT_TRUE(log.contains("completed a tween"));
    EXPECT_TRUE(log.contains("killed a tween"));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Uses no fixture, because the fixture keeps one engine for the whole test and this one has to end
// an engine and start another.
TEST(TweenLifetime, TweensEndWithTheEngineTheyRanIn) {
    Tweens::reset();
    {
        Engine engine;
        // Declared after the engine and so gone before it. As the engine ends, it must drop the
        // ten-second tween without calling its getter or setter.
        float f = 0;
        Tweens::to([&f] { return f; }, [&f](float v) { f = v; }, 1.0f, 10.0f);
        engine.runFrames(1);
        EXPECT_GT(f, 0);
        EXPECT_EQ(Tweens::activeCount(), 1);
    }
    EXPECT_EQ(Tweens::activeCount(), 0);
    // The next engine drives the tweens made while it runs.
    Engine next;
    float g = 0;
    Tweens::to([&g] { return g; }, [&g](float v) { g = v; }, 1.0f, 0.5f);
    next.runFrames(30);
    EXPECT_EQ(g, 1);
    Tweens::reset();
}

// Each row names a piece of state, an action that changes it and a check that holds only while the
// state is at its default.
TEST(TweenLifetime, TweensAndSettingsBelongToTheEngine) {
    float f = 0;
    testsupport::expectStatePerEngine({
        {"tweens", [&f] { Tweens::to([&f] { return f; }, [&f](float v) { f = v; }, 1.0f, 10.0f); },
         [] { return Tweens::activeCount() == 0; }},
        {"settings", [] { Tweens::settings().defaultAutoKill = false; },
         [] { return Tweens::settings().defaultAutoKill; }},
    });
}

TEST(TweenLifetime, AHandleFromAnEngineThatEndedNamesNoTweenOfTheNext) {
    // Declared before both engines, so the floats outlive the tweens that refer to them.
    float f = 0, g = 0;
    TweenHandle old;
    {
        Engine first;
        old = Tweens::to([&f] { return f; }, [&f](float v) { f = v; }, 1.0f, 10.0f);
        // Stops the test if the tween never ran, since an inactive handle later on would then
        // prove nothing.
        ASSERT_TRUE(old.isActive());
    }
    Engine next;
    TweenHandle fresh = Tweens::to([&g] { return g; }, [&g](float v) { g = v; }, 1.0f, 10.0f);
    EXPECT_FALSE(old.isActive());
    // The new tween is the first of its engine, as the old one was of its own, so a handle
    // compared by position alone could hit it.
    old.kill();
    EXPECT_TRUE(fresh.isActive());
}

}  // namespace
}  // namespace engine::testing
