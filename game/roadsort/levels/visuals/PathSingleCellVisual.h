// The marker on a cell where a road is a single cell (a tunnel mouth): parts tinted in the road's colour
// and an open and a closed set of objects. From the level's start it occupies its cell of the board's
// grid, which keeps the floor tile off that cell.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/CellVisualComponent.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PathSingleCellVisual : public LevelStartAwareBehavior, public CellVisualComponent {
    PP_TYPE_NAMED(PathSingleCellVisual, LevelStartAwareBehavior, "RoadSort.PathSingleCellVisual")
  public:
    static void describe(engine::TypeBuilder<PathSingleCellVisual>& t);

    engine::Handle<RoadSortBoard> board;
    IntVec2 cell;
    std::vector<engine::Handle<engine::Renderer>> colorRenderers;
    std::vector<engine::Handle<engine::GameObject>> openObjects;
    std::vector<engine::Handle<engine::GameObject>> closedObjects;

    void initialize() override;
    void setColor(Common::ColorType colorType);
    void setOpen(bool open);

    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 at) override {
        (void)placeable;
        (void)at;
    }
    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 at) override {
        (void)placeable;
        (void)at;
        return true;
    }
    // A registered marker keeps the tile off its cell.
    bool canDrawDefaultCellVisual(const CellVisualizer* visualizer) const override {
        (void)visualizer;
        return !board;
    }

  protected:
    void onDestroy() override;

  private:
    // The grid the marker registered on.
    engine::Handle<Jam::Grid> registeredGrid_;
};

}  // namespace RoadSort
