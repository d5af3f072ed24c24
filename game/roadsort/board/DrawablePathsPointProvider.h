// The world points of a chain of drawable parts, in travel order: their cells concatenated (joints kept
// twice) and rounded into one polyline, ending at the last part's end pivot.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/PathPointProvider.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

class DrawablePathsPointProvider final : public PathPointProvider {
  public:
    engine::Handle<RoadSortBoard> board;
    std::vector<engine::Handle<DrawablePath>> drawablePaths;

    // Empty without parts or without a board grid.
    std::vector<engine::Vector3> getPathPoints() override;
    // The cells handed to the polyline builder.
    std::vector<IntVec2> getCells() const;
};

}  // namespace RoadSort
