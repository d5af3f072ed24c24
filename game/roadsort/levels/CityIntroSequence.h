// The camera's look at a city before its first board: the environment's landmark, then the boards.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadLevelAssets.h"

namespace RoadSort {

class CityIntroSequence : public engine::Behaviour {
    PP_TYPE_NAMED(CityIntroSequence, engine::Behaviour, "RoadSort.CityIntroSequence")
  public:
    engine::Handle<engine::GameObject> environment;
    engine::Handle<RoadCityDefinition> city;
    std::vector<engine::Handle<RoadSortBoard>> boards;
    bool restoreCameraOnCompletion = true;
    // Told once the sequence has finished.
    engine::Event<> completionListeners;
};

}  // namespace RoadSort
