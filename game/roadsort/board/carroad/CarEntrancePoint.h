// Where the buses of the car-road mechanic enter the board. Its ramp (authored waypoints, the last one the
// entrance cell on the board) starts the road the player draws across the board to the paired exit; the
// road is complete while it holds the exit cell, and the level starts the buses once every entrance is
// complete. Obstacle cells refuse it.
//
// Touches arrive through the board's cell-touch listeners. A touch is refused (the road kept as it was)
// when it jumps more than one column from the road's end, when the level refuses drawing (simulation, or
// another entrance drawing or ending there), outside the board and the exit, on the exit cell before the
// road passes every pick-up of its colour (the gate shakes, its pedestrians turn angry), and, before a
// stroke has begun, anywhere but on the road or straight on from its end.
//
// busCount is the authored number of buses; exitedBusCount counts those that crossed the exit, and the
// entrance is done once every one of them has.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/ColorType.h"
#include "game/core/Direction.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortPath.h"
#include "game/util/Cooldown.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class BoardLevel;
class Car;
class CarExitPoint;
class RoadCarSpawner;
class RoadSortBoard;
class RoadSortRoad;

// The entrance's view: the arrow pointing into the board while the road has not reached it.
class CarEntrancePointView : public engine::Behaviour {
    PP_TYPE_NAMED(CarEntrancePointView, engine::Behaviour, "RoadSort.CarEntrancePointView")
  public:
    static void describe(engine::TypeBuilder<CarEntrancePointView>& t);

    engine::Handle<engine::GameObject> arrow;

    // The arrow's first renderer takes the colour darkened by 0.2 in red, green and blue.
    void setColor(engine::Color color);
};

class CarEntrancePoint : public LevelStartAwareBehavior,
                         public Jam::CellComponent,
                         public Jam::CellPlaceable,
                         public Generatable {
    PP_TYPE_NAMED(CarEntrancePoint, LevelStartAwareBehavior, "RoadSort.CarEntrancePoint")
  public:
    static void describe(engine::TypeBuilder<CarEntrancePoint>& t);

    static constexpr float kEmojiCooldownSeconds = 3.0f;

    engine::Handle<RoadSortBoard> board;
    Common::Direction direction = Common::Direction::Up;
    engine::Handle<GridPathWaypoints> gridPathWaypoints;
    IntVec2 normal;
    // The road's drawer; the level stacks its transform above earlier roads.
    engine::Handle<RoadDrawer> roadDrawer;
    engine::Handle<BoardLevel> level;
    // The drawn road; its path is the cell list.
    engine::Handle<RoadSortPath> path;
    bool isDrawingPath = false;
    engine::Handle<CarExitPoint> exit;
    engine::Handle<CarEntrancePointView> view;
    Common::ColorType colorType = Common::ColorType::Unknown;
    std::vector<IntVec2> entranceRampCells;
    engine::Handle<RoadCarSpawner> roadCarSpawner;
    bool complete = false;
    bool simulating = false;
    // Authored: the buses this entrance sends, in all.
    int busCount = 0;
    int spawnedBusCount = 0;
    // Buses counted out at an exit.
    int exitedBusCount = 0;
    Cooldown emojiCooldown{kEmojiCooldownSeconds};
    IntVec2 currentTouchCellPosition;
    IntVec2 currentTouchCellPivot;
    bool ignorePathChanges = false;

    // The entrance cell: the last ramp waypoint; zero without waypoints.
    IntVec2 gridPosition() const;
    void initialize() override;
    // Outside play (or without a view) puts the view from the level's template on the entrance cell.
    void orient();
    void generate() override { orient(); }
    void refreshArrowVisibility();
    void handleTouch(IntVec2 cellPosition, IntVec2 cellPivot, bool touchdown);
    void handlePathChanged(IntVec2 cellPosition);
    // Opens or closes the exit's gates; `complete` follows.
    void setGatesOpen(bool gatesOpen);
    // This entrance's buses near a road cell: those past it by less than `movingAwayDistance` and those
    // before it by less than `movingTowardsDistance`, measured along the road.
    std::vector<Car*> getAllCarsWithinDistanceFromCell(IntVec2 cell, float movingTowardsDistance,
                                                       float movingAwayDistance) const;
    void stopCars();
    void beginSimulation();
    void handleCarExited(Car* car);
    int remainingBusCount() const { return busCount - exitedBusCount; }
    bool didAllBusesCrossExit() const { return remainingBusCount() <= 0; }
    bool canSpawnCar() const { return spawnedBusCount < busCount; }
    void handleCarSpawned(Car* car) {
        (void)car;
        ++spawnedBusCount;
    }
    bool isSimulating() const { return simulating; }
    bool isDrawing() const { return isDrawingPath; }
    bool isComplete() const { return complete; }
    engine::Color getColor() const;
    // The entrance road; none before it is first built.
    RoadSortRoad* getRoad() const;
    // The road's last cell; zero for an empty road.
    IntVec2 getLastCell() const;

    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
        return true;
    }
    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) override {
        (void)placeable;
        (void)cell;
    }

  protected:
    void start() override;

  private:
    bool refuseTouch(IntVec2 cell);
    void playAngryEmojis();
    // Builds the entrance road from the road's cells.
    void rebuildRoad();
    engine::Task openGatesNextFrame();
};

}  // namespace RoadSort
