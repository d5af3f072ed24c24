// Shared pieces of the task tests: an engine with one object, a behaviour with operations, a trace of
// resumptions and a guard that counts destroyed coroutine frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/task/task.h"
#include "engine/time/time.h"

namespace engine::testing {

class Runner : public Behaviour {
    PP_TYPE_INLINE(Runner, Behaviour)
  public:
    int ticks = 0;
    void tick() { ++ticks; }
    void boom() { throw std::runtime_error("invoked boom"); }
    static void describe(TypeBuilder<Runner>& t) {
        t.operation("tick", &Runner::tick).operation("boom", &Runner::boom);
    }
};

// Runs a function once, in its first update (the Update phase of the frame after it was added).
class UpdateHook : public Behaviour {
  public:
    std::function<void()> once;

  protected:
    void update() override {
        if (!once) return;
        auto f = std::move(once);
        once = nullptr;
        f();
    }
};

// What a task saw when it resumed.
struct Mark {
    std::string label;
    int64_t frame = 0;
    FramePhase phase = FramePhase::Count;
    friend bool operator==(const Mark&, const Mark&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Mark& m) {
    return os << "{" << m.label << ", frame " << m.frame << ", phase " << int(m.phase) << "}";
}

struct Trace {
    std::vector<Mark> marks;
    void mark(std::string label) {
        marks.push_back({std::move(label), Time::frameCount(), Engine::current().currentPhase()});
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (auto& m : marks)
            out.push_back(m.label);
        return out;
    }
    std::vector<std::string> labelsInFrame(int64_t frame) const {
        std::vector<std::string> out;
        for (auto& m : marks)
            if (m.frame == frame) out.push_back(m.label);
        return out;
    }
};

// Lives in a coroutine frame; counts the frame's destruction.
struct FrameGuard {
    std::shared_ptr<int> destroyed;
    explicit FrameGuard(std::shared_ptr<int> counter) : destroyed(std::move(counter)) {}
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { ++*destroyed; }
};

class TaskFixture : public ::testing::Test {
  protected:
    LogCapture log;
    Engine engine;
    GameObject* object = GameObject::create("Runner");
    Runner* runner = object->addComponent<Runner>();
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);

    TaskScheduler& tasks() { return engine.tasks(); }
    void frames(int n, float dt = 1.f / 60.f) { engine.runFrames(n, dt); }
};

}  // namespace engine::testing
