// Hands the touches on a board to its drawn roads. It follows a horizontal touch plane through the board
// (a child "TouchPlane" made at start) and gives each touch to the touchable closest to the finger: the
// first one registered among those equally close. The board switches its input on and off; while input is
// off events are dropped and a held touch keeps its touchable.
//
// Cell-touch listeners hear, while input is on, the grid cell under the finger and its pivot with true at
// touch-down and at every move, and once with false when the finger lifts, whether or not a touchable holds
// the touch.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortTouchable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadSortBoard;

class RoadSortBoardTouchController : public engine::Behaviour {
    PP_TYPE_NAMED(RoadSortBoardTouchController, engine::Behaviour, "RoadSort.RoadSortBoardTouchController")
  public:
    static void describe(engine::TypeBuilder<RoadSortBoardTouchController>& t) {
        t.field("inputEnabled", &RoadSortBoardTouchController::inputEnabled);
    }

    using RoadSortBoardTouchListener =
        engine::Event<IntVec2 /*cellPosition*/, IntVec2 /*touchCellPivot*/, bool /*touchDown*/>;
    using VectorRoadSortBoardTouchListener =
        engine::Event<IntVec2 /*cellPosition*/, engine::Vector2 /*touchCellPivot*/, bool /*touchDown*/>;

    engine::Handle<RoadSortBoard> board;
    engine::Handle<BoardLevel> level;
    engine::Handle<TouchPlane> touchPlane;
    RoadSortBoardTouchListener touchListener;
    VectorRoadSortBoardTouchListener vectorTouchListener;
    // Touches are taken from construction on, until the board first refreshes its input.
    bool inputEnabled = true;

    void registerTouchable(RoadSortTouchable* touchable);
    void unregisterTouchable(const RoadSortTouchable* touchable);
    // Live touchables in registration order.
    std::vector<RoadSortTouchable*> registeredTouchListeners() const;
    RoadSortTouchable* currentTouchable() const;
    RoadSortTouchable* getClosestTouchable(engine::Vector3 position) const;

    void handleTouchToggled(engine::Vector3 position, bool touchdown);
    void handleTouchMoved(engine::Vector3 position, engine::Vector3 delta);
    // Where the hub's latest touch meets the plane; the reported position when it misses.
    engine::Vector3 fingerOnPlane(engine::Vector3 reported) const;

  protected:
    // Finds the level and makes the touch plane.
    void start() override;

  private:
    // A touchable that is a scene object is skipped once it is destroyed.
    struct Entry {
        RoadSortTouchable* touchable = nullptr;
        engine::ObjectId id;
        bool isAlive() const { return !id || engine::Object::isAlive(id); }
    };
    Entry makeEntry(RoadSortTouchable* touchable) const;
    void raiseCellTouch(engine::Vector3 position, bool touchDown);

    std::vector<Entry> touchables_;
    Entry current_;
};

}  // namespace RoadSort
