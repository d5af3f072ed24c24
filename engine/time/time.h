// Game time for the current frame. One value per frame for every reader; the frame loop writes it. Each
// Engine owns its clock (it makes it the one read here while it is current); outside any engine a
// stand-alone clock is read.
//
// Each frame of dt unscaled seconds first advances unscaledTime by dt and time by dt * timeScale, so
// during frame k time() is the scaled sum of the dt of frames 1..k and frameCount() is k (0 before the
// first frame). Fixed steps then run from the accumulated scaled time: while the accumulator holds a
// whole fixedDeltaTime, one step runs and fixedTime advances by it. During a fixed step deltaTime()
// reads fixedDeltaTime and time() reads fixedTime. At time scale 0 deltaTime is 0 and no fixed step runs.
#pragma once

#include <cstdint>

namespace engine {

class Time {
  public:
    // scaled seconds since start, at the beginning of the frame
    static float time() { return state().inFixedStep ? float(state().fixedTime) : float(state().time); }
    // scaled; 0 at time scale 0; fixedDeltaTime during fixed steps
    static float deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
    static float unscaledTime() { return float(state().unscaledTime); }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float fixedTime();
    static float fixedDeltaTime();  // 0.02 by default
    // Values below kMinimumFixedDeltaTime (and NaN) are raised to it, so the fixed loop always ends.
    static void setFixedDeltaTime(float dt);
    static constexpr float kMinimumFixedDeltaTime = 0.0001f;
    static float timeScale();
    static void setTimeScale(float scale);  // negative values (and NaN, infinity) are clamped to 0
    static int64_t frameCount() { return state().frameCount; }
    static float realtimeSinceStartup();  // unscaled; in headless runs the sum of the stepped dt
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool inFixedTimeStep();

    // Back to the start-up values (a new Engine starts with them).
    static void reset();

    // Written by the frame loop only.
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
        double fixedAccumulator = 0;  // scaled seconds not yet consumed by fixed steps
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
        int64_t frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };
    static State& state() { return *active_; }
    // Makes `clock` the one read and written (null: the stand-alone one); for the engine.
    static void use(State* clock) { active_ = clock ? clock : &standAlone_; }

  private:
    static State standAlone_;
    static State* active_;
};

inline Time::State Time::standAlone_{};
inline Time::State* Time::active_ = &Time::standAlone_;

}  // namespace engine
