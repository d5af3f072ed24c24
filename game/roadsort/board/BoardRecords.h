// Records the level generators leave on a board. The board only holds them; the generators' own record
// types derive from these and are read back by the generators, boosters and hints.
#pragma once

namespace RoadSort {

// What was generated on the board, road by road.
struct BoardGenerationRecord {
    virtual ~BoardGenerationRecord() = default;
};

// The board's place in a multi-board map.
struct BoardMapRecord {
    virtual ~BoardMapRecord() = default;
};

// Drives a gradual generation of the board.
struct BoardGenerationDriver {
    virtual ~BoardGenerationDriver() = default;
};

}  // namespace RoadSort
