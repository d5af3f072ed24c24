// Turns a waypoint list into a smooth road on the board: the board's world polyline of the cells, kept as a
// Bézier path component on a child object. Built on the first request and kept; generate() rebuilds it
// after the waypoints changed.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/PathProvider.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class GridPathProvider : public engine::Behaviour, public PathProvider, public Generatable {
    PP_TYPE_NAMED(GridPathProvider, engine::Behaviour, "RoadSort.GridPathProvider")
  public:
    static void describe(engine::TypeBuilder<GridPathProvider>& t);

    // Joins between the polyline's points stay nearly sharp.
    static constexpr float kAutoControlLength = 0.01f;

    engine::Handle<RoadSortBoard> board;
    engine::Handle<GridPathWaypoints> gridPathWaypoints;
    engine::Handle<engine::PathCreator> bezierPath;
    bool expandToEdges = false;
    // The extension stops this many cells short of the cell edge.
    float edgePadding = 0.0f;
    bool roundCorners = true;
    // Only for drawing the path while authoring.
    engine::Vector2 pivot;

    // None without a waypoint list.
    const std::vector<IntVec2>* waypoints() const;
    // Builds the path component when there is none. Needs a board and at least two polyline points.
    void createPath();
    const engine::VertexPath& getVertexPath() override;
    engine::PathCreator* getBezierPath();
    // Destroys the built path at once and builds it anew.
    void generate() override;
};

}  // namespace RoadSort
