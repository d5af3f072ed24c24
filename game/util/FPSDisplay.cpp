/*
 * Collects per-frame rates in step until updateInterval has run out, then publishes their mean,
 * updates the average and median, writes the label and starts a new interval. update feeds step
 * from the engine clock, and start must have set timeleft first.
 */
#include "game/util/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

PP_TYPE_IMPL(FPSDisplay)
PP_TYPE_IMPL(DebugFunction)
PP_TYPE_IMPL(DebugBreak)

void FPSDisplay::describe(engine::TypeBuilder<FPSDisplay>& t) {
    t.field("updateInterval", &FPSDisplay::updateInterval)
        .field("showMedian", &FPSDisplay::showMedian)
        .field("medianLearnrate", &FPSDisplay::medianLearnrate)
        .operation("ResetMedianAndAverage", &FPSDisplay::ResetMedianAndAverage);
}

void FPSDisplay::start() {
    uguiText = gameObject().getComponent<engine::TextGraphic>();
    timeleft = updateInterval;
}

void FPSDisplay::update() {
    step(engine::Time::deltaTime(), engine::Time::timeScale());
}

void FPSDisplay::step(float scaledDeltaTime, float timeScale) {
    // A paused frame has no rate of its own.
    if (!(scaledDeltaTime > 0)) return;
    timeleft -= scaledDeltaTime;
    // Dividing by the scaled time cancels the time scale: at scale 0.5 a scaled delta of 0.01 adds
    // 50, the rate of a real 0.02 second frame.
    accum += timeScale / scaledDeltaTime;
    ++frames;
    if (timeleft > 0) return;
    const float fps = accum / float(frames);
    average += (std::fabs(fps) - average) * 0.1f;
    currentFPS = fps;
    // The step is capped by the remaining gap, so the median cannot overshoot. With average 60,
    // learn rate 0.05, median 50 and fps 70 it moves by 3 to 53.
    const float step = std::min(average * medianLearnrate, std::fabs(fps - median));
    median += fps > median ? step : -step;
    const float shown = showMedian ? median : fps;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f FPS (%.1f ms)", double(shown), double(1000.f / shown));
    if (engine::TextGraphic* label = uguiText.get()) label->setText(text);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void DebugFunction::update() {
    if (engine::Application::isDeveloperBuild() && engine::Input::getKeyDown(engine::KeyCode::Escape))
        engine::Application::quit();
}
