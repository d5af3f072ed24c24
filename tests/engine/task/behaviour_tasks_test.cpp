// Delayed invokes of a behaviour: by operation name or callable, repeating, cancelled, owned like tasks.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/engine/task/task_fixture.h"

namespace engine::testing {
namespace {

// Turns due times into frame numbers that can be compared exactly: at dt 0.1, a delay of 0.5 is
// expected as frame 5.
class Invokes : public TaskFixture {
  protected:
    // Frames (of dt 0.1, counted from now) in which the runner's tick count rose.
    std::vector<int64_t> tickFrames(int count, float dt = 0.1f) {
        std::vector<int64_t> out;
        // The engine's frame count keeps growing between calls, so subtracting the start makes the
        // first frame stepped here number 1 each time.
        const int64_t start = Time::frameCount();
        for (int i = 0; i < count; ++i) {
            const int before = runner->ticks;
            engine.step(dt);
            // One entry is added per tick, not per frame, so a frame that ticked twice shows up as
            // a repeated number and fails the comparison.
            for (int t = before; t < runner->ticks; ++t)
                out.push_back(Time::frameCount() - start);
        }
        return out;
    }
    using Frames = std::vector<int64_t>;
};

TEST_F(Invokes, ByNameAfterScaledSeconds) {
    runner->invoke("tick", 0.5f);
    EXPECT_TRUE(runner->isInvoking());
    EXPECT_TRUE(runner->isInvoking("tick"));
    EXPECT_FALSE(runner->isInvoking("boom"));
    // Stepping past frame 5 also shows that a plain invoke fires once; its entry is gone
    // afterwards, as the zero count below confirms.
    EXPECT_EQ(tickFrames(8), Frames{5});
    EXPECT_FALSE(runner->isInvoking());
    EXPECT_EQ(tasks().invokeCount(), 0u);
}

TEST_F(Invokes, ZeroDelayRunsInTheNextFrameNotInsideTheCall) {
    runner->invoke("tick", 0.f);
    EXPECT_EQ(runner->ticks, 0);
    EXPECT_EQ(tickFrames(3), Frames{1});
}

// The trace is taken by value so that the coroutine's own copy keeps it alive while suspended. The
// mark comes after the wait, so it lands in the next frame.
Task markNextFrame(std::shared_ptr<Trace> trace) {
    co_await nextFrame();
    trace->mark("task");
}

TEST_F(Invokes, RunInTheTasksPhaseAfterTheTasks) {
    runner->invoke([this] { trace->mark("invoke"); }, 0.f);
    // The task is started after the invoke yet marks first, so the order comes from tasks running
    // before invokes, not from the order of the requests.
    runner->startTask(markNextFrame(trace));
    frames(1);
    ASSERT_EQ(trace->labels(), (std::vector<std::string>{"task", "invoke"}));
    EXPECT_EQ(trace->marks[1].phase, FramePhase::Tasks);
}

TEST_F(Invokes, UnknownNameIsALoggedErrorAndSchedulesNothing) {
    runner->invoke("nope", 0.1f);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Runner.nope"));
    EXPECT_FALSE(runner->isInvoking());
    runner->invokeRepeating("nope", 0.1f, 0.1f);
    // One error comes from each of the two calls, so the repeating form checks the name as well.
    EXPECT_EQ(log.count("Runner.nope"), 2u);
    EXPECT_EQ(tasks().invokeCount(), 0u);
}

TEST_F(Invokes, CallableAfterScaledSecondsAndNotAtTimeScaleZero) {
    int calls = 0;
    runner->invoke([&] { ++calls; }, 0.2f);
    frames(1, 0.1f);
    EXPECT_EQ(calls, 0);
    frames(1, 0.1f);
    EXPECT_EQ(calls, 1);
    // With scaled time standing still, ten frames use up none of the 0.1 delay: the invoke stays
    // pending instead of being dropped, and calls keeps the 1 from the first half.
    Time::setTimeScale(0);
    runner->invoke([&] { ++calls; }, 0.1f);
    frames(10, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(runner->isInvoking());
}

TEST_F(Invokes, RepeatingRunsAfterTheDelayThenEveryInterval) {
    struct Case {
        float delay, interval;
        Frames frames;
    };
    // Calls fall on the grid start + delay + k * interval, the first no sooner than the next frame.
    for (const Case& c : {Case{0.2f, 0.3f, {2, 5, 8}}, Case{0.f, 0.2f, {1, 2, 4, 6, 8}},
                          // A zero interval runs once a frame, never twice.
                          Case{0.3f, 0.f, {3, 4, 5, 6, 7, 8, 9}}}) {
        runner->ticks = 0;
        runner->invokeRepeating("tick", c.delay, c.interval);
        // For delay 0 and interval 0.2, calls are due at 0, 0.2, 0.4, 0.6 and 0.8. The one due at
        // 0 waits for frame 1, but the next still falls in frame 2 because the late start does not
        // shift the grid.
        EXPECT_EQ(tickFrames(9), c.frames) << c.delay << " " << c.interval;
        EXPECT_TRUE(runner->isInvoking("tick"));
        // Without this the repetition would go on ticking into the next case's frames.
        runner->cancelInvoke();
    }
}

TEST_F(Invokes, CancelByNameOrAll) {
    int calls = 0;
    runner->invokeRepeating("tick", 0.1f, 0.1f);
    runner->invoke([&] { ++calls; }, 0.3f);
    runner->cancelInvoke("boom");
    EXPECT_TRUE(runner->isInvoking("tick"));
    frames(1, 0.1f);
    EXPECT_EQ(runner->ticks, 1);
    // Only the named invoke goes; the callable stays pending and fires in frame 3, which is why
    // calls reaches 1 below.
    runner->cancelInvoke("tick");
    EXPECT_FALSE(runner->isInvoking("tick"));
    EXPECT_TRUE(runner->isInvoking());
    frames(5, 0.1f);
    EXPECT_EQ(runner->ticks, 1);
    EXPECT_EQ(calls, 1);

    runner->invokeRepeating("tick", 0.1f, 0.1f);
    runner->invoke([&] { ++calls; }, 0.1f);
    // Without a name, callables are cancelled too, so both counters keep their values from the
    // first half.
    runner->cancelInvoke();
    EXPECT_FALSE(runner->isInvoking());
    frames(3, 0.1f);
    EXPECT_EQ(runner->ticks, 1);
    EXPECT_EQ(calls, 1);
}

// An invoked call may change the list of invokes that is being run. The tick due at 0.3 runs
// before the canceller due at 0.25, both in frame 3, giving 3 ticks; the new invoke then adds 100.
TEST_F(Invokes, CancelFromInsideTheInvokedCall) {
    runner->invokeRepeating("tick", 0.1f, 0.1f);
    runner->invoke(
        [this] {
            runner->cancelInvoke("tick");
            runner->invoke([this] { runner->ticks += 100; }, 0.f);
        },
        0.25f);
    frames(6, 0.1f);
    // Ticks in frames 1 and 2; frame 3 runs the tick, then the canceller; the new invoke waits a frame.
    EXPECT_EQ(runner->ticks, 103);
    EXPECT_FALSE(runner->isInvoking());
}

TEST_F(Invokes, AThrowingOperationIsLoggedAndARepeatingInvokeGoesOn) {
    runner->invokeRepeating("boom", 0.1f, 0.1f);
    runner->invokeRepeating("tick", 0.1f, 0.1f);
    frames(3, 0.1f);
    EXPECT_EQ(log.count("invoked boom"), 3u);
    // The tick was scheduled after the throwing operation and still ran in all three frames, so an
    // exception does not stop the invokes behind it.
    EXPECT_EQ(runner->ticks, 3);
    for (auto& l : log.lines()) {
        if (l.text.find("invoked boom") != std::string::npos) {
            EXPECT_EQ(l.contextName, "Runner");
        }
    }
}

TEST_F(Invokes, OwnedByTheBehaviourLikeTasks) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, Runner&)> act;
        bool cancelled;
    };
    // Disabling the component leaves its invokes running, while deactivating the object, or
    // destroying the object or the component, drops them.
    const Case cases[] = {
        {"disable", [](GameObject&, Runner& r) { r.setEnabled(false); }, false},
        {"deactivate", [](GameObject& o, Runner&) { o.setActive(false); }, true},
        {"destroy object", [](GameObject& o, Runner&) { destroy(&o); }, true},
        {"destroy component", [](GameObject&, Runner& r) { destroy(&r); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = GameObject::create("Holder");
        auto* owner = holder->addComponent<Runner>();
        int calls = 0;
        owner->invoke([&] { ++calls; }, 0.3f);
        owner->invokeRepeating("tick", 0.3f, 0.1f);
        c.act(*holder, *owner);
        frames(5, 0.1f);
        EXPECT_EQ(calls, c.cancelled ? 0 : 1);
        // The owner is read only here, since two of the other cases destroy it. Its ticks fall in
        // frames 3, 4 and 5; the repetition would never end by itself, so the holder is destroyed
        // before the count is checked.
        if (!c.cancelled) {
            EXPECT_EQ(owner->ticks, 3);
            destroy(holder);
            frames(1);
        }
        EXPECT_EQ(tasks().invokeCount(), 0u);
    }
}

// The error names the object, and even a zero delay leaves nothing pending.
TEST_F(Invokes, SchedulingOnAnInactiveObjectIsRefused) {
    auto* sleeper = GameObject::createInactive("Sleeper")->addComponent<Runner>();
    sleeper->invoke("tick", 0.f);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "'Sleeper' is inactive"));
    EXPECT_FALSE(sleeper->isInvoking());
}

}  // namespace
}  // namespace engine::testing
