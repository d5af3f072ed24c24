// Per-engine subsystems: made on first use, one per engine, destroyed with it after its objects, newest
// first, taking their phase handlers with them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A function-local static outlives the engines in these tests, so destructors that run during
// engine teardown can still append to it. It is shared by all tests and has to be cleared before
// each one.
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

struct Counter final : Subsystem {
    explicit Counter(Engine& engine) {
        events().push_back("Counter made");
        // The handler captures this and the destructor does not remove it, so it relies on being
        // dropped together with the subsystem. The frame count shows which engine was stepped.
        phaseHandler(
            engine, FramePhase::Update, [this] { ++frames; }, 0);
    }
    ~Counter() override { events().push_back("Counter destroyed"); }
    int frames = 0;
    int value = 0;
};

struct Other final : Subsystem {
    explicit Other(Engine&) { events().push_back("Other made"); }
    ~Other() override { events().push_back("Other destroyed"); }
};

// Reads the counter in its destroy hook: the subsystems outlive the objects.
class Watcher : public Behaviour {
    PP_TYPE_INLINE(Watcher, Behaviour)
  protected:
    void onDestroy() override {
        // Looks the counter up without making one. subsystem() would create a fresh counter if the
        // old one were gone and hide a wrong teardown order.
        Counter* c = Engine::current().findSubsystem<Counter>();
        events().push_back(c ? "Watcher saw " + std::to_string(c->value) : "Watcher saw none");
    }
};

class SubsystemTest : public ::testing::Test {
  protected:
    void SetUp() override { events().clear(); }
    LogCapture log;
};

TEST_F(SubsystemTest, MadeOnFirstUseOncePerEngine) {
    Engine engine;
    EXPECT_EQ(engine.findSubsystem<Counter>(), nullptr);
    Counter& a = engine.subsystem<Counter>();
    Counter& b = engine.subsystem<Counter>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(engine.findSubsystem<Counter>(), &a);
    EXPECT_EQ(engine.findSubsystem<Other>(), nullptr) << "each type has its own slot";
    EXPECT_EQ(events(), (std::vector<std::string>{"Counter made"}));
}

// The first engine is gone before the second is built, so a value of 7 or a count of 3 in the
// second would mean that state is kept outside the engine.
TEST_F(SubsystemTest, TwoEnginesOneAfterTheOtherNeverShareState) {
    {
        Engine first;
        first.subsystem<Counter>().value = 7;
        first.runFrames(3);
        EXPECT_EQ(first.subsystem<Counter>().frames, 3);
    }
    Engine second;
    EXPECT_EQ(second.findSubsystem<Counter>(), nullptr);
    EXPECT_EQ(second.subsystem<Counter>().value, 0);
    second.runFrames(1);
    EXPECT_EQ(second.subsystem<Counter>().frames, 1);
}

// Here both engines are alive at once, so each call has to use the engine it is made on, even
// while a newer one exists.
TEST_F(SubsystemTest, NestedEnginesEachKeepTheirOwn) {
    Engine outer;
    outer.subsystem<Counter>().value = 1;
    {
        Engine inner;
        inner.subsystem<Counter>().value = 2;
        inner.runFrames(2);
        EXPECT_EQ(outer.subsystem<Counter>().frames, 0) << "the outer engine did not step";
    }
    EXPECT_EQ(outer.subsystem<Counter>().value, 1);
    outer.runFrames(1);
    EXPECT_EQ(outer.subsystem<Counter>().frames, 1);
}

TEST_F(SubsystemTest, DestroyedWithTheEngineAfterItsObjectsNewestFirst) {
    {
        Engine engine;
        engine.subsystem<Counter>().value = 5;
        engine.subsystem<Other>();
        GameObject::create("W")->addComponent<Watcher>();
        // Drops the "made" entries, so the comparison covers the teardown alone.
        events().clear();
    }
    // Other was made after Counter and therefore goes first; the watcher still reads 5 because
    // objects are destroyed before any subsystem.
    EXPECT_EQ(events(), (std::vector<std::string>{"Watcher saw 5", "Other destroyed", "Counter destroyed"}));
}

TEST_F(SubsystemTest, ASubsystemMadeWhileAnotherIsDestroyedGoesToo) {
    struct Late final : Subsystem {
        explicit Late(Engine&) { events().push_back("Late made"); }
        ~Late() override { events().push_back("Late destroyed"); }
    };
    // Its destructor asks the engine for a new subsystem in the middle of teardown. Late must then
    // be destroyed as well, so teardown has to go on until no subsystem is left.
    struct Maker final : Subsystem {
        explicit Maker(Engine& e) : engine(e) {}
        ~Maker() override { engine.subsystem<Late>(); }
        Engine& engine;
    };
    {
        Engine engine;
        engine.subsystem<Maker>();
    }
    EXPECT_EQ(events(), (std::vector<std::string>{"Late made", "Late destroyed"}));
}

// A worker thread (a raster worker, a file writer) may read a subsystem the engine thread made, but
// making one there would race the engine thread's lookups: it is refused and nothing is made.
TEST_F(SubsystemTest, OnlyTheEnginesThreadMakesSubsystems) {
    Engine engine;
    // Made on the engine's own thread before the worker starts, so the worker's call for the same
    // type is only a lookup.
    Counter& made = engine.subsystem<Counter>();
    Counter* seen = nullptr;
    bool refused = false;
    std::thread worker([&] {
        seen = &engine.subsystem<Counter>();
        // The exception must be caught inside the worker, since one that leaves a thread's
        // function ends the program.
        try {
            engine.subsystem<Other>();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    // Joining first makes the worker's writes to seen and refused visible here, so neither needs
    // to be atomic.
    worker.join();
    EXPECT_EQ(seen, &made) << "a subsystem that exists is found from any thread";
    EXPECT_TRUE(refused);
    EXPECT_EQ(engine.findSubsystem<Other>(), nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"Counter made"}));
}

}  // namespace
}  // namespace engine
