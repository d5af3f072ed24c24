// Where the buses of one entrance leave the board: waypoint 0 is the board cell in front of the gate,
// waypoint 1 the exit cell, further waypoints carry the exit road on. Every waypoint is a cell component
// of the grid, so a bus entering one is counted out at its entrance. Its view opens the gates once the
// entrance's road reaches the exit cell and shakes them when a road is refused there.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/Direction.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/util/Cooldown.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class BoardLevel;
class CarEntrancePoint;
class RoadSortBoard;
class RoadSortRoad;

class CarExitPointView : public engine::Behaviour {
    PP_TYPE_NAMED(CarExitPointView, engine::Behaviour, "RoadSort.CarExitPointView")
  public:
    static void describe(engine::TypeBuilder<CarExitPointView>& t);

    static constexpr float kShakeCooldownSeconds = 0.5f;

    std::vector<engine::Handle<engine::Transform>> gates;
    bool open = false;
    engine::Handle<engine::MeshRenderer> arch;
    std::vector<engine::Handle<engine::MeshRenderer>> doors;
    engine::Handle<engine::Transform> gateContainer;
    Cooldown shakeCooldown{kShakeCooldownSeconds};
    engine::Handle<engine::MeshRenderer> arrow;
    // Shakes started, for what watches the gate.
    int shakeCount = 0;

    // Only a change moves the gates: they fold away when opening and come back when closing.
    void setGateOpen(bool b);
    // At most once per kShakeCooldownSeconds: shakes the gates and plays a warning vibration.
    void shake();
    void setColor(engine::Color color);

  private:
    engine::Task foldGateDown(engine::Transform* gate);
};

class CarExitPoint : public LevelStartAwareBehavior, public Jam::CellComponent, public Generatable {
    PP_TYPE_NAMED(CarExitPoint, LevelStartAwareBehavior, "RoadSort.CarExitPoint")
  public:
    static void describe(engine::TypeBuilder<CarExitPoint>& t);

    Common::Direction direction = Common::Direction::Up;
    engine::Handle<RoadSortBoard> board;
    engine::Handle<GridPathWaypoints> gridPathWaypoints;
    IntVec2 normal;
    engine::Handle<CarExitPointView> view;
    std::vector<IntVec2> exitRampCells;
    engine::Handle<BoardLevel> level;
    engine::Handle<RoadDrawer> roadDrawer;
    // Set by the entrance when it starts.
    engine::Handle<CarEntrancePoint> entrance;

    // Waypoint 1; zero without it.
    IntVec2 getExitCell() const { return waypointAt(1); }
    // The waypoint at the index; zero past the list.
    IntVec2 waypointAt(size_t index) const;
    bool hasWaypoint(IntVec2 cell) const;
    // The exit road; none before it is built.
    RoadSortRoad* getRoad() const;
    void initialize() override;
    // Outside play (or without a view) puts the view from the level's template on waypoint 0.
    void generate() override;
    void setGateOpen(bool b);
    void shake();

    bool canPlace(Jam::CellPlaceable* placeable, IntVec2 cell) override;
    // A bus entering a waypoint is counted out.
    void handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) override;

  protected:
    void start() override;

  private:
    const std::vector<IntVec2>* waypoints() const;
};

}  // namespace RoadSort
