// A coin lying on one board cell: registered on the board grid's cell as an occupant that blocks nothing,
// collected by the first agent that newly occupies the cell.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PathAgent;

class BoardCollectible : public LevelStartAwareBehavior,
                         public Jam::CellComponent,
                         public Jam::CellPlaceable {
    PP_TYPE_NAMED(BoardCollectible, LevelStartAwareBehavior, "RoadSort.BoardCollectible")
  public:
    static void describe(engine::TypeBuilder<BoardCollectible>& t);

    engine::Handle<RoadSortBoard> board;
    // Board coordinates.
    IntVec2 cell;
    bool terminated = false;
    engine::Handle<PathAgent> collectedByAgent;

    // Registers on the cell's grid cell.
    void initialize() override;
    // Moves the object to the world centre of its cell.
    void refreshPosition();
    void collect(PathAgent* collectingAgent);
    void terminate();
    bool isTerminated() const { return terminated; }

    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }

  protected:
    void onDestroy() override;

  private:
    void unregister();
    bool registered_ = false;
    IntVec2 registeredCell_;
};

}  // namespace RoadSort
