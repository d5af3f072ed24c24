// Watches the pedestrians of one bus stop and the goal of picking them up, for their moods and speech.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

class PedestrianEmotionMonitor : public engine::Behaviour {
    PP_TYPE_NAMED(PedestrianEmotionMonitor, engine::Behaviour, "RoadSort.PedestrianEmotionMonitor")
  public:
    static void describe(engine::TypeBuilder<PedestrianEmotionMonitor>& t) {
        t.field("pedestrianSpawner", &PedestrianEmotionMonitor::pedestrianSpawner)
            .field("pickingUpGoal", &PedestrianEmotionMonitor::pickingUpGoal);
    }

    engine::Handle<PathAgentSpawner> pedestrianSpawner;
    engine::Handle<PickingUpPedestriansGoal> pickingUpGoal;

    // Scripted moods of a level: the pedestrians turn impatient after `delay`; a line shows after
    // `delay` for `life` seconds at `scale`.
    bool impatient = false;
    std::string speechText;
    float speechScale = 1.0f;
    void setImpatientAfterDelay(float delay) { startTask(doSetImpatient(delay)); }
    void showSpeechBubbleAfterDelay(float delay, std::string text, float life, float scale) {
        startTask(doShowAfterDelay(delay, std::move(text), life, scale));
    }

  private:
    engine::Task doSetImpatient(float delay) {
        co_await engine::waitSeconds(delay);
        impatient = true;
    }
    engine::Task doShowAfterDelay(float delay, std::string text, float life, float scale) {
        co_await engine::waitSeconds(delay);
        speechText = std::move(text);
        speechScale = scale;
        co_await engine::waitSeconds(life);
        speechText.clear();
    }
};

}  // namespace RoadSort
