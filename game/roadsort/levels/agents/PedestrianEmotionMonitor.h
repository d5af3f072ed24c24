// Watches the pedestrians of one bus stop and the goal of picking them up, for their moods and speech.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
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
};

}  // namespace RoadSort
