// Developer aids: an on-screen frame-rate counter on a UI text, a quit key and an empty break marker.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class TextGraphic;
}

// Shows the frame rate of the last `updateInterval` seconds (or its slowly learnt median) as
// "60.00 FPS (16.7 ms)". Frames of no scaled time (time scale 0) are passed over.
class FPSDisplay : public engine::Behaviour {
    PP_TYPE(FPSDisplay, engine::Behaviour)
  public:
    float updateInterval = 0.5f;
    bool showMedian = false;
    float medianLearnrate = 0.05f;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float currentFPS = 0;
    float median = 0;
    float average = 0;
    engine::Handle<engine::TextGraphic> uguiText;

    static void describe(engine::TypeBuilder<FPSDisplay>& t);

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetMedianAndAverage() { median = average = 0; }
    // One frame of `scaledDeltaTime` at `timeScale`.
    void step(float scaledDeltaTime, float timeScale);

  protected:
    void start() override;
    void update() override;
};

// Escape quits the application, only in a developer build (on a phone Escape is the back key).
class DebugFunction : public engine::Behaviour {
    PP_TYPE(DebugFunction, engine::Behaviour)

  protected:
    void update() override;
};

// A marker a developer places to break on; enabling it does nothing.
class DebugBreak : public engine::Behaviour {
    PP_TYPE(DebugBreak, engine::Behaviour)
};
