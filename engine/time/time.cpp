/*
 * Accessors and guarded setters over whichever clock state is currently active; the setters keep
 * out step and scale values that the frame loop could not use.
 */
#include "engine/time/time.h"

#include <cmath>

namespace engine {

float Time::fixedTime() {
    return float(state().fixedTime);
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}

// The negated comparison also catches NaN, which fails every ordering test.
void Time::setFixedDeltaTime(float dt) {
    // A zero or negative step would make the fixed-step loop run forever.
    if (!(dt >= kMinimumFixedDeltaTime)) dt = kMinimumFixedDeltaTime;
    state().fixedDeltaTime = dt;
}

float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    state().timeScale = (scale > 0 && std::isfinite(scale)) ? scale : 0.f;
}
float Time::realtimeSinceStartup() {
    return float(state().realtime);
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    state().targetFrameRate = fps;
}
bool Time::inFixedTimeStep() {
    return state().inFixedStep;
}

// Replaces the whole state, so the scale, fixed step and accumulator go back too.
void Time::reset() {
    state() = State();
}

}  // namespace engine
