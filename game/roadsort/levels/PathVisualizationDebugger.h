// A developer piece for a road-sorting level: when the level starts it builds a complete walkway on its
// board from one waypoint list, as the level generator would (the board's cells, the path with its road
// view in Yellow, fences on both sides and a pedestrian spawner with its visualizer), so that paths,
// fences and pedestrians can be looked at without a generated layout. Nothing in the game creates it.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

class PathVisualizationDebugger : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PathVisualizationDebugger, LevelStartAwareBehavior, "RoadSort.PathVisualizationDebugger")
  public:
    static void describe(engine::TypeBuilder<PathVisualizationDebugger>& t) {
        t.field("board", &PathVisualizationDebugger::board)
            .field("waypoints", &PathVisualizationDebugger::waypoints)
            .field("barrierViewPrefab", &PathVisualizationDebugger::barrierViewPrefab)
            .field("singleCellVisualPrefab", &PathVisualizationDebugger::singleCellVisualPrefab);
    }

    static constexpr float kAgentRadius = 0.25f;
    static constexpr float kPathPadding = 0.1f;
    static constexpr int kMaxConcurrentAgents = 100;
    static constexpr float kBarrierMinimum = 0.25f;
    static constexpr float kBarrierMaximum = 1.0f;

    engine::Handle<RoadSortBoard> board;
    engine::Handle<GridPathWaypoints> waypoints;
    // A PathBarrierView template and a PathSingleCellVisual template.
    engine::AssetRef<engine::GameObject> barrierViewPrefab;
    engine::AssetRef<engine::GameObject> singleCellVisualPrefab;

    // Builds the walkway under the level; nothing without a board or waypoints.
    void initialize() override;
};

}  // namespace RoadSort
