// A cell of a drawn path that can join parts of roads: its grid cell and the part connections it holds.
// It accepts every placement and does nothing when placed. It is a plain object: whoever registers it on
// a grid keeps it alive and unregisters it (a road's group does so for its registeredConnectables when the
// road goes).
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/grid/CellComponent.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class DrawablePath;

class ConnectablePathCellComponent : public Jam::CellComponent {
  public:
    struct Connection {
        engine::Handle<DrawablePath> pathA;
        engine::Handle<DrawablePath> pathB;
    };

    IntVec2 cell;
    std::vector<Connection> connections;

    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
};

}  // namespace RoadSort
