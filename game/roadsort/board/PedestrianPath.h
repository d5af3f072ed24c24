// A list of grid cells kept for pedestrians: it occupies them from the level's start and keeps the default
// cell visual off them.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/grid/Grid.h"
#include "game/roadsort/board/CellVisualComponent.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PedestrianPath : public LevelStartAwareBehavior, public CellVisualComponent, public Jam::CellPlaceable {
    PP_TYPE_NAMED(PedestrianPath, LevelStartAwareBehavior, "RoadSort.PedestrianPath")
  public:
    static void describe(engine::TypeBuilder<PedestrianPath>& t) {
        t.field("grid", &PedestrianPath::grid).field("path", &PedestrianPath::path);
    }

    engine::Handle<Jam::Grid> grid;
    std::vector<IntVec2> path;

    void initialize() override;
    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
    }
    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
        return true;
    }
    bool canDrawDefaultCellVisual(const CellVisualizer* visualizer) const override {
        (void)visualizer;
        return false;
    }

  protected:
    void onDestroy() override;

  private:
    bool registered_ = false;
};

}  // namespace RoadSort
