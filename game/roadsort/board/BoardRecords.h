// Records the level generators leave on a board. The board reads the road lists of the generation record
// (autosolve, the fill and erase boosters); the generators' own record types derive from these.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/ui/EmojiType.h"
#include "game/util/Array2D.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

// One pedestrian road and the objects generated for it.
struct BoardPedestrianRecord {
    // Index of the road that picks the pedestrians up.
    int pickUpPathIndex = -1;
    engine::Handle<engine::Behaviour> path;
    engine::Handle<engine::Behaviour> spawner;
    engine::Handle<engine::Behaviour> swallower;
    engine::Handle<engine::Behaviour> pathVisualizer;
    engine::Handle<engine::Behaviour> agentVisualizer;
    engine::Handle<engine::Behaviour> pedestrianPath;
    engine::Handle<engine::Behaviour> emotionMonitor;
    std::vector<engine::Handle<engine::Behaviour>> barriers;
};

// What was generated on the board: one entry per road in generation order in each index-aligned list (an
// erased road's entries become none; the lists keep their length), the pedestrian roads, and the
// generated objects cleaned up with the board.
struct BoardGenerationRecord {
    virtual ~BoardGenerationRecord() = default;

    // DrawablePathGroup per road.
    std::vector<engine::Handle<engine::Behaviour>> pathGroups;
    // Grid coordinates.
    std::vector<std::vector<IntVec2>> solutionPaths;
    // PathAgentGoal per road.
    std::vector<engine::Handle<engine::Behaviour>> pathGoals;
    std::vector<engine::Handle<engine::Behaviour>> pathVisualizers;
    std::vector<engine::Handle<engine::Behaviour>> agentSpawners;
    std::vector<engine::Handle<engine::Behaviour>> agentSwallowers;
    std::vector<BoardPedestrianRecord> pedestrians;
    std::vector<engine::Handle<engine::GameObject>> containers;
    engine::Handle<engine::Behaviour> boardCellVisualizer;

    // Redraws the board's cells after roads were taken off it; the level's record knows the visualizer.
    virtual void redrawBoardCells() {}
};

// The board's place in a multi-board map.
struct BoardMapRecord {
    virtual ~BoardMapRecord() = default;
    // The emoji the map's special passenger shows on boarding; Unknown for none.
    virtual EmojiType specialPedestrianPickedUpEmoji() const { return EmojiType::Unknown; }
};

// Numberlink board records: plain data of boards whose pairs of end cells are to be connected.
struct NumberlinkPair {
    IntVec2 a;
    IntVec2 b;
};

struct NumberlinkMeta {
    std::vector<NumberlinkPair> pairs;
    int width = 5;
    int height = 5;
    // One value per cell.
    Array2D<int> grid;
};

struct NumberlinkPath {
    NumberlinkPair pair;
    std::vector<IntVec2> path;
};

struct NumberlinkSolution {
    int getHeuristicValue() const { return 0; }
};

// Drives a gradual generation of the board.
struct BoardGenerationDriver {
    virtual ~BoardGenerationDriver() = default;
};

}  // namespace RoadSort
