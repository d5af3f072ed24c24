// The one-board level that introduces a new vehicle: it builds its layout's board through the level's
// map generator.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/RoadLevelAssets.h"

namespace RoadSort {

class VehicleIntroLevelGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(VehicleIntroLevelGenerator, engine::Behaviour, "RoadSort.VehicleIntroLevelGenerator")
  public:
    CarBodyType carBodyType = CarBodyType::Unknown;
    engine::Handle<RoadLevelDefinition> levelDefinition;

    void generate();
};

}  // namespace RoadSort
