// Builds the boards of a road-sorting level on its level grid: one board from a layout, or every board
// of a saved city map in play order. Each board gets a grid of its size and is entered through the
// level's setBoard; the map's records go on every board it built.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelMap.h"

namespace RoadSort {

class RoadSortBoard;
}  // namespace RoadSort
class RoadSortGrid;
namespace RoadSort {
class RoadSortLevel;

class RoadLevelMapGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(RoadLevelMapGenerator, engine::Behaviour, "RoadSort.RoadLevelMapGenerator")
  public:
    // The city map triggerBoardGeneration builds.
    engine::Handle<RoadMapDefinition> savedMapReference;
    CarBodyType carBodyType = CarBodyType::Van;
    // The boards made by the last build, in play order.
    std::vector<engine::Handle<RoadSortBoard>> boards;

    static void describe(engine::TypeBuilder<RoadLevelMapGenerator>& t) {
        t.field("carBodyType", &RoadLevelMapGenerator::carBodyType);
    }

    // One board of the layout's size; none (and no board) for a layout without a size.
    std::shared_ptr<RoadLevelMap::MapMeta> generateMapForSingleBoard(const BoardLayoutDefinition& layout);
    // Every board of savedMapReference; none when there is no map or its segments have no play order.
    std::shared_ptr<RoadLevelMap::MapMeta> triggerBoardGeneration();

  private:
    RoadSortLevel* level() const;
    RoadSortBoard* buildBoard(RoadSortGrid* grid, IntVec2 size, IntVec2 position,
                              const std::shared_ptr<RoadLevelMap::MapMeta>& meta, bool hard);
    void clearBoards();
};

}  // namespace RoadSort
