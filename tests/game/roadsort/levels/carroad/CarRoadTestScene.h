// A car-road level in code: an 8-column grid (cell size 1, gap 0.1) whose board covers six rows from
// boardFirstRow (4 unless given), the family registry with the built-in bus and view templates, and
// entrances whose ramps climb a column from row 0 to the board's first row and whose exits leave the
// board's last row in a column onto the three rows above it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/CarExitPoint.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/roadsort/board/carroad/RoadCarSpawner.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"

namespace carroad_test {

// Plays nothing of its own: the scene puts the board and the entrances in.
class CarRoadTestLevel : public RoadSort::RoadSortLevel {
    PP_TYPE_INLINE(CarRoadTestLevel, RoadSort::RoadSortLevel)
  public:
    void startLevel() override {}
    int successes = 0;
    int failures = 0;
};

// A pedestrian stand-in that counts its waves and seatings.
class WavingVisual : public RoadSort::PathAgentVisual {
    PP_TYPE_INLINE(WavingVisual, RoadSort::PathAgentVisual)
  public:
    int waves = 0;
    bool seated = false;
    void wave() override { ++waves; }
    void sitDown() override {
        seated = true;
        PathAgentVisual::sitDown();
    }
};

class TestQueue : public RoadSort::PedestrianPickUpQueue {
    PP_TYPE_INLINE(TestQueue, RoadSort::PedestrianPickUpQueue)
  public:
    std::vector<RoadSort::PathAgentVisual*> waiting;
    int handedOver = 0;
    RoadSort::PathAgentVisual* getNextPedestrian() override {
        if (waiting.empty()) return nullptr;
        RoadSort::PathAgentVisual* first = waiting.front();
        waiting.erase(waiting.begin());
        ++handedOver;
        return first;
    }
    RoadSort::PathAgentVisual* peekFirstPedestrian() const override {
        return waiting.empty() ? nullptr : waiting.front();
    }
};

class CarRoadTestScene {
  public:
    explicit CarRoadTestScene(int firstRow = 4) : boardFirstRow(firstRow), boardLastRow(firstRow + 5) {
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        flags = refs->gameObject().addComponent<FeatureFlags>();
        flags->vibration.setEnabled(true);
        level = engine::GameObject::create("Level")->addComponent<CarRoadTestLevel>();
        level->finishListeners.addListener(
            [this](bool success) { ++(success ? level->successes : level->failures); });
        grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        grid->gridWidth = 8;
        grid->gridHeight = boardLastRow + 4;
        grid->resetCellRegistration();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        board->boardToGridOffset = {0, boardFirstRow};
        board->boardWidth = 8;
        board->boardHeight = boardLastRow - boardFirstRow + 1;
    }

    // An entrance whose ramp runs up column `column` from row `firstRampRow` to the board's first row, and
    // its exit leaving the board's last row in `exitColumn`.
    RoadSort::CarEntrancePoint* addEntrance(const std::string& name, int column, int exitColumn,
                                            Common::ColorType color, int busCount, int firstRampRow = 0) {
        auto* exitObject = engine::GameObject::create(name + " exit", &level->transform());
        auto* exit = exitObject->addComponent<RoadSort::CarExitPoint>();
        exit->board = board;
        exit->gridPathWaypoints = waypoints(*exitObject, {{exitColumn, boardLastRow},
                                                          {exitColumn, boardLastRow + 1},
                                                          {exitColumn, boardLastRow + 2},
                                                          {exitColumn, boardLastRow + 3}});
        auto* object = engine::GameObject::create(name, &level->transform());
        auto* entrance = object->addComponent<RoadSort::CarEntrancePoint>();
        entrance->board = board;
        entrance->exit = exit;
        entrance->colorType = color;
        entrance->busCount = busCount;
        std::vector<IntVec2> ramp;
        for (int row = firstRampRow; row <= boardFirstRow; ++row)
            ramp.push_back({column, row});
        entrance->gridPathWaypoints = waypoints(*object, ramp);
        return entrance;
    }

    // A bus stop of the colour on the cell, with a queue of `waiting` pedestrians.
    std::pair<RoadSort::PedestrianPickUpCellBehavior*, TestQueue*> addBusStop(IntVec2 cell,
                                                                              Common::ColorType color,
                                                                              int waiting) {
        auto* object = engine::GameObject::create("BusStop", &level->transform());
        auto* queue = object->addComponent<TestQueue>();
        for (int i = 0; i < waiting; ++i)
            queue->waiting.push_back(
                engine::GameObject::create("Waiting", &object->transform())->addComponent<WavingVisual>());
        auto* stop = engine::GameObject::create("PedestrianPickUpCellBehavior", &object->transform())
                         ->addComponent<RoadSort::PedestrianPickUpCellBehavior>();
        stop->board = board;
        stop->cell = cell;
        stop->color = color;
        stop->pedestrianQueue = queue;
        return {stop, queue};
    }

    void frames(int n) { engine.runFrames(n, 1.0f / 60.0f); }
    void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }
    void touch(RoadSort::CarEntrancePoint* e, IntVec2 cell) { e->handleTouch(cell, {}, true); }
    void lift(RoadSort::CarEntrancePoint* e) { e->handleTouch(e->getLastCell(), {}, false); }
    // Every entrance hears every touch, as from the board's controller.
    void touchAll(IntVec2 cell) {
        for (auto* e : entrances())
            touch(e, cell);
    }
    void liftAll() {
        for (auto* e : entrances())
            lift(e);
    }
    // Draws the road straight up the entrance's column to its exit cell (same column), a cell a touch, and
    // lifts.
    void drawStraight(RoadSort::CarEntrancePoint* e) {
        const int column = e->gridPosition().x;
        for (int row = boardFirstRow; row <= boardLastRow + 1; ++row)
            touch(e, {column, row});
        lift(e);
    }
    // Touches each cell of a walk through the corners, a cell a touch, and lifts.
    void drawThrough(RoadSort::CarEntrancePoint* e, const std::vector<IntVec2>& corners) {
        for (size_t i = 0; i + 1 < corners.size(); ++i)
            for (IntVec2 at = corners[i]; at != corners[i + 1];) {
                touch(e, at);
                const IntVec2 d = corners[i + 1] - at;
                at = at + (d.x != 0 ? IntVec2{d.x > 0 ? 1 : -1, 0} : IntVec2{0, d.y > 0 ? 1 : -1});
            }
        touch(e, corners.back());
        lift(e);
    }
    std::vector<RoadSort::CarEntrancePoint*> entrances() const {
        std::vector<RoadSort::CarEntrancePoint*> all;
        for (const auto& h : level->entrancePoints)
            if (h) all.push_back(h.get());
        return all;
    }
    std::vector<RoadSort::Car*> cars(const RoadSort::CarEntrancePoint* e) const {
        return e->roadCarSpawner ? e->roadCarSpawner->getCars() : std::vector<RoadSort::Car*>{};
    }
    bool holds(const RoadSort::CarEntrancePoint* e, IntVec2 cell) const {
        const auto& p = e->path->path;
        return std::find(p.begin(), p.end(), cell) != p.end();
    }

    const int boardFirstRow;
    const int boardLastRow;
    engine::LogCapture log;
    engine::Engine engine;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    FeatureFlags* flags = nullptr;
    CarRoadTestLevel* level = nullptr;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;

  private:
    static RoadSort::GridPathWaypoints* waypoints(engine::GameObject& owner, std::vector<IntVec2> cells) {
        auto* w = engine::GameObject::create("Waypoints", &owner.transform())
                      ->addComponent<RoadSort::GridPathWaypoints>();
        w->waypoints = std::move(cells);
        return w;
    }
};

}  // namespace carroad_test
