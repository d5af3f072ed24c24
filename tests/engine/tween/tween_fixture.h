// Shared pieces of the tween tests: a fresh engine and tween library per test, a float to animate, a
// behaviour that runs code in its hooks, and a record of callbacks by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "tests/engine/math/printers.h"

namespace engine::testing {

// Runs code in its update or late update (every frame while set).
class Hooks : public Behaviour {
  public:
    std::function<void()> onUpdateHook, onLateUpdateHook;

  protected:
    void update() override {
        if (onUpdateHook) onUpdateHook();
    }
    void lateUpdate() override {
        if (onLateUpdateHook) onLateUpdateHook();
    }
};

// A component with a value, so tweens can be bound to something that can be destroyed.
class Gauge : public Behaviour {
  public:
    float level = 0;
    int reads = 0, writes = 0;
    float read() { return ++reads, level; }
    void write(float v) { ++writes, level = v; }
};

// "<label>@<frame>" for each call, frames counted by the engine.
struct Events {
    std::vector<std::string> list;
    std::function<void()> add(std::string label) {
        return [this, label] { list.push_back(label + "@" + std::to_string(Time::frameCount())); };
    }
    std::string str() const {
        std::string out;
        for (auto& e : list)
            out += (out.empty() ? "" : " ") + e;
        return out;
    }
    size_t count(const std::string& label) const {
        size_t n = 0;
        for (auto& e : list)
            if (e.rfind(label + "@", 0) == 0) ++n;
        return n;
    }
};

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() { Tweens::reset(); }
    ~TweenTest() override { Tweens::reset(); }

    // Frames of 0.25 s (exact in binary, so times add up without rounding).
    static constexpr float kDt = 0.25f;
    void frames(int n, float dt = kDt) { engine.runFrames(n, dt); }

    TweenHandle tweenValue(float end, float duration) {
        return Tweens::to([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    LogCapture log;
    Engine engine;
    float value = 0;
    Events events;
};

}  // namespace engine::testing
