// The frame loop: phase order, phase handlers, fixed steps, time scale and guarded calls.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// The table is indexed by the enum value, so its entries must keep the order of FramePhase.
// FramePhase::Count has no entry and must not be passed in.
const char* phaseName(FramePhase p) {
    static const char* names[] = {"Starts",     "FixedUpdate", "Physics",    "FixedTasks", "Input",
                                  "Update",     "Tasks",       "Tweens",     "Animation",  "LateUpdate",
                                  "LateTweens", "Render",      "EndOfFrame", "Destroy"};
    return names[int(p)];
}

// A handler is added to every phase with the default order, so each phase name appears after the
// component hooks of that phase. Moving a phase or a hook changes the trace string.
TEST_F(SceneTest, AFrameRunsEveryPhaseInTheDocumentedOrderAroundTheHooks) {
    for (int p = 0; p < int(FramePhase::Count); ++p) {
        const auto phase = FramePhase(p);
        engine.addPhaseHandler(phase, [phase] { trace().add(phaseName(phase)); });
    }
    Recorder* r = addRecorder(GameObject::create("A"), "A");
    r->recordLate = r->recordFixed = true;
    trace().clear();
    // A frame of exactly one fixed step makes the FixedUpdate, Physics and FixedTasks group appear
    // once.
    frame(0.02f);
    EXPECT_EQ(
        trace().str(),
        "| A.start Starts A.fixedUpdate FixedUpdate Physics FixedTasks Input A.update Update Tasks Tweens "
        "Animation A.lateUpdate LateUpdate LateTweens Render EndOfFrame Destroy");
}

TEST_F(SceneTest, PhaseHandlersRunByOrderThenByAdditionAroundTheEnginesOwnWork) {
    addRecorder(GameObject::create("A"), "A");
    // Runs the recorder's start hook now, so that it does not show up in the trace compared below.
    frame();
    trace().clear();
    // Handlers are added out of order on purpose. A negative order runs before the engine's own
    // update work; 0 and above run after it, and equal orders keep the order of addition, as
    // after-1 and after-1b show.
    engine.addPhaseHandler(
        FramePhase::Update, [] { trace().add("after-1"); }, 1);
    engine.addPhaseHandler(
        FramePhase::Update, [] { trace().add("before"); }, -1);
    const int removed = engine.addPhaseHandler(
        FramePhase::Update, [] { trace().add("removed"); }, 0);
    engine.addPhaseHandler(
        FramePhase::Update, [] { trace().add("after-0"); }, 0);
    engine.addPhaseHandler(
        FramePhase::Update, [] { trace().add("after-1b"); }, 1);
    engine.removePhaseHandler(removed);
    frame();
    EXPECT_EQ(trace().str(), "| before A.update after-0 after-1 after-1b");
}

TEST_F(SceneTest, AHandlerAddedDuringItsPhaseFirstRunsInTheNextFrame) {
    bool added = false;
    engine.addPhaseHandler(FramePhase::Update, [&] {
        trace().add("outer");
        // The flag limits this to one inner handler; without it every frame would add another.
        if (!added) {
            added = true;
            engine.addPhaseHandler(FramePhase::Update, [] { trace().add("inner"); });
        }
    });
    frames(2);
    EXPECT_EQ(trace().str(), "| outer | outer inner");
}

// A handler's exception is caught at the call, so the Update phase that follows still runs in both
// frames and the error is logged once per frame.
TEST_F(SceneTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    engine.addPhaseHandler(FramePhase::Input, [] { throw std::runtime_error("input broke"); });
    Recorder* r = addRecorder(GameObject::create("A"), "A");
    frames(2);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(log.count("Exception in engine: input broke"), 2u);
}

TEST_F(SceneTest, CurrentPhaseIsKnownInsideTheFrameOnly) {
    // Starts at Count, the value reported outside a frame, so a handler that never ran would fail
    // the first check.
    FramePhase seen = FramePhase::Count;
    engine.addPhaseHandler(FramePhase::Render, [&] { seen = engine.currentPhase(); });
    frame();
    EXPECT_EQ(seen, FramePhase::Render);
    EXPECT_EQ(engine.currentPhase(), FramePhase::Count);
}

// The nested call must return without running any phase. Otherwise this handler would call itself
// without end, and the frame count would go past 1.
TEST_F(SceneTest, StepInsideAFrameIsRefused) {
    int frameCount = 0;
    engine.addPhaseHandler(FramePhase::Update, [&] {
        ++frameCount;
        engine.step(0.02f);
    });
    frame();
    EXPECT_EQ(frameCount, 1);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Engine::step was called during a frame"));
}

// --- time ----------------------------------------------------------------------------------------

struct FixedCase {
    const char* rule;
    // dt is the unscaled time passed to step(), fixed is the length of a fixed step, and scale
    // multiplies dt before it is accumulated.
    float dt, fixed, scale;
    std::vector<int> steps;  // fixed steps in each frame
};

// Each frame adds dt * scale to an accumulator and takes out whole fixed steps. With 0.05 and
// 0.02, the first frame makes 2 steps and keeps 0.01; the second then has 0.06, makes 3 and keeps
// nothing. With 1/60, the first frame has only 0.0167 and makes none, the next has 0.0333 and
// makes one, and the remainder shrinks until frame 7 starts from empty again.
TEST_F(SceneTest, FixedStepsComeFromAccumulatedScaledTime) {
    const std::vector<FixedCase> cases = {
        {"dt 0.05 with fixed 0.02 alternates two and three steps", 0.05f, 0.02f, 1, {2, 3, 2, 3, 2, 3}},
        {"dt equal to the fixed step makes exactly one step", 0.02f, 0.02f, 1, {1, 1, 1, 1}},
        {"dt 1/60 with fixed 0.02 skips every sixth frame", 1 / 60.f, 0.02f, 1, {0, 1, 1, 1, 1, 1, 0, 1}},
        {"time scale 2 doubles the steps", 0.02f, 0.02f, 2, {2, 2, 2}},
        {"time scale 0 makes no step", 0.05f, 0.02f, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The clock is shared static state, so it is reset to keep one case's leftover time out of
        // the next.
        Time::reset();
        Time::setFixedDeltaTime(c.fixed);
        Time::setTimeScale(c.scale);
        double expectedFixedTime = 0;
        for (size_t k = 0; k < c.steps.size(); ++k) {
            int seen = 0;
            // The handler captures a counter that lives for one pass of this loop, so it is added
            // and removed around each step.
            const int id = engine.addPhaseHandler(FramePhase::FixedUpdate, [&] {
                ++seen;
                EXPECT_TRUE(Time::inFixedTimeStep());
                // During a fixed step deltaTime() gives the fixed length and not the frame's dt.
                EXPECT_FLOAT_EQ(Time::deltaTime(), c.fixed);
            });
            engine.step(c.dt);
            engine.removePhaseHandler(id);
            EXPECT_EQ(seen, c.steps[k]) << "frame " << k + 1;
            EXPECT_EQ(engine.fixedStepsThisFrame(), c.steps[k]);
            expectedFixedTime += c.steps[k] * double(c.fixed);
            EXPECT_NEAR(Time::fixedTime(), expectedFixedTime, 1e-6);
            // What is left over is the scaled time not yet consumed, less than one step.
            EXPECT_NEAR(Time::state().fixedAccumulator, Time::state().time - expectedFixedTime, 1e-6);
            EXPECT_LT(Time::state().fixedAccumulator, c.fixed);
            EXPECT_FALSE(Time::inFixedTimeStep());
        }
    }
}

TEST_F(SceneTest, TimeAdvancesOncePerFrameScaledAndUnscaled) {
    float updateTime = -1, updateDelta = -1, fixedTime = -1;
    engine.addPhaseHandler(FramePhase::Update, [&] {
        updateTime = Time::time();
        updateDelta = Time::deltaTime();
    });
    engine.addPhaseHandler(FramePhase::FixedUpdate, [&] { fixedTime = Time::time(); });
    EXPECT_EQ(Time::frameCount(), 0);
    frame(0.05f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(updateTime, 0.05f);
    EXPECT_FLOAT_EQ(updateDelta, 0.05f);
    // A frame of 0.05 holds two steps of 0.02, so the last one sees 0.04.
    EXPECT_FLOAT_EQ(fixedTime, 0.04f) << "time() reads the fixed clock during fixed steps";

    // With a scale of 0 the scaled clock stands still at 0.05, while the unscaled and real-time
    // clocks go on to 0.1.
    Time::setTimeScale(0);
    frame(0.05f);
    EXPECT_FLOAT_EQ(updateDelta, 0);
    EXPECT_FLOAT_EQ(updateTime, 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.1f);

    // Negative scales become 0, and NaN must not get into the clock, where it would spoil every
    // later sum.
    Time::setTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
    Time::setTimeScale(NAN);
    EXPECT_EQ(Time::timeScale(), 0);
    frame(-1.f);  // a negative dt counts as none
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
}

// A step of zero would never use up the accumulator. The ten steps in a 0.001 frame put the
// minimum at 0.0001.
TEST_F(SceneTest, AFixedStepOfZeroIsRaisedSoTheLoopEnds) {
    Time::setFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::kMinimumFixedDeltaTime);
    Time::setFixedDeltaTime(-1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::kMinimumFixedDeltaTime);
    frame(0.001f);
    EXPECT_EQ(engine.fixedStepsThisFrame(), 10);
}

// The clock settings are static and would outlive an engine, so constructing one has to restore
// them: the scale of 3 and the three frames are gone.
TEST_F(SceneTest, ANewEngineStartsTheClockAgain) {
    Time::setTimeScale(3);
    frames(3);
    Engine second;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(&Engine::current(), &second);
}

// Uses a plain TEST, because the SceneTest fixture owns an engine and tryCurrent() would then not
// be null at the start. Destroying the inner engine has to hand the role back to the outer one.
TEST(EngineCurrent, FollowsTheNewestLiveEngine) {
    EXPECT_EQ(Engine::tryCurrent(), nullptr);
    EXPECT_THROW(Engine::current(), std::logic_error);
    {
        Engine a;
        EXPECT_EQ(&Engine::current(), &a);
        {
            Engine b;
            EXPECT_EQ(&Engine::current(), &b);
        }
        EXPECT_EQ(&Engine::current(), &a);
    }
    EXPECT_EQ(Engine::tryCurrent(), nullptr);
}

TEST_F(SceneTest, RunHelpersStepTheRequestedAmount) {
    engine.runFrames(5, 0.1f);
    EXPECT_EQ(Time::frameCount(), 5);
    // 1 s in frames of 0.25 s is 4 frames, which takes the count from 5 to 9.
    engine.runSeconds(1.f, 0.25f);
    EXPECT_EQ(Time::frameCount(), 9);
    // runUntil() stops at the frame that makes the condition true, well before its limit of 100.
    // When the condition stays false it uses up the limit and returns false.
    EXPECT_TRUE(engine.runUntil([] { return Time::frameCount() >= 12; }, 100));
    EXPECT_EQ(Time::frameCount(), 12);
    EXPECT_FALSE(engine.runUntil([] { return false; }, 3));
    EXPECT_EQ(Time::frameCount(), 15);
    engine.requestQuit();
    engine.runFrames(5);
    EXPECT_EQ(Time::frameCount(), 15) << "the run helpers stop once quit is requested";
}

// --- guarded calls -------------------------------------------------------------------------------

TEST_F(SceneTest, GuardedCallLogsWithTheContextAndSwallows) {
    // Covers what a guarded call can catch: a standard exception, a missing reference with its
    // type name put in front, and a thrown value that is no exception and so has no message.
    GameObject* go = GameObject::create("Ctx");
    guardedCall(go, [] { throw std::runtime_error("plain"); });
    guardedCall(go, [] { throw MissingReferenceError("gone"); });
    guardedCall(go, [] { throw 42; });
    guardedCall(go, [go] {
        // The context object is gone by the time the guard writes its message, so the guard must
        // detect that and use a placeholder for the name.
        destroyImmediate(go);
        throw std::runtime_error("after destroying itself");
    });
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Exception in Ctx: plain");
    EXPECT_EQ(lines[0].contextName, "Ctx");
    EXPECT_EQ(lines[0].level, LogLevel::Exception);
    EXPECT_EQ(lines[1].text, "Exception in Ctx: MissingReferenceError: gone");
    EXPECT_EQ(lines[2].text, "Exception in Ctx: unknown exception");
    EXPECT_EQ(lines[3].text, "Exception in (destroyed object): after destroying itself");
}

}  // namespace
}  // namespace engine::testing
