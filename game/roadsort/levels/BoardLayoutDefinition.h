// One road-sorting board's layout: its size in cells, the roads the player must draw (a road's place in
// the list is its road index) and the pedestrians waiting beside them. Cells are board cells, (0, 0) the
// lower left, neighbours the four orthogonal cells.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

// The first field of an authored record that cannot be played: its JSON path below the record
// ("/paths/1/cells/3") and what was expected there. No path: the record is sound.
struct RecordFault {
    std::string path;
    std::string reason;
    explicit operator bool() const { return !path.empty(); }
};

struct BoardLayoutDefinition {
    // The widest and tallest board: a board of 16 cells a side still shows its cells at a tappable size on
    // a phone screen, and every board's cell count stays small.
    static constexpr int kMaxBoardSide = 16;

    struct Path {
        // Start to end; consecutive cells are orthogonal neighbours.
        std::vector<IntVec2> cells;
        // Whether each end may be lengthened to its segment's edge.
        bool canExpandStartVertically = true;
        bool canExpandStartHorizontally = true;
        bool canExpandEndVertically = true;
        bool canExpandEndHorizontally = true;

        Path clone() const { return *this; }
        static void describe(engine::StructBuilder<Path>& b);
    };

    struct Pedestrian {
        // The cells the pedestrians walk, the last being where they wait.
        Path path;
        // The road whose cars pick them up.
        int pickUpPathIndex = 0;

        Pedestrian clone() const { return {path.clone(), pickUpPathIndex}; }
        static void describe(engine::StructBuilder<Pedestrian>& b);
    };

    IntVec2 boardSize;
    std::vector<Path> paths;
    std::vector<Pedestrian> pedestrians;
    bool hard = false;

    // Deep copy of size, paths and pedestrians; `hard` is not carried over.
    BoardLayoutDefinition clone() const;
    bool empty() const { return paths.empty() && pedestrians.empty(); }

    // Every orthogonal neighbour of the pedestrian's cells that is not one of them (also off the board).
    static std::vector<IntVec2> getPedestrianPickUpCells(const Pedestrian& pedestrian);
    // The first cell of the pick-up road beside the pedestrian's waiting cell; (-1, -1) when none.
    IntVec2 getPedestrianPickUpCell(const Pedestrian& pedestrian) const;

    // A layout that can be played: a board of 1 to kMaxBoardSide cells a side, every road and pedestrian
    // line of at least one cell, each on the board and a neighbour of the one before it, no cell in two
    // lines (or twice in one), and every pedestrian picked up by one of the roads. An empty layout (to be
    // generated) only needs its size. The fault names the first field that breaks this.
    RecordFault findFault() const;

    static void describe(engine::StructBuilder<BoardLayoutDefinition>& b);
};

}  // namespace RoadSort
