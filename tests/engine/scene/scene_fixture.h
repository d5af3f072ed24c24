// Shared pieces of the scene tests: a fresh engine per test with a log capture, and a behaviour that
// records its hooks as "<label>.<hook>" into one trace.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine::testing {

struct HookTrace {
    std::vector<std::string> events;
    void add(std::string e) { events.push_back(std::move(e)); }
    // Events joined by spaces; frame markers appear as "|".
    std::string str() const {
        std::string out;
        for (auto& e : events) {
            if (!out.empty()) out += ' ';
            out += e;
        }
        return out;
    }
    void clear() { events.clear(); }
};

inline HookTrace& trace() {
    static HookTrace t;
    return t;
}

// Records every hook. Per-frame hooks are recorded only when asked (they still run, so the recorder
// is dispatched for all three).
class Recorder : public Behaviour {
    PP_TYPE_INLINE(Recorder, Behaviour)
  public:
    explicit Recorder(std::string label = "R") : label(std::move(label)) {}
    std::string label;
    bool recordUpdate = true, recordLate = false, recordFixed = false;
    // Called after a hook is recorded, with the hook's name.
    std::function<void(Recorder&, const std::string&)> then;
    int updates = 0;

    static void describe(TypeBuilder<Recorder>& t) { t.field("label", &Recorder::label); }

  protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        if (recordUpdate) note("update");
    }
    void lateUpdate() override {
        if (recordLate) note("lateUpdate");
    }
    void fixedUpdate() override {
        if (recordFixed) note("fixedUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

  private:
    void note(const std::string& hook) {
        trace().add(label + "." + hook);
        if (then) then(*this, hook);
    }
};

inline Recorder* addRecorder(GameObject* go, std::string label) {
    return go->addComponent<Recorder>(std::move(label));
}

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() { trace().clear(); }
    ~SceneTest() override { trace().clear(); }

    // Steps one frame and marks it in the trace.
    void frame(float dt = 0.02f) {
        trace().add("|");
        engine.step(dt);
    }
    void frames(int n, float dt = 0.02f) {
        for (int k = 0; k < n; ++k)
            frame(dt);
    }

    LogCapture log;
    Engine engine;
};

}  // namespace engine::testing
