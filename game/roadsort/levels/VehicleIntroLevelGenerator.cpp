#include "game/roadsort/levels/VehicleIntroLevelGenerator.h"

#include "game/roadsort/levels/RoadCityManager.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"

namespace RoadSort {

void VehicleIntroLevelGenerator::generate() {
    RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    RoadLevelDefinition* definition = levelDefinition.get();
    if (!level || !definition) return;
    if (RoadLevelMapGenerator* maps = level->getComponentInChildren<RoadLevelMapGenerator>(true)) {
        maps->carBodyType = carBodyType;
        maps->generateMapForSingleBoard(definition->layout);
    }
    startTask(doUnlockCarBodyType());
}

engine::Task VehicleIntroLevelGenerator::doUnlockCarBodyType() {
    co_await engine::waitSeconds(kUnlockDelaySeconds);
    RoadCityManager::unlockCarBodyType(carBodyType);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::VehicleIntroLevelGenerator)
