// Game time for the current frame. One value per frame for every reader; the frame loop writes it.
// In the fixed-step phase deltaTime() reads the fixed step.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float time();                 // scaled seconds since start, at the beginning of the frame
    static float deltaTime();            // scaled; 0 at time scale 0; fixedDeltaTime during fixed steps
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();       // 0.02 by default
    static void setFixedDeltaTime(float dt);
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are clamped to 0
    static int64_t frameCount();
    static float realtimeSinceStartup();  // unscaled; in headless runs the sum of the stepped dt
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool inFixedTimeStep();

    // Written by the frame loop only.
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
        int64_t frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace engine
