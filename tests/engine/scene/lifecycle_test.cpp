// Hook order and timing, per-frame dispatch, destruction and failure isolation at the hook boundary.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/scene_internal.h"
#include "engine/task/task.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

// Steps frames for a table case and runs work inside a frame's Update phase (after the update hooks).
struct Script {
    Engine& engine;
    // The bar goes in before the step, so in a trace whatever follows a bar happened in or after
    // that frame and before the next one.
    void frame(float dt = 0.02f) {
        trace().add("|");
        engine.step(dt);
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k)
            frame();
    }
    // The handler captures this Script, so the Script must live until the next Update phase has
    // run.
    void duringNextUpdate(std::function<void()> fn) {
        // The handler needs its own id to remove itself, but the id exists only once it has been
        // registered. The shared int is filled in afterwards; capturing a plain int by value would
        // keep the 0.
        auto id = std::make_shared<int>(0);
        *id = engine.addPhaseHandler(
            FramePhase::Update,
            [this, fn, id] {
                fn();
                // Removing itself after the work makes the handler run once, however many frames
                // follow.
                engine.removePhaseHandler(*id);
            },
            1);
    }
};

// One row of the table: the rule labels a failure, run drives the engine, and expected is the
// complete trace, so an extra hook fails the case just as a missing one does.
struct HookCase {
    const char* rule;
    std::function<void(Script&)> run;
    const char* expected;
};

// Without a parent the object is created at the top level of the scene; either way its own active
// flag is on.
GameObject* make(const char* name, GameObject* parent = nullptr) {
    return GameObject::create(name, parent ? &parent->transform() : nullptr);
}

TEST(Hooks, RunInTheDocumentedOrderAndFrame) {
    const std::vector<HookCase> cases = {
        {"an active object's component wakes inside addComponent and starts in the next frame",
         [](Script& s) {
             addRecorder(make("A"), "A");
             s.frames(2);
         },
         "A.awake A.onEnable | A.start A.update | A.update"},
        {"a component of an object created inactive waits for the first activation",
         [](Script& s) {
             GameObject* go = GameObject::createInactive("A");
             addRecorder(go, "A");
             s.frame();
             // Activation happens between two frames, so awake and onEnable stand before the
             // second bar and start after it.
             go->setActive(true);
             s.frame();
         },
         "| A.awake A.onEnable | A.start A.update"},
        {"a component under an inactive parent wakes when the parent is activated",
         [](Script& s) {
             GameObject* parent = GameObject::createInactive("P");
             // C's own flag is on, so the inactive parent alone holds its hooks back.
             addRecorder(make("C", parent), "C");
             s.frame();
             parent->setActive(true);
             s.frame();
         },
         "| C.awake C.onEnable | C.start C.update"},
        {"deactivation runs onDisable; reactivation runs onEnable without a second awake or start",
         [](Script& s) {
             GameObject* go = make("A");
             addRecorder(go, "A");
             s.frame();
             // onDisable runs inside this call, which is why it appears before the next bar.
             go->setActive(false);
             s.frame();
             // The component was started in the first frame, so coming back costs one onEnable and
             // then plain updates.
             go->setActive(true);
             s.frame();
         },
         "A.awake A.onEnable | A.start A.update A.onDisable | A.onEnable | A.update"},
        {"disabling the behaviour stops its updates; enabling resumes them without a second start",
         [](Script& s) {
             Recorder* r = addRecorder(make("A"), "A");
             s.frame();
             r->setEnabled(false);
             s.frame();
             r->setEnabled(true);
             s.frame();
         },
         "A.awake A.onEnable | A.start A.update A.onDisable | A.onEnable | A.update"},
        {"a disabled component wakes on activation but enables and starts only once enabled",
         [](Script& s) {
             GameObject* go = GameObject::createInactive("A");
             Recorder* r = addRecorder(go, "A");
             // awake depends on the object being active, onEnable on the component being enabled
             // as well. Disabled before the activation, it gets the first without the second.
             r->setEnabled(false);
             go->setActive(true);
             s.frame();
             r->setEnabled(true);
             s.frames(2);
         },
         "A.awake | A.onEnable | A.start A.update | A.update"},
        {"a component disabled before its first frame starts in the frame after it is enabled again",
         [](Script& s) {
             Recorder* r = addRecorder(make("A"), "A");
             // It has woken and been enabled but hasn't reached a frame. The pending start isn't
             // lost: it runs once the component is enabled again.
             r->setEnabled(false);
             s.frame();
             r->setEnabled(true);
             s.frame();
         },
         "A.awake A.onEnable A.onDisable | A.onEnable | A.start A.update"},
        {"destroy takes effect at the end of the frame, after that frame's update",
         [](Script& s) {
             GameObject* go = make("A");
             addRecorder(go, "A");
             s.frame();
             // The object still gets a full update in the next frame, and its last two hooks
             // follow at that frame's end.
             destroy(go);
             s.frames(2);
         },
         "A.awake A.onEnable | A.start A.update | A.update A.onDisable A.onDestroy |"},
        {"destroy with a delay waits that many scaled seconds (0.05 s after t = 0.02: end of the frame at "
         "0.08)",
         [](Script& s) {
             GameObject* go = make("A");
             addRecorder(go, "A");
             s.frame();
             // The object is due at 0.02 + 0.05 = 0.07. The following frames end at 0.04, 0.06 and
             // 0.08, so it gets three more updates and goes in the third.
             destroy(go, 0.05f);
             s.frames(4);
         },
         "A.awake A.onEnable | A.start A.update | A.update | A.update | A.update A.onDisable A.onDestroy |"},
        {"destroy with a delay stretches with the time scale",
         [](Script& s) {
             // At half speed each 0.02 step adds 0.01 of scaled time. Requested at 0.01, the
             // destruction is due at 0.04, which is the end of the third further frame; at full
             // speed it would come in the second.
             Time::setTimeScale(0.5f);
             GameObject* go = make("A");
             addRecorder(go, "A");
             s.frame();
             destroy(go, 0.03f);
             s.frames(4);
         },
         "A.awake A.onEnable | A.start A.update | A.update | A.update | A.update A.onDisable A.onDestroy |"},
        {"destroyImmediate runs the destroy hooks inside the call",
         [](Script& s) {
             GameObject* go = make("A");
             addRecorder(go, "A");
             s.frame();
             // Both hooks stand before the next bar, unlike with destroy, which waits for the end
             // of a frame.
             destroyImmediate(go);
             s.frame();
         },
         "A.awake A.onEnable | A.start A.update A.onDisable A.onDestroy |"},
        {"destroying twice is harmless",
         [](Script& s) {
             GameObject* go = make("A");
             addRecorder(go, "A");
             s.frame();
             destroy(go);
             // Three requests name the same object, yet the trace holds one onDisable and one
             // onDestroy.
             destroy(go);
             destroy(go, 0.01f);
             s.frames(2);
         },
         "A.awake A.onEnable | A.start A.update | A.update A.onDisable A.onDestroy |"},
        {"an object's children go with it: onDisable for the tree, then onDestroy for the tree, parent first",
         [](Script& s) {
             GameObject* p = make("P");
             addRecorder(p, "P");
             GameObject* c = make("C", p);
             addRecorder(c, "C");
             // Three levels show that the passes don't interleave: the deepest onDisable has run
             // before the first onDestroy, so an onDestroy hook finds the whole tree disabled.
             addRecorder(make("G", c), "G");
             s.frame();
             destroy(p);
             s.frame();
         },
         "P.awake P.onEnable C.awake C.onEnable G.awake G.onEnable | P.start C.start G.start P.update "
         "C.update "
         "G.update | P.update C.update G.update P.onDisable C.onDisable G.onDisable P.onDestroy C.onDestroy "
         "G.onDestroy"},
        {"a component that never woke gets no hooks when destroyed; an inactive one no onDisable",
         [](Script& s) {
             // This object is never activated, so its recorder gets no awake and therefore no
             // onDestroy either.
             GameObject* never = GameObject::createInactive("A");
             addRecorder(never, "A");
             GameObject* was = make("B");
             addRecorder(was, "B");
             // onDisable runs here, so the later destruction has only onDestroy left to run.
             was->setActive(false);
             destroy(never);
             destroy(was);
             s.frame();
         },
         "B.awake B.onEnable B.onDisable | B.onDestroy"},
        {"destroying a component alone leaves its object and the other components",
         [](Script& s) {
             GameObject* go = make("A");
             Recorder* a = addRecorder(go, "A");
             addRecorder(go, "B");
             s.frame();
             // Given the component instead of its object, destroy removes only A; B sits on the
             // same object and goes on updating.
             destroy(a);
             s.frames(2);
         },
         "A.awake A.onEnable B.awake B.onEnable | A.start B.start A.update B.update | A.update B.update "
         "A.onDisable A.onDestroy | B.update"},
        {"a component created during the update of frame N starts at the beginning of frame N+1",
         [](Script& s) {
             // The work runs after the update hooks of the first frame, so B wakes in that frame
             // and gets its start and first update in the second.
             s.duringNextUpdate([] { addRecorder(make("B"), "B"); });
             s.frames(2);
         },
         "| B.awake B.onEnable | B.start B.update"},
        {"a component created by another's start starts in the next frame, not in the same start pass",
         [](Script& s) {
             Recorder* a = addRecorder(make("A"), "A");
             // The callback runs inside the hook, which is why B's awake and onEnable stand
             // between A's start and A's update. B gets no update in that frame either, since it
             // hasn't started.
             a->then = [](Recorder&, const std::string& hook) {
                 if (hook == "start") addRecorder(make("B"), "B");
             };
             s.frames(2);
         },
         "A.awake A.onEnable | A.start B.awake B.onEnable A.update | B.start A.update B.update"},
        {"a component that disables itself in awake gets no onEnable and no start",
         [](Script& s) {
             GameObject* go = GameObject::createInactive("A");
             Recorder* a = addRecorder(go, "A");
             a->then = [](Recorder& r, const std::string& hook) {
                 // onDisable is missing from the trace as well, since the component was not yet
                 // enabled when it was switched off.
                 if (hook == "awake") r.setEnabled(false);
             };
             go->setActive(true);
             s.frame();
         },
         "A.awake |"},
        {"deactivating a parent disables its children's components, parent first",
         [](Script& s) {
             GameObject* p = make("P");
             addRecorder(p, "P");
             addRecorder(make("C", p), "C");
             s.frame();
             p->setActive(false);
             s.frame();
         },
         "P.awake P.onEnable C.awake C.onEnable | P.start C.start P.update C.update P.onDisable C.onDisable "
         "|"},
        {"activating a child of an inactive parent runs nothing",
         [](Script& s) {
             GameObject* p = GameObject::createInactive("P");
             GameObject* c = GameObject::createInactive("C", &p->transform());
             addRecorder(c, "C");
             // This sets C's own flag only; with P still off, C remains inactive in the hierarchy
             // and not even awake runs.
             c->setActive(true);
             s.frame();
         },
         "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The trace is shared by all tests, and the previous case's engine added its teardown
        // hooks to it.
        trace().clear();
        // Declared outside the inner block so that it also catches what the engine logs while it
        // is being torn down.
        LogCapture log;
        {
            // Each case gets an engine of its own, so objects left behind by one case can't add
            // hooks to the next.
            Engine engine;
            Script script{engine};
            c.run(script);
            // Compared while the engine is still alive; at the end of the block the remaining
            // objects get onDisable and onDestroy, which the table doesn't list.
            EXPECT_EQ(trace().str(), c.expected);
        }
        // A hook that threw fails the case even when the trace matches.
        EXPECT_FALSE(log.containsLevel(LogLevel::Exception, "")) << c.rule;
    }
    // Drops the teardown hooks of the last case's engine, so later tests don't find them.
    trace().clear();
}

TEST(Hooks, PerFrameHooksRunInPhaseOrderWithOneFixedStepPerFixedDelta) {
    trace().clear();
    LogCapture log;
    Engine engine;
    Recorder* r = addRecorder(GameObject::create("A"), "A");
    // The recorder leaves lateUpdate and fixedUpdate out of the trace unless asked, which keeps
    // the table above short.
    r->recordLate = r->recordFixed = true;
    // The engine is stepped directly here, without Script, so the bars are added by hand.
    trace().add("|");
    engine.step(0.02f);
    trace().add("|");
    // Twice the first step's length gives two fixed steps, but still one update and one
    // lateUpdate.
    engine.step(0.04f);
    EXPECT_EQ(
        trace().str(),
        "A.awake A.onEnable | A.start A.fixedUpdate A.update A.lateUpdate | A.fixedUpdate A.fixedUpdate "
        "A.update A.lateUpdate");
}

TEST(Hooks, EngineTeardownRunsDisableAndDestroyHooks) {
    trace().clear();
    LogCapture log;
    // Objects outside any engine (the renderers' shared default materials, made by earlier tests of the
    // process) stay; every object of the engine goes with it.
    const size_t before = Object::liveCount();
    {
        Engine engine;
        addRecorder(GameObject::create("A"), "A");
        engine.step(0.02f);
        // Only the hooks of the teardown itself are left for the check after the block.
        trace().clear();
    }
    EXPECT_EQ(trace().str(), "A.onDisable A.onDestroy");
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(SceneTest, DestroyHooksThatDestroyOrAddMoreAreCarriedOutSafely) {
    // The child's onDestroy destroys its grandparent at once, and the parent's onDisable adds a component.
    GameObject* outer = GameObject::create("Outer");
    addRecorder(outer, "O");
    GameObject* parent = GameObject::create("P", &outer->transform());
    Recorder* p = addRecorder(parent, "P");
    GameObject* child = GameObject::create("C", &parent->transform());
    Recorder* c = addRecorder(child, "C");
    p->then = [](Recorder& self, const std::string& hook) {
        // The hook runs while the object is already dying; "Late" is missing from the trace
        // because the new recorder gets no hooks.
        if (hook == "onDisable") addRecorder(&self.gameObject(), "Late");
    };
    c->then = [outer](Recorder&, const std::string& hook) {
        // This asks for an ancestor while part of its tree is still being destroyed. Done on the
        // spot, it would take apart the tree the running destruction is working through, so it has
        // to wait.
        if (hook == "onDestroy") destroyImmediate(outer);
    };
    frame();
    trace().clear();
    // P and C appear once each in the trace: when Outer goes, its child P is already gone and
    // isn't destroyed a second time.
    destroyImmediate(parent);
    // A component added to a dying object never wakes; the outer object goes once the inner
    // destruction is complete.
    EXPECT_EQ(trace().str(), "P.onDisable C.onDisable P.onDestroy C.onDestroy O.onDisable O.onDestroy");
    EXPECT_EQ(GameObject::find("Outer"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene().rootCount(), 0);
}

// --- dispatch only for overriders ---------------------------------------------------------------

class Plain : public Behaviour {};
// Overrides a single per-frame hook, so it should stay in one dispatch list and drop out of the
// others.
class LateOnly : public Behaviour {
  public:
    int lateCalls = 0;

  protected:
    void lateUpdate() override { ++lateCalls; }
};

// Counts the live entries of one dispatch list. A removed component leaves a null in its slot
// until the list is compacted, so the list's size alone could be too high.
size_t subscribed(Engine& e, int phase) {
    size_t n = 0;
    for (Component* c : e.impl().dispatch[phase].items)
        if (c) ++n;
    return n;
}

TEST_F(SceneTest, OnlyComponentsThatOverrideAPerFrameHookAreDispatchedForIt) {
    for (int k = 0; k < 50; ++k)
        GameObject::create("plain")->addComponent<Plain>();
    Recorder* updating = addRecorder(GameObject::create("U"), "U");
    auto* late = GameObject::create("L")->addComponent<LateOnly>();
    frames(3);
    // Transforms and plain behaviours leave every list after their one trial call.
    EXPECT_EQ(subscribed(engine, kDispatchUpdate), 1u);
    EXPECT_EQ(subscribed(engine, kDispatchLateUpdate), 2u);  // the recorder overrides lateUpdate too
    // The recorder isn't asked to record fixedUpdate here; overriding the hook is enough to keep
    // it in the list.
    EXPECT_EQ(subscribed(engine, kDispatchFixedUpdate), 1u);
    EXPECT_EQ(updating->updates, 3);
    // One call per frame, so the trial call that decides whether a component stays counts as the
    // first real one.
    EXPECT_EQ(late->lateCalls, 3);
}

TEST_F(SceneTest, DispatchListsForgetDestroyedAndDisabledComponents) {
    std::vector<Recorder*> all;
    for (int k = 0; k < 10; ++k)
        all.push_back(addRecorder(GameObject::create("R"), "R"));
    frame();
    // The three removals take different routes: disabling, destruction at the end of the frame and
    // destruction at once. Of ten recorders seven remain.
    all[3]->setEnabled(false);
    destroy(&all[5]->gameObject());
    destroyImmediate(&all[7]->gameObject());
    // The second recorder goes only at the end of the first of these frames, so another one passes
    // before the lists are checked.
    frames(2);
    EXPECT_EQ(subscribed(engine, kDispatchUpdate), 7u);
    // The size equals the live count, so no null slots are left in between.
    EXPECT_EQ(engine.impl().dispatch[kDispatchUpdate].items.size(), 7u) << "tombstones are compacted";
    EXPECT_EQ(all[0]->updates, 3);
    // Its single update comes from the frame before it was disabled.
    EXPECT_EQ(all[3]->updates, 1);
}

// --- failure isolation ---------------------------------------------------------------------------

class Thrower : public Behaviour {
  public:
    // The text names the hook that throws; the other hooks of the component do nothing unusual.
    explicit Thrower(std::string where = "update") : where(std::move(where)) {}
    std::string where;
    // Set in onEnable, so it tells whether the component was still enabled after its awake had
    // thrown.
    bool enabledAfterAwake = false;

  protected:
    void awake() override { check("awake"); }
    void onEnable() override { enabledAfterAwake = true; }
    void start() override { check("start"); }
    void update() override { check("update"); }
    void onDestroy() override { check("onDestroy"); }

  private:
    // The hook's name goes into the message, so a test can tell from the log which hook threw.
    void check(const char* hook) {
        if (where == hook) throw std::runtime_error(std::string("boom in ") + hook);
    }
};

class Holder : public Behaviour {
  public:
    Handle<Transform> target;

  protected:
    // The position itself is of no interest; going through the handle is what raises the error
    // once the target is gone.
    void update() override { (void)target->position(); }
};

TEST_F(SceneTest, AnExceptionInAHookIsLoggedWithTheObjectsNameAndTheFrameGoesOn) {
    for (const char* hook : {"start", "update", "onDestroy"}) {
        SCOPED_TRACE(hook);
        // Without this, a message from an earlier round would still be there for the search.
        log.clear();
        GameObject* t = GameObject::create("Thrower");
        t->addComponent<Thrower>(hook);
        // Created after the thrower, so it also shows that the components behind a failing one
        // still get their turn.
        Recorder* after = addRecorder(GameObject::create("After"), "After");
        frames(2);
        // The object goes at the end of the next frame, and that is when the onDestroy round
        // throws.
        destroy(t);
        frame();
        EXPECT_TRUE(
            log.containsLevel(LogLevel::Exception, std::string("Exception in Thrower: boom in ") + hook));
        // Two frames before the destroy and one after it make three, with no update lost to the
        // exception.
        EXPECT_EQ(after->updates, 3);
        bool named = false;
        // The object's name must also be attached to the log entry itself, not just appear in its
        // text.
        for (auto& l : log.lines())
            named = named || l.contextName == "Thrower";
        EXPECT_TRUE(named);
        // Clears this round's recorder away, so each round starts with just its own two objects.
        destroy(&after->gameObject());
        frame();
    }
}

TEST_F(SceneTest, AnExceptionInAwakeDoesNotEscapeAddComponentAndOnEnableStillRuns) {
    GameObject* go = GameObject::create("Waker");
    Thrower* t = nullptr;
    // The assignment sits inside the macro, so the component is kept for the checks below; had the
    // call thrown, the pointer would still be null.
    EXPECT_NO_THROW(t = go->addComponent<Thrower>("awake"));
    ASSERT_NE(t, nullptr);
    // The failed awake doesn't undo the adding: the component stays on its object.
    EXPECT_EQ(go->getComponent<Thrower>(), t);
    EXPECT_TRUE(t->enabledAfterAwake);
    EXPECT_TRUE(log.containsLevel(LogLevel::Exception, "Exception in Waker: boom in awake"));
}

TEST_F(SceneTest, UsingAHandleWhoseTargetIsGoneRaisesMissingReferenceCaughtAtTheHookBoundary) {
    GameObject* target = GameObject::create("Target");
    auto* holder = GameObject::create("Holder")->addComponent<Holder>();
    holder->target = &target->transform();
    Recorder* after = addRecorder(GameObject::create("After"), "After");
    frame();
    EXPECT_FALSE(log.containsLevel(LogLevel::Exception, ""));
    destroy(target);
    frame();  // the target still exists during this frame
    EXPECT_FALSE(log.containsLevel(LogLevel::Exception, ""));
    // The target went at the end of the previous frame, so this is the first update in which the
    // handle leads nowhere.
    frame();
    EXPECT_TRUE(log.containsLevel(LogLevel::Exception, "Exception in Holder: MissingReferenceError:"));
    EXPECT_EQ(after->updates, 3);
}

// --- tasks end with their object ----------------------------------------------------------------

Task countFrames(int* counter) {
    // The loop has no exit of its own; the task ends only when something outside stops it.
    for (;;) {
        // Counts before waiting. The counter belongs to the caller and must outlive the task.
        ++*counter;
        co_await nextFrame();
    }
}

TEST_F(SceneTest, DeactivationAndDestructionEndTheTasksOfTheTree) {
    int parentTicks = 0, childTicks = 0;
    GameObject* parent = GameObject::create("P");
    GameObject* child = GameObject::create("C", &parent->transform());
    parent->addComponent<Plain>()->startTask(countFrames(&parentTicks));
    Plain* childBehaviour = child->addComponent<Plain>();
    childBehaviour->startTask(countFrames(&childTicks));
    frames(2);
    EXPECT_EQ(engine.tasks().runningCount(), 2u);

    childBehaviour->setEnabled(false);
    frame();
    EXPECT_EQ(engine.tasks().runningCount(), 2u) << "disabling a behaviour alone keeps its tasks";

    parent->setActive(false);
    // Checked without a frame in between: the tasks end inside setActive, and the child's goes
    // with its parent's although the call named only the parent.
    EXPECT_EQ(engine.tasks().runningCount(), 0u);
    // Remembers the count so that the frames after it can show the child's task doesn't run on.
    const int stopped = childTicks;
    frames(2);
    EXPECT_EQ(childTicks, stopped);

    parent->setActive(true);
    parent->getComponent<Plain>()->startTask(countFrames(&parentTicks));
    // One and not more: activating the objects again doesn't bring back the tasks that were ended,
    // only the newly started one runs.
    EXPECT_EQ(engine.tasks().runningCount(), 1u);
    destroy(parent);
    // destroy waits for the end of the frame, so the task is gone only after this call.
    frame();
    EXPECT_EQ(engine.tasks().runningCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
