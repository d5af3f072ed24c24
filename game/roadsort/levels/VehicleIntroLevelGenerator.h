// The one-board level that introduces a new vehicle: it builds its layout's board through the level's
// map generator (wide padding, one car at a time, the vehicle's own road colour when it has one), puts
// the vehicle's camera look and the bonus completion on it, scatters coins and, 2 s later, stores the
// vehicle as unlocked, so the level's reload at the same index plays the city that needs it (and a
// player who leaves after that moment has met the vehicle).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/RoadLevelAssets.h"

namespace RoadSort {

class VehicleIntroLevelGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(VehicleIntroLevelGenerator, engine::Behaviour, "RoadSort.VehicleIntroLevelGenerator")
  public:
    CarBodyType carBodyType = CarBodyType::Unknown;
    engine::Handle<RoadLevelDefinition> levelDefinition;

    void generate();

    static constexpr float kUnlockDelaySeconds = 2.0f;
    static constexpr int kMaxPathPadding = 8;
    static constexpr int kCoins = 10;

  private:
    engine::Task doUnlockCarBodyType();
};

}  // namespace RoadSort
