/*
 * Runs coroutine tasks on a real engine and checks in which frame and phase they resume, what ends
 * them, and that their coroutine frames are destroyed exactly once. A test starts a task through a
 * component's startTask, steps the engine by whole frames, then reads two shared records: the
 * trace, where tasks mark each resumption, and a counter that FrameGuard raises when a coroutine
 * frame goes. Both are held by shared_ptr, so they stay readable after the task, its owner or the
 * engine is gone. Frames count from 0 before the first step, so a mark made inside startTask at
 * the beginning of a test carries frame 0.
 */
#include "engine/task/task.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/task/task_fixture.h"

namespace engine::testing {
namespace {

// Selects the wait a test coroutine performs. The coroutines read it differently: script sends
// values it has no case for to nextFrame, countedWait treats anything but Until and While as
// Object, and holdsEverything uses While to build a chain of a parent and a child.
enum class W { NextFrame, Seconds, Realtime, EndOfFrame, FixedStep, Until, While, Object };

// Wait object driven by a flag the test holds too, so the test ends the wait from outside by
// setting the flag. It shares ownership of the flag because the task may keep the object for many
// frames.
class FlagWait : public WaitObject {
  public:
    explicit FlagWait(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}
    bool keepWaiting() override { return !*flag_; }

  private:
    std::shared_ptr<bool> flag_;
};

// Performs exactly one wait and then marks, so the single mark gives the frame and phase of
// resumption. Parameters are taken by value: a coroutine copies them into its frame, where they
// survive suspension, while a reference could dangle once the caller's statement has ended.
Task waitOnce(W w, float seconds, std::shared_ptr<bool> flag, std::shared_ptr<Trace> trace) {
    switch (w) {
        case W::NextFrame:
            co_await nextFrame();
            break;
        case W::Seconds:
            co_await waitSeconds(seconds);
            break;
        case W::Realtime:
            co_await waitSecondsRealtime(seconds);
            break;
        case W::EndOfFrame:
            co_await endOfFrame();
            break;
        case W::FixedStep:
            co_await nextFixedStep();
            break;
        case W::Until: {
            // The lambda is a named local for the reason given in countedWait: its captured
            // shared_ptr must not be created inside the co_await.
            auto set = [flag] { return *flag; };
            co_await waitUntil(set);
            break;
        }
        case W::While: {
            auto unset = [flag] { return !*flag; };
            co_await waitWhile(unset);
            break;
        }
        case W::Object:
            co_await waitFor(std::make_shared<FlagWait>(flag));
            break;
    }
    trace->mark("resumed");
}

// Marks before it waits, so the first mark falls inside startTask and there is one more in each
// later frame. guardedLoop waits first and so leaves no mark at the start.
Task loop(std::string label, std::shared_ptr<Trace> trace) {
    for (;;) {
        trace->mark(label);
        co_await nextFrame();
    }
}

// The guard is a local of the body, so it exists from the first step on and raises the counter
// when the coroutine frame is destroyed. The loop has no exit, so a raised counter means the task
// was ended from outside.
Task guardedLoop(std::string label, std::shared_ptr<int> destroyed, std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    for (;;) {
        co_await nextFrame();
        trace->mark(label);
    }
}

constexpr float k60 = 1.f / 60.f;
// Negative so that it cannot equal a frame number, since those count up from 0.
constexpr int kNever = -1;

// ---------------------------------------------------------------------------------------------------
// When each wait resumes.

struct WaitCase {
    const char* name;
    W wait;
    float seconds;
    float dt;
    float timeScale;
    bool startInUpdate;  // started in the Update phase of frame 1 instead of before frame 1
    int flagFrame;       // for conditions: the flag turns true before this frame
    int frame;           // frame of resumption, kNever when it does not resume within 40 frames
    FramePhase phase;
};

// Adds only WithParamInterface because TaskFixture already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class WaitTiming : public TaskFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTiming, ResumesInTheExpectedFrameAndPhase) {
    const WaitCase& c = GetParam();
    Time::setTimeScale(c.timeScale);
    auto flag = std::make_shared<bool>(false);
    // Captures by reference, which holds even when UpdateHook stores a copy: the hook runs inside
    // engine.step below, while these locals are still alive.
    auto begin = [&] { runner->startTask(waitOnce(c.wait, c.seconds, flag, trace)); };
    if (c.startInUpdate)
        object->addComponent<UpdateHook>()->once = begin;
    else
        begin();
    for (int f = 1; f <= 40; ++f) {
        // Set before the step, so the condition check made in frame f already sees it. A flagFrame
        // of 0 matches no iteration, because f starts at 1, and leaves the flag false throughout.
        if (f == c.flagFrame) *flag = true;
        engine.step(c.dt);
    }
    if (c.frame == kNever) {
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty vector.
        EXPECT_TRUE(trace->marks.empty()) << trace->marks.front();
        // The absence of a mark is not enough: the task must still be counted as running, which
        // tells a pending wait from a task that was dropped.
        EXPECT_EQ(tasks().runningCount(), 1u);
    } else {
        // ASSERT rather than EXPECT, because the next checks index marks[0] and must not run on an
        // empty vector.
        ASSERT_EQ(trace->marks.size(), 1u);
        EXPECT_EQ(trace->marks[0].frame, c.frame);
        EXPECT_EQ(trace->marks[0].phase, c.phase);
        EXPECT_EQ(tasks().runningCount(), 0u);
    }
}

constexpr auto kTasks = FramePhase::Tasks;
constexpr auto kEnd = FramePhase::EndOfFrame;
constexpr auto kFixed = FramePhase::FixedTasks;

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTiming,
    ::testing::Values(WaitCase{"NextFrame", W::NextFrame, 0, k60, 1, false, 0, 1, kTasks},
                      WaitCase{"NextFrameFromUpdate", W::NextFrame, 0, k60, 1, true, 0, 2, kTasks},
                      WaitCase{"NextFrameAtScale0", W::NextFrame, 0, k60, 0, false, 0, 1, kTasks},
                      WaitCase{"ZeroSeconds", W::Seconds, 0, k60, 1, false, 0, 1, kTasks},
                      WaitCase{"ZeroSecondsFromUpdate", W::Seconds, 0, k60, 1, true, 0, 2, kTasks},
                      WaitCase{"ZeroSecondsAtScale0", W::Seconds, 0, k60, 0, false, 0, 1, kTasks},
                      WaitCase{"NegativeSeconds", W::Seconds, -1, k60, 1, false, 0, 1, kTasks},
                      WaitCase{"HalfSecond60", W::Seconds, 0.5f, k60, 1, false, 0, 30, kTasks},
                      WaitCase{"HalfSecond60Scale2", W::Seconds, 0.5f, k60, 2, false, 0, 15, kTasks},
                      WaitCase{"HalfSecond60Scale0", W::Seconds, 0.5f, k60, 0, false, 0, kNever, kTasks},
                      WaitCase{"ThreeTenths", W::Seconds, 0.3f, 0.1f, 1, false, 0, 3, kTasks},
                      WaitCase{"ThreeTenthsScale2", W::Seconds, 0.3f, 0.1f, 2, false, 0, 2, kTasks},
                      WaitCase{"ThreeTenthsScale0", W::Seconds, 0.3f, 0.1f, 0, false, 0, kNever, kTasks},
                      // Begun in frame 1 at time 0.1: the deadline is 0.35.
                      WaitCase{"QuarterFromUpdate", W::Seconds, 0.25f, 0.1f, 1, true, 0, 4, kTasks},
                      WaitCase{"RealtimeHalfSecond60", W::Realtime, 0.5f, k60, 1, false, 0, 30, kTasks},
                      WaitCase{"RealtimeHalfSecond60Scale2", W::Realtime, 0.5f, k60, 2, false, 0, 30, kTasks},
                      WaitCase{"RealtimeThreeTenthsScale0", W::Realtime, 0.3f, 0.1f, 0, false, 0, 3, kTasks},
                      WaitCase{"RealtimeThreeTenthsScale2", W::Realtime, 0.3f, 0.1f, 2, false, 0, 3, kTasks},
                      WaitCase{"RealtimeZeroScale0", W::Realtime, 0, 0.1f, 0, false, 0, 1, kTasks},
                      WaitCase{"EndOfFrame", W::EndOfFrame, 0, k60, 1, false, 0, 1, kEnd},
                      WaitCase{"EndOfFrameFromUpdate", W::EndOfFrame, 0, k60, 1, true, 0, 1, kEnd},
                      WaitCase{"EndOfFrameScale0", W::EndOfFrame, 0, 0.1f, 0, false, 0, 1, kEnd},
                      // 1/60 s frames reach the first whole 0.02 s fixed step in frame 2.
                      WaitCase{"FixedStep60", W::FixedStep, 0, k60, 1, false, 0, 2, kFixed},
                      WaitCase{"FixedStep60Scale2", W::FixedStep, 0, k60, 2, false, 0, 1, kFixed},
                      WaitCase{"FixedStepTenth", W::FixedStep, 0, 0.1f, 1, false, 0, 1, kFixed},
                      WaitCase{"FixedStepTenthFromUpdate", W::FixedStep, 0, 0.1f, 1, true, 0, 2, kFixed},
                      WaitCase{"FixedStepScale0", W::FixedStep, 0, 0.1f, 0, false, 0, kNever, kFixed},
                      WaitCase{"Until", W::Until, 0, k60, 1, false, 3, 3, kTasks},
                      WaitCase{"UntilScale0", W::Until, 0, 0.1f, 0, false, 5, 5, kTasks},
                      WaitCase{"While", W::While, 0, k60, 1, false, 3, 3, kTasks},
                      WaitCase{"WaitObject", W::Object, 0, 0.1f, 1, false, 4, 4, kTasks},
                      WaitCase{"UntilNeverTrue", W::Until, 0, k60, 1, false, 0, kNever, kTasks}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// Starting.

class TaskStart : public TaskFixture {};

// Marks on both sides of one wait, which separates what runs inside startTask from what runs in
// the next pass.
Task firstStepThenWait(std::shared_ptr<Trace> trace) {
    trace->mark("first");
    co_await nextFrame();
    trace->mark("second");
}

Task noWait(std::shared_ptr<Trace> trace) {
    trace->mark("only");
    co_return;
}

TEST_F(TaskStart, FirstStepRunsInsideStartTaskUpToTheFirstWait) {
    TaskHandle h = runner->startTask(firstStepThenWait(trace));
    EXPECT_EQ(trace->labels(), std::vector<std::string>{"first"});
    EXPECT_TRUE(h.isRunning());
    EXPECT_EQ(tasks().runningCount(), 1u);
    frames(1);
    // The extra parentheses stop the preprocessor from splitting the braced list at its comma into
    // separate macro arguments. One-element lists do without them.
    EXPECT_EQ(trace->labels(), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(tasks().runningCount(), 0u);
}

TEST_F(TaskStart, TaskWithoutWaitEndsInsideStartTask) {
    TaskHandle h = runner->startTask(noWait(trace));
    EXPECT_EQ(trace->labels(), std::vector<std::string>{"only"});
    // Tests the handle itself rather than isRunning(): for a task that ended before startTask
    // returned, the handle converts to false.
    EXPECT_FALSE(h);
    EXPECT_EQ(tasks().runningCount(), 0u);
}

Task secondsFromFixedStep(float seconds, std::shared_ptr<Trace> trace) {
    co_await nextFixedStep();
    co_await waitSeconds(seconds);
    trace->mark("resumed");
}

TEST_F(TaskStart, SecondsBegunInAFixedStepCountFromTheFixedStepsTime) {
    // dt 0.1 runs five 0.02 s steps in frame 1: the wait begins at time 0.02, so 0.15 s ends at 0.17,
    // reached in frame 2 (time 0.2), not at 0.25 (frame 1's time 0.1 plus 0.15).
    runner->startTask(secondsFromFixedStep(0.15f, trace));
    // Three frames, not two, so that a wait counted from 0.1 would still resume within the run and
    // show up as frame 3 instead of as a missing mark.
    frames(3, 0.1f);
    ASSERT_EQ(trace->marks.size(), 1u);
    EXPECT_EQ(trace->marks[0].frame, 2);
}

TEST_F(TaskStart, ConditionAlreadyTrueDoesNotWait) {
    // One flag satisfies all three kinds: Until sees true, While sees its negation false, and
    // FlagWait stops asking to wait. The mark must then appear with no frame run.
    auto flag = std::make_shared<bool>(true);
    for (W w : {W::Until, W::While, W::Object}) {
        trace->marks.clear();
        TaskHandle h = runner->startTask(waitOnce(w, 0, flag, trace));
        EXPECT_EQ(trace->labels(), std::vector<std::string>{"resumed"}) << int(w);
        EXPECT_FALSE(h.isRunning());
    }
}

// Ownership is observed through a parameter rather than a FrameGuard. Parameters are copied into
// the coroutine frame when the task is created, while a local guard would not exist in a task
// whose body has not begun. The test can therefore see the frame of a refused task go away.
Task holdsParameter(std::shared_ptr<int> kept, std::shared_ptr<Trace> trace) {
    trace->mark("ran");
    co_await nextFrame();
    (void)kept;
}

TEST_F(TaskStart, StartOnInactiveObjectIsRefusedWithAnError) {
    struct Case {
        const char* name;
        bool underInactiveParent;
    };
    // The second case is active in itself but has an inactive parent, so the refusal must follow
    // the state of the whole hierarchy. The error still has to name the child, not the parent.
    for (Case c : {Case{"Sleeper", false}, Case{"SleeperChild", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* sleeper = nullptr;
        if (c.underInactiveParent) {
            GameObject* parent = GameObject::createInactive("Parent");
            sleeper = GameObject::create(c.name, &parent->transform());
        } else {
            sleeper = GameObject::createInactive(c.name);
        }
        auto* owner = sleeper->addComponent<Runner>();
        auto kept = std::make_shared<int>(0);
        // Cleared in each round so that the error found below comes from this start and not from
        // the previous case.
        log.clear();
        TaskHandle h = owner->startTask(holdsParameter(kept, trace));
        EXPECT_FALSE(h.isRunning());
        EXPECT_TRUE(trace->marks.empty());
        // A count of 1 means only the test's own pointer is left, so the copy in the coroutine
        // frame has been released.
        EXPECT_EQ(kept.use_count(), 1) << "the refused task's frame was not destroyed";
        EXPECT_TRUE(log.containsLevel(LogLevel::Error, std::string("'") + c.name + "' is inactive"));
        EXPECT_EQ(tasks().runningCount(), 0u);
    }
}

Task spawner(Runner* owner, std::shared_ptr<Trace> trace) {
    co_await nextFrame();
    trace->mark("spawner");
    // Starts a task from within a running pass. The new task's first step runs inside this call,
    // hence its mark in frame 1, but its nextFrame must not be satisfied by the pass still in
    // progress.
    owner->startTask(loop("spawned", trace));
    co_await nextFrame();
    trace->mark("spawner");
}

TEST_F(TaskStart, TaskStartedDuringAPassWaitsForTheNextFramesPass) {
    runner->startTask(spawner(runner, trace));
    frames(1);
    // One "spawned" only: a second one in frame 1 would mean that the pass had picked up the task
    // added while it was running.
    EXPECT_EQ(trace->labelsInFrame(1), (std::vector<std::string>{"spawner", "spawned"}));
    frames(1);
    EXPECT_EQ(trace->labelsInFrame(2), (std::vector<std::string>{"spawner", "spawned"}));
    frames(1);
    EXPECT_EQ(trace->labelsInFrame(3), std::vector<std::string>{"spawned"});
}

// Each task runs a script of waits and marks after each; in one pass tasks resume in start order, also
// after they have moved between the phases' lists in different orders.
Task script(std::string label, std::vector<W> waits, std::shared_ptr<Trace> trace) {
    // The loop iterates over a vector across suspensions, which works because the by-value
    // parameter lives in the coroutine frame. The caller's braced list is gone after the start
    // statement.
    for (W w : waits) {
        switch (w) {
            case W::EndOfFrame:
                co_await endOfFrame();
                break;
            case W::FixedStep:
                co_await nextFixedStep();
                break;
            case W::Seconds:
                co_await waitSeconds(0);
                break;
            case W::Until:
                // Depends on the frame number, so it holds from frame 2 on. C begins this wait in
                // frame 1's fixed step and resumes in frame 2; begun later, it would not wait at
                // all.
                co_await waitUntil([] { return Time::frameCount() >= 2; });
                break;
            default:
                co_await nextFrame();
                break;
        }
        trace->mark(label);
    }
}

TEST_F(TaskStart, TasksResumeInStartOrderInEachPass) {
    // Each script is a path through the phases. A, for example, marks at the end of frame 1 and
    // then in the Tasks phase of frames 2, 3 and 4. B and D switch phases at other points, so the
    // tasks enter each list in an order unlike their start order.
    runner->startTask(script("A", {W::EndOfFrame, W::NextFrame, W::NextFrame, W::Seconds}, trace));
    runner->startTask(
        script("B", {W::NextFrame, W::Seconds, W::NextFrame, W::EndOfFrame, W::NextFrame}, trace));
    runner->startTask(script("C", {W::FixedStep, W::Until, W::Seconds, W::NextFrame}, trace));
    runner->startTask(
        script("D", {W::Seconds, W::EndOfFrame, W::NextFrame, W::FixedStep, W::NextFrame}, trace));
    // At 0.1 s each frame contains fixed steps, so C and D do not have to wait an extra frame for
    // one.
    frames(4, 0.1f);
    auto inPhase = [&](int64_t frame, FramePhase phase) {
        std::vector<std::string> out;
        for (auto& m : trace->marks)
            if (m.frame == frame && m.phase == phase) out.push_back(m.label);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(inPhase(1, kFixed), V{"C"});
    EXPECT_EQ(inPhase(1, kTasks), (V{"B", "D"}));
    EXPECT_EQ(inPhase(1, kEnd), (V{"A", "D"}));
    EXPECT_EQ(inPhase(2, kTasks), (V{"A", "B", "C", "D"}));
    EXPECT_EQ(inPhase(3, kFixed), V{"D"});
    // D is missing here although it resumed in this frame's fixed step: a nextFrame begun there
    // lasts until the Tasks phase of frame 4, not the one later in frame 3.
    EXPECT_EQ(inPhase(3, kTasks), (V{"A", "B", "C"}));
    EXPECT_EQ(inPhase(3, kEnd), V{"B"});
    EXPECT_EQ(inPhase(4, kTasks), (V{"A", "B", "C", "D"}));
}

// Counts how often the scheduler asks whether to go on waiting. The counter is shared with the
// test, which reads it between frames while the task holds this object.
struct CountingWait : WaitObject {
    std::shared_ptr<int> calls;
    int64_t until;
    CountingWait(std::shared_ptr<int> c, int64_t u) : calls(std::move(c)), until(u) {}
    bool keepWaiting() override {
        ++*calls;
        return Time::frameCount() < until;
    }
};

// Waits until frame `until`, counting each check of its condition.
Task countedWait(W w, int64_t until, std::shared_ptr<int> calls, std::shared_ptr<Trace> trace) {
    // Named first: the captured shared_ptr must not be created inside the co_await (see task.h).
    auto reached = [calls, until] {
        ++*calls;
        return Time::frameCount() >= until;
    };
    auto before = [calls, until] {
        ++*calls;
        return Time::frameCount() < until;
    };
    if (w == W::Until) {
        co_await waitUntil(reached);
    } else if (w == W::While) {
        co_await waitWhile(before);
    } else {
        co_await waitFor(std::make_shared<CountingWait>(calls, until));
    }
    trace->mark("done");
}

class ConditionChecks : public TaskFixture, public ::testing::WithParamInterface<W> {};

TEST_P(ConditionChecks, AreMadeAtOnceAndThenOncePerFrame) {
    auto calls = std::make_shared<int>(0);
    runner->startTask(countedWait(GetParam(), 4, calls, trace));
    // The check made inside startTask, before any frame has run.
    EXPECT_EQ(*calls, 1);
    for (int f = 1; f <= 4; ++f) {
        frames(1);
        // With the condition holding from frame 4, the count goes 1 at the start, then 2, 3, 4 and
        // 5. The last of these is the check that resumes the task.
        EXPECT_EQ(*calls, 1 + f);
    }
    frames(3);
    EXPECT_EQ(*calls, 5) << "no check after the condition held";
    ASSERT_EQ(trace->marks.size(), 1u);
    EXPECT_EQ(trace->marks[0].frame, 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConditionChecks, ::testing::Values(W::Until, W::While, W::Object),
                         [](const ::testing::TestParamInfo<W>& info) {
                             return info.param == W::Until   ? "Until"
                                    : info.param == W::While ? "While"
                                                             : "Object";
                         });

// ---------------------------------------------------------------------------------------------------
// What ends a task.

enum class Act {
    Disable,
    DeactivateOwner,
    DeactivateParent,
    DeactivateStarter,
    Destroy,
    DestroyImmediate,
    DestroyComponent,
    DestroyStarter
};

struct EndCase {
    const char* name;
    Act act;
    int lastFrame;  // last frame in which the task resumed; the act is done between frames 2 and 3
};

class TaskOwnership : public TaskFixture, public ::testing::WithParamInterface<EndCase> {};

// The task loops in a component two levels down, so acts on the owner, its object and its parent
// can be compared with acts on the fixture's unrelated object. Two frames run before the act and
// three after it, which makes frame 5 the last mark of a task that survives.
TEST_P(TaskOwnership, TaskBelongsToTheComponentThatStartedIt) {
    const EndCase& c = GetParam();
    GameObject* parent = GameObject::create("Parent");
    GameObject* holder = GameObject::create("Holder", &parent->transform());
    auto* owner = holder->addComponent<Runner>();
    // The fixture's runner starts the task on another component, which then owns it.
    TaskHandle h = owner->startTask(guardedLoop("tick", destroyed, trace));
    frames(2);
    switch (c.act) {
        case Act::Disable:
            owner->setEnabled(false);
            break;
        case Act::DeactivateOwner:
            holder->setActive(false);
            break;
        case Act::DeactivateParent:
            parent->setActive(false);
            break;
        case Act::DeactivateStarter:
            // The fixture's object does not own the task, so neither deactivating nor destroying
            // it may affect the loop.
            object->setActive(false);
            break;
        case Act::Destroy:
            destroy(holder);
            break;
        case Act::DestroyImmediate:
            // Takes effect before the call returns, so the last mark stays in frame 2. With
            // destroy the task still resumes once more, in frame 3.
            destroyImmediate(holder);
            break;
        case Act::DestroyComponent:
            destroy(owner);
            break;
        case Act::DestroyStarter:
            destroy(object);
            break;
    }
    frames(3);
    // ASSERT, because back() below needs at least one mark.
    ASSERT_FALSE(trace->marks.empty());
    EXPECT_EQ(trace->marks.back().frame, c.lastFrame);
    const bool ended = c.lastFrame < 5;
    EXPECT_EQ(h.isRunning(), !ended);
    EXPECT_EQ(*destroyed, ended ? 1 : 0);
    if (c.act == Act::DeactivateOwner || c.act == Act::DeactivateParent) {
        // Activates both objects so that either act is undone without asking which was
        // deactivated; for the other object the call changes nothing.
        holder->setActive(true);
        parent->setActive(true);
        frames(2);
        EXPECT_EQ(trace->marks.back().frame, c.lastFrame) << "reactivation does not revive the task";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TaskOwnership,
    ::testing::Values(EndCase{"DisablingDoesNotEnd", Act::Disable, 5},
                      EndCase{"DeactivatingTheOwnerObjectEnds", Act::DeactivateOwner, 2},
                      EndCase{"DeactivatingAParentEnds", Act::DeactivateParent, 2},
                      EndCase{"DeactivatingTheStarterDoesNotEnd", Act::DeactivateStarter, 5},
                      // Destruction takes effect at the end of frame 3.
                      EndCase{"DestroyingTheObjectEnds", Act::Destroy, 3},
                      EndCase{"DestroyImmediateEnds", Act::DestroyImmediate, 2},
                      EndCase{"DestroyingTheComponentEnds", Act::DestroyComponent, 3},
                      EndCase{"DestroyingTheStarterDoesNotEnd", Act::DestroyStarter, 5}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// Stopping.

class TaskStop : public TaskFixture {};

// Stops itself through a handle that the test fills in after startTask returns. The wait before
// stop() is therefore required: in the first step the handle is still empty.
Task stopsItself(std::shared_ptr<TaskHandle> self, std::shared_ptr<int> destroyed,
                 std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    co_await nextFrame();
    self->stop();
    trace->mark(self->isRunning() ? "running" : "stopped");
    // Reads the counter from within the stopped step. The guard must still be alive here, since
    // destroying the frame now would free the locals this code is using.
    trace->mark(*destroyed == 0 ? "frame kept until the step returns" : "frame destroyed under the step");
    co_await nextFrame();
    trace->mark("after stop");
}

TEST_F(TaskStop, StopFromInsideEndsAtTheNextWait) {
    auto self = std::make_shared<TaskHandle>();
    *self = runner->startTask(stopsItself(self, destroyed, trace));
    frames(3);
    EXPECT_EQ(trace->labels(), (std::vector<std::string>{"stopped", "frame kept until the step returns"}));
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(tasks().runningCount(), 0u);
}

Task stopsAllOfItsOwner(Runner* owner, std::shared_ptr<int> destroyed, std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    co_await nextFrame();
    // This stops the calling task as well. Its current step still runs on to the next co_await, so
    // "stopped all" is marked and "after stop" is not.
    owner->stopAllTasks();
    trace->mark("stopped all");
    co_await nextFrame();
    trace->mark("after stop");
}

TEST_F(TaskStop, StopAllTasksFromInsideEndsEveryTaskOfTheOwner) {
    runner->startTask(guardedLoop("sibling", destroyed, trace));
    runner->startTask(stopsAllOfItsOwner(runner, destroyed, trace));
    auto* other = GameObject::create("Other")->addComponent<Runner>();
    other->startTask(loop("other", trace));
    frames(3);
    EXPECT_EQ(trace->labelsInFrame(1), (std::vector<std::string>{"sibling", "stopped all", "other"}));
    EXPECT_EQ(trace->labelsInFrame(3), std::vector<std::string>{"other"});
    // The sibling and the stopping task share one counter, so 2 means each of their frames went
    // once.
    EXPECT_EQ(*destroyed, 2);
    EXPECT_EQ(tasks().runningCount(), 1u);
}

Task stopsOthers(std::vector<std::shared_ptr<TaskHandle>> victims, std::shared_ptr<Trace> trace) {
    // Lets the test fill in the handles first. The late victim starts after this task, so its
    // handle is still empty during the first step.
    co_await nextFrame();
    trace->mark("stopper");
    for (auto& v : victims)
        v->stop();
    for (;;) {
        co_await nextFrame();
        trace->mark("stopper");
    }
}

TEST_F(TaskStop, StopFromAnotherTasksStepDuringThePass) {
    auto early = std::make_shared<TaskHandle>();
    auto late = std::make_shared<TaskHandle>();
    auto lateDestroyed = std::make_shared<int>(0);
    *early = runner->startTask(guardedLoop("early", destroyed, trace));
    runner->startTask(stopsOthers({early, late}, trace));
    *late = runner->startTask(guardedLoop("late", lateDestroyed, trace));
    frames(1);
    // The early one had already resumed in this pass; the late one no longer does.
    EXPECT_EQ(trace->labelsInFrame(1), (std::vector<std::string>{"early", "stopper"}));
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(*lateDestroyed, 1);
    frames(2);
    EXPECT_EQ(trace->labelsInFrame(3), std::vector<std::string>{"stopper"});
    EXPECT_EQ(tasks().runningCount(), 1u);
}

// Runs its first step inside the starter's step, so the task it stops is further up the call stack
// at that moment.
Task stopsItsStarter(std::shared_ptr<TaskHandle> starter, std::shared_ptr<Trace> trace) {
    starter->stop();
    trace->mark(starter->isRunning() ? "starter running" : "starter stopped");
    co_await nextFrame();
    trace->mark("nested goes on");
}

Task startsAStopper(Runner* other, std::shared_ptr<TaskHandle> self, std::shared_ptr<int> destroyed,
                    std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    co_await nextFrame();
    other->startTask(stopsItsStarter(self, trace));
    // Reached after the nested start returns. The starter already reads as stopped, but its
    // coroutine frame must last until this step reaches its next wait.
    trace->mark(*destroyed == 0 ? "starter's step goes on" : "starter destroyed under its step");
    co_await nextFrame();
    trace->mark("starter after stop");
}

// The nested task belongs to another component and was not awaited, so it is no child of the
// starter and goes on to mark in frame 2 after the starter has ended.
TEST_F(TaskStop, StopByATaskStartedInsideTheStoppedTasksStep) {
    auto* other = GameObject::create("Other")->addComponent<Runner>();
    auto self = std::make_shared<TaskHandle>();
    *self = runner->startTask(startsAStopper(other, self, destroyed, trace));
    frames(3);
    EXPECT_EQ(trace->labels(),
              (std::vector<std::string>{"starter stopped", "starter's step goes on", "nested goes on"}));
    EXPECT_EQ(*destroyed, 1);
}

// Bottom of a chain of three, each level with its own guard. Only this level waits on the engine;
// middle and outer are suspended on their child, so one stop has to unwind all three.
Task innermost(std::shared_ptr<int> destroyed, std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    for (;;) {
        co_await nextFrame();
        trace->mark("innermost");
    }
}

Task middle(std::shared_ptr<int> destroyed, std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    co_await innermost(destroyed, trace);
    trace->mark("middle after child");
}

Task outer(std::shared_ptr<int> destroyed, std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    co_await middle(destroyed, trace);
    trace->mark("outer after child");
}

// Stops the root while running as its child and then ends normally. The end of a child would
// usually resume the parent, which must not happen here because the whole chain is stopped.
Task stopsRootThenEnds(std::shared_ptr<TaskHandle> root, std::shared_ptr<int> destroyed,
                       std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    co_await nextFrame();
    root->stop();
    trace->mark("child stopped the root");
}

Task childThatMarks(std::shared_ptr<Trace> trace) {
    trace->mark("second child ran");
    co_return;
}

Task parentOfStopper(std::shared_ptr<TaskHandle> root, bool awaitAfterStop, std::shared_ptr<int> destroyed,
                     std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    if (awaitAfterStop) {
        co_await nextFrame();
        // The stop comes from the parent's own step. The co_await that follows must end the task
        // without running the child's first step, so "second child ran" must not appear.
        root->stop();
        co_await childThatMarks(trace);
    } else {
        co_await stopsRootThenEnds(root, destroyed, trace);
    }
    trace->mark("parent went on");
}

TEST_F(TaskStop, AStoppedTaskRunsNoFurtherFrame) {
    for (bool awaitAfterStop : {false, true}) {
        SCOPED_TRACE(awaitAfterStop ? "awaits a child after stopping" : "its child stops it, then ends");
        trace->marks.clear();
        *destroyed = 0;
        auto root = std::make_shared<TaskHandle>();
        *root = runner->startTask(parentOfStopper(root, awaitAfterStop, destroyed, trace));
        frames(2);
        if (awaitAfterStop) {
            EXPECT_TRUE(trace->marks.empty()) << trace->marks.front();
            // Only the parent carries a guard on this path, since childThatMarks has none. On the
            // other path the stopping child has one too, which gives 2.
            EXPECT_EQ(*destroyed, 1);
        } else {
            EXPECT_EQ(trace->labels(), std::vector<std::string>{"child stopped the root"});
            EXPECT_EQ(*destroyed, 2);
        }
        EXPECT_EQ(tasks().runningCount(), 0u);
    }
}

TEST_F(TaskStop, StoppingAParentDestroysItsChildren) {
    for (bool fromHandle : {true, false}) {
        SCOPED_TRACE(fromHandle ? "handle" : "stopAllTasks");
        *destroyed = 0;
        trace->marks.clear();
        TaskHandle h = runner->startTask(outer(destroyed, trace));
        frames(2);
        EXPECT_EQ(trace->labels(), (std::vector<std::string>{"innermost", "innermost"}));
        if (fromHandle)
            runner->stopTask(h);
        else
            runner->stopAllTasks();
        // Checked with no frame in between: a stop made outside a step destroys the parent and
        // both descendants before it returns.
        EXPECT_EQ(*destroyed, 3);
        EXPECT_FALSE(h.isRunning());
        frames(2);
        EXPECT_EQ(trace->marks.size(), 2u);
    }
}

// ---------------------------------------------------------------------------------------------------
// Exceptions.

class TaskExceptions : public TaskFixture {};

// Throws after the wait and before the mark, so with frame 2 the last "thrower" mark is in frame
// 1.
Task throwsInFrame(int64_t frame, std::shared_ptr<Trace> trace) {
    for (;;) {
        co_await nextFrame();
        if (Time::frameCount() == frame) throw std::runtime_error("step failed");
        trace->mark("thrower");
    }
}

TEST_F(TaskExceptions, AnExceptionIsLoggedWithTheOwnerAndEndsThatTaskOnly) {
    TaskHandle thrower = runner->startTask(throwsInFrame(2, trace));
    runner->startTask(loop("sibling", trace));
    frames(4);
    EXPECT_EQ(trace->labelsInFrame(1), (std::vector<std::string>{"thrower", "sibling"}));
    EXPECT_EQ(trace->labelsInFrame(2), std::vector<std::string>{"sibling"});
    EXPECT_EQ(trace->labelsInFrame(4), std::vector<std::string>{"sibling"});
    EXPECT_FALSE(thrower.isRunning());
    auto lines = log.lines();
    // Exactly one entry: the exception must be reported once, not again on the way out of the
    // scheduler.
    ASSERT_EQ(log.count("step failed"), 1u);
    for (auto& l : lines)
        if (l.text.find("step failed") != std::string::npos) {
            EXPECT_EQ(l.level, LogLevel::Exception);
            // The name of the fixture's object, which shows that the entry is tied to the owner of
            // the task.
            EXPECT_EQ(l.contextName, "Runner");
        }
}

Task throwsAtOnce() {
    throw std::runtime_error("first step failed");
    // Not reached, but its presence makes the function a coroutine. Without it the exception would
    // be thrown while the argument is evaluated, before startTask is entered.
    co_return;
}

TEST_F(TaskExceptions, AnExceptionInTheFirstStepIsLoggedInsideStartTask) {
    TaskHandle h = runner->startTask(throwsAtOnce());
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(log.containsLevel(LogLevel::Exception, "first step failed"));
    EXPECT_EQ(tasks().runningCount(), 0u);
}

Task throwingCondition(std::shared_ptr<int> destroyed, std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    // The condition is false at the start and in frame 1 and throws in frame 2, so the exception
    // comes from a check made by the scheduler's pass while the coroutine itself is suspended.
    co_await waitUntil([] {
        if (Time::frameCount() == 2) throw std::runtime_error("condition failed");
        return false;
    });
    trace->mark("never");
}

TEST_F(TaskExceptions, AThrowingConditionIsLoggedAndEndsTheTask) {
    TaskHandle h = runner->startTask(throwingCondition(destroyed, trace));
    runner->startTask(loop("sibling", trace));
    frames(3);
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(*destroyed, 1);
    EXPECT_TRUE(log.containsLevel(LogLevel::Exception, "condition failed"));
    EXPECT_EQ(trace->labelsInFrame(3), std::vector<std::string>{"sibling"});
}

// ---------------------------------------------------------------------------------------------------
// Awaiting child tasks.

class ChildTasks : public TaskFixture {};

// Two waits in a row put its end in frame 2, where the rest of the chain continues without losing
// a frame.
Task grandchild(std::shared_ptr<Trace> trace) {
    trace->mark("grandchild start");
    co_await nextFrame();
    co_await nextFrame();
    trace->mark("grandchild end");
}

Task child(std::shared_ptr<Trace> trace) {
    trace->mark("child start");
    co_await grandchild(trace);
    trace->mark("child after grandchild");
    co_await endOfFrame();
    trace->mark("child end");
}

Task parentTask(std::shared_ptr<Trace> trace) {
    trace->mark("parent start");
    co_await child(trace);
    trace->mark("parent after child");
    co_await nextFrame();
    trace->mark("parent end");
}

TEST_F(ChildTasks, NestedThreeDeepEachResumesInThePassItsChildEnds) {
    // Read before the start, because the first steps of all three levels run inside startTask and
    // must carry the phase the engine is in between frames.
    const FramePhase idle = engine.currentPhase();
    TaskHandle h = runner->startTask(parentTask(trace));
    frames(4);
    // The frame 2 entries show the hand-over: the child continues in the pass that ends the
    // grandchild, then moves to the end of the frame, and the parent continues in that same
    // EndOfFrame pass. The parent's nextFrame then ends in frame 3.
    std::vector<Mark> expected{{"parent start", 0, idle},
                               {"child start", 0, idle},
                               {"grandchild start", 0, idle},
                               {"grandchild end", 2, kTasks},
                               {"child after grandchild", 2, kTasks},
                               {"child end", 2, kEnd},
                               {"parent after child", 2, kEnd},
                               {"parent end", 3, kTasks}};
    EXPECT_EQ(trace->marks, expected);
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(tasks().runningCount(), 0u);
}

Task failingChild(bool atOnce, std::shared_ptr<Trace> trace) {
    trace->mark("child");
    if (!atOnce) co_await nextFrame();
    throw std::runtime_error("child failed");
}

Task parentOfFailing(bool atOnce, std::shared_ptr<Trace> trace) {
    // The child's exception is logged and not rethrown here, so the parent continues as after a
    // normal end and cannot tell from the co_await that the child failed.
    co_await failingChild(atOnce, trace);
    trace->mark("parent resumed");
    co_await nextFrame();
    trace->mark("parent end");
}

TEST_F(ChildTasks, AParentAwaitingAThrowingChildResumes) {
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "throws in its first step" : "throws in frame 1");
        trace->marks.clear();
        log.clear();
        // The engine is kept for both rounds and its frame count goes on, so expected frames are
        // relative to this start.
        const int64_t start = Time::frameCount();
        TaskHandle h = runner->startTask(parentOfFailing(atOnce, trace));
        frames(2);
        ASSERT_EQ(trace->labels(), (std::vector<std::string>{"child", "parent resumed", "parent end"}));
        EXPECT_EQ(trace->marks[1].frame, atOnce ? start : start + 1);
        EXPECT_EQ(trace->marks[2].frame, trace->marks[1].frame + 1);
        EXPECT_TRUE(log.containsLevel(LogLevel::Exception, "child failed"));
        EXPECT_FALSE(h.isRunning());
    }
}

Task immediateChild(std::shared_ptr<Trace> trace) {
    trace->mark("child");
    co_return;
}

Task awaitsImmediateChildren(std::shared_ptr<Trace> trace) {
    co_await immediateChild(trace);
    co_await immediateChild(trace);
    trace->mark("parent");
    co_await nextFrame();
    co_await immediateChild(trace);
    trace->mark("parent");
}

// Children that end without suspending are run through on the spot: two in a row and the parent's
// mark all fall in frame 0.
TEST_F(ChildTasks, AChildThatDoesNotWaitCostsNoFrame) {
    runner->startTask(awaitsImmediateChildren(trace));
    EXPECT_EQ(trace->labelsInFrame(0), (std::vector<std::string>{"child", "child", "parent"}));
    frames(1);
    EXPECT_EQ(trace->labelsInFrame(1), (std::vector<std::string>{"child", "parent"}));
}

// ---------------------------------------------------------------------------------------------------
// Destruction while suspended: run under AddressSanitizer this catches any touch of freed frames or
// of the destroyed owner.

struct OwnerWait : WaitObject {
    // A raw pointer on purpose in this scenario: a check made after the owner's destruction would
    // read freed memory, which AddressSanitizer reports.
    Runner* owner;
    explicit OwnerWait(Runner* o) : owner(o) {}
    bool keepWaiting() override { return owner->ticks < 1000; }
};

// Suspends in the chosen wait with heap data, a guard and a raw owner pointer in its frame, so
// destruction has much to release. The cases that loop forever need no break. The other waits
// cannot end in these tests: 100 s is far beyond the run, and ticks grows by 7 a frame, well short
// of 1000.
Task holdsEverything(Runner* owner, W w, std::shared_ptr<int> destroyed, std::shared_ptr<Trace> trace) {
    FrameGuard guard(destroyed);
    std::string text(200, 'x');  // a heap buffer in the frame
    std::vector<int> numbers(100, 7);
    Handle<Runner> self(owner);
    switch (w) {
        case W::NextFrame:
            for (;;) {
                co_await nextFrame();
                owner->ticks += numbers[0];
            }
        case W::Seconds:
            co_await waitSeconds(100);
            break;
        case W::Realtime:
            co_await waitSecondsRealtime(100);
            break;
        case W::EndOfFrame:
            for (;;)
                co_await endOfFrame();
        case W::FixedStep:
            for (;;)
                co_await nextFixedStep();
        case W::Until:
            co_await waitUntil([owner] { return owner->ticks > 1000; });
            break;
        case W::While:
            // Recursion gives the While case a suspended child, so this one task owns two guarded
            // frames.
            co_await holdsEverything(owner, W::Until, destroyed, trace);  // a chain of children
            break;
        case W::Object:
            co_await waitFor(std::make_shared<OwnerWait>(owner));
            break;
    }
    trace->mark("never " + text);
}

class DestroyedWhileSuspended : public TaskFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyedWhileSuspended, FramesAreDestroyedCleanly) {
    const bool immediate = GetParam();
    GameObject* doomed = GameObject::create("Doomed");
    auto* owner = doomed->addComponent<Runner>();
    const W all[] = {W::NextFrame, W::Seconds, W::Realtime, W::EndOfFrame,
                     W::FixedStep, W::Until,   W::While,    W::Object};
    for (W w : all)
        owner->startTask(holdsEverything(owner, w, destroyed, trace));
    // Both forms of invoke, by operation name and by callable, are due at 0.5 s. After three
    // frames of 0.05 s they are still pending when the owner is destroyed.
    owner->invoke("tick", 0.5f);
    owner->invoke([owner] { owner->ticks = -1; }, 0.5f);
    frames(3, 0.05f);
    EXPECT_EQ(tasks().runningCount(), 8u);
    EXPECT_EQ(*destroyed, 0);
    if (immediate) {
        destroyImmediate(doomed);
        EXPECT_EQ(*destroyed, 9) << "eight tasks, one of them with a child";
    } else {
        destroy(doomed);
    }
    // A further 1 s, well past the 0.5 s of the invokes, so one that outlived its owner would fire
    // within the run.
    frames(20, 0.05f);
    EXPECT_EQ(*destroyed, 9);
    EXPECT_EQ(tasks().runningCount(), 0u);
    EXPECT_EQ(tasks().invokeCount(), 0u);
    EXPECT_TRUE(trace->marks.empty());
}

INSTANTIATE_TEST_SUITE_P(Destroy, DestroyedWhileSuspended, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Immediate") : std::string("AtTheEndOfTheFrame");
                         });

// Ends the engine rather than the owner while tasks and an invoke are pending. Seven tasks are
// started and the While one has a child, which gives eight guarded frames.
TEST(TaskScheduler, EngineTeardownWithSuspendedTasksIsClean) {
    auto destroyed = std::make_shared<int>(0);
    auto trace = std::make_shared<Trace>();
    {
        // Declared before the engine and so destroyed after it, which keeps the capture in place
        // during the engine's teardown.
        LogCapture log;
        Engine engine;
        auto* owner = GameObject::create("Owner")->addComponent<Runner>();
        for (W w : {W::NextFrame, W::Seconds, W::EndOfFrame, W::FixedStep, W::Until, W::While, W::Object})
            owner->startTask(holdsEverything(owner, w, destroyed, trace));
        owner->invoke("tick", 1.f);
        engine.runFrames(2);
    }
    EXPECT_EQ(*destroyed, 8);
    EXPECT_TRUE(trace->marks.empty());
}

// Stops other tasks when its frame is destroyed, as a local's destructor in game code may.
struct StopsOnDestroy {
    std::vector<std::shared_ptr<TaskHandle>> victims;
    ~StopsOnDestroy() {
        for (auto& v : victims)
            v->stop();
    }
};

Task stopsOthersWhenDestroyed(std::vector<std::shared_ptr<TaskHandle>> victims, bool endsItself,
                              std::shared_ptr<Trace> trace) {
    StopsOnDestroy stopper{std::move(victims)};
    co_await nextFrame();
    trace->mark("stopper");
    // Destroys the local stopper during the Tasks pass, when "before" has already resumed and
    // "after" is still due. Otherwise the task stays suspended until stopAllTasks destroys it.
    if (endsItself) co_return;
    for (;;)
        co_await nextFrame();
}

// A task whose frame, destroyed, stops tasks before and after it in the same pass or in the same
// stopAllTasks: each stopped task's frames go exactly once and no stopped task resumes again.
TEST_F(TaskStop, AFrameThatStopsOtherTasksAsItIsDestroyed) {
    for (bool endsItself : {true, false}) {
        SCOPED_TRACE(endsItself ? "the stopper ends in a pass" : "the owner's tasks are all stopped");
        trace->marks.clear();
        *destroyed = 0;
        auto before = std::make_shared<TaskHandle>();
        auto after = std::make_shared<TaskHandle>();
        *before = runner->startTask(guardedLoop("before", destroyed, trace));
        TaskHandle stopper = runner->startTask(stopsOthersWhenDestroyed({before, after}, endsItself, trace));
        *after = runner->startTask(guardedLoop("after", destroyed, trace));
        frames(1);
        const int64_t frame = Time::frameCount();
        if (endsItself) {
            // "after" is missing because it was stopped before its turn in the pass. In the other
            // round it resumes normally, and the stops come later, from stopAllTasks.
            EXPECT_EQ(trace->labelsInFrame(frame), (std::vector<std::string>{"before", "stopper"}));
        } else {
            EXPECT_EQ(trace->labelsInFrame(frame), (std::vector<std::string>{"before", "stopper", "after"}));
            runner->stopAllTasks();
        }
        // The stopper has no guard, so 2 stands for "before" and "after". In the second round both
        // are reached twice, by stopAllTasks and by the stopper's destructor, and a count above 2
        // would mean a frame was destroyed twice.
        EXPECT_EQ(*destroyed, 2);
        EXPECT_FALSE(before->isRunning());
        EXPECT_FALSE(after->isRunning());
        EXPECT_FALSE(stopper.isRunning());
        frames(2);
        EXPECT_EQ(trace->marks.size(), endsItself ? 2u : 3u);
        EXPECT_EQ(tasks().runningCount(), 0u);
    }
}

// The handle is declared outside the engine's scope, so it outlives the scheduler that issued it.
// Both isRunning() and stop() must then work without reaching into the destroyed engine.
TEST(TaskScheduler, AHandleOutlivingItsEngineReadsAsNotRunning) {
    TaskHandle handle;
    auto trace = std::make_shared<Trace>();
    {
        LogCapture log;
        Engine engine;
        auto* owner = GameObject::create("Owner")->addComponent<Runner>();
        handle = owner->startTask(loop("loop", trace));
        EXPECT_TRUE(handle.isRunning());
    }
    EXPECT_FALSE(handle.isRunning());
    handle.stop();  // nothing left to stop
    EXPECT_FALSE(handle.isRunning());
}

}  // namespace
}  // namespace engine::testing
