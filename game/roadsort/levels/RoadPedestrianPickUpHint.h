// Knows every road of a board and, per bus stop, which road picks its pedestrians up: the source of the
// bus-stop hint arrows.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

class PathVisualizer;

class RoadPedestrianPickUpHint : public engine::Behaviour {
    PP_TYPE_NAMED(RoadPedestrianPickUpHint, engine::Behaviour, "RoadSort.RoadPedestrianPickUpHint")
  public:
    struct PedestrianPickUpTracker {
        Common::ColorType color = Common::ColorType::Unknown;
        engine::Handle<DrawablePathGroup> pathGroup;
        engine::Handle<PathAgentSpawner> pedestrianSpawner;
        engine::Handle<PickingUpPedestriansGoal> pickingUpGoal;
        engine::Handle<PathVisualizer> pathVisualizer;
    };

    std::vector<engine::Handle<DrawablePathGroup>> allPathGroups;
    std::vector<PedestrianPickUpTracker> pedestrianTrackers;
    bool showHintArrows = true;
};

}  // namespace RoadSort
