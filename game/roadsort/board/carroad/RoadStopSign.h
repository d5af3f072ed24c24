// A stop sign on a road cell, facing one grid direction. At level start it adds the cell behaviour that
// holds the rule: a bus entering the cell in the sign's direction stands at least kMinimumStopSeconds,
// and then as long as a bus of another colour is near the crossing cell in front of the sign (within
// kTowardsCells total cell sizes before it, kAwayCells past it), looking again every kRecheckSeconds.
// Buses passing in other directions ignore the sign.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/GridPosition.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/SingleCellBehavior.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class BoardLevel;
class Car;

class RoadStopSignCellBehavior : public Jam::SingleCellBehavior {
    PP_TYPE_NAMED(RoadStopSignCellBehavior, Jam::SingleCellBehavior, "RoadSort.RoadStopSignCellBehavior")
  public:
    static void describe(engine::TypeBuilder<RoadStopSignCellBehavior>& t) {
        t.field("normal", &RoadStopSignCellBehavior::normal);
    }

    static constexpr float kMinimumStopSeconds = 0.25f;
    static constexpr float kRecheckSeconds = 0.5f;
    static constexpr float kTowardsCells = 3.0f;
    static constexpr float kAwayCells = 1.5f;

    IntVec2 normal;
    engine::Handle<BoardLevel> level;

    void initialize() override;
    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
        return true;
    }
    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) override;
    // Whether a bus of another colour than `car`'s is near the crossing in front of the sign.
    bool shouldCarStop(const Car* car) const;

  private:
    engine::Task doStopSequence(engine::Handle<Car> car);
};

class RoadStopSign : public LevelStartAwareBehavior, public Generatable {
    PP_TYPE_NAMED(RoadStopSign, LevelStartAwareBehavior, "RoadSort.RoadStopSign")
  public:
    static void describe(engine::TypeBuilder<RoadStopSign>& t) {
        t.field("board", &RoadStopSign::board).field("position", &RoadStopSign::position);
    }

    engine::Handle<RoadSortBoard> board;
    engine::Handle<Jam::GridPosition> position;

    // Adds the cell behaviour on the sign's cell, facing the sign's forward direction.
    void initialize() override;
    // Orients the sign by its grid position when that is set.
    void generate() override;
};

}  // namespace RoadSort
