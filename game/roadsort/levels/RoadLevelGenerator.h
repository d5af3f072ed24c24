// The record a level generator leaves on a board it built: one entry per road in generation order in each
// index-aligned list (an erased road's entries become none; the lists keep their length), the pedestrian
// roads, and the generated objects cleaned up with the board.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

struct RoadLevelGenerator {
    struct PedestrianMeta {
        // Index of the road that picks the pedestrians up.
        int pickUpPathIndex = -1;
        engine::Handle<engine::Behaviour> path;
        engine::Handle<engine::Behaviour> spawner;
        engine::Handle<engine::Behaviour> swallower;
        engine::Handle<engine::Behaviour> pathVisualizer;
        engine::Handle<engine::Behaviour> agentVisualizer;
        engine::Handle<engine::Behaviour> pedestrianPath;
    };

    struct Meta : BoardGenerationRecord {
        std::vector<engine::Handle<engine::Behaviour>> pathGroups;
        // Grid coordinates.
        std::vector<std::vector<IntVec2>> solutionPaths;
        std::vector<engine::Handle<engine::Behaviour>> pathGoals;
        std::vector<engine::Handle<engine::Behaviour>> pathVisualizers;
        std::vector<engine::Handle<engine::Behaviour>> agentSpawners;
        std::vector<engine::Handle<engine::Behaviour>> agentSwallowers;
        std::vector<PedestrianMeta> pedestrians;
        std::vector<engine::Handle<engine::GameObject>> containers;
        engine::Handle<engine::Behaviour> boardCellVisualizer;
    };
};

}  // namespace RoadSort
