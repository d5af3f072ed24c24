// What the board and its roads ask of the road-sorting level above them. The road-sorting level derives
// from it, so the board needs nothing of the level module.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "game/core/Level.h"
#include "game/util/IntVec2.h"

namespace engine {
class GameObject;
class Transform;
class Material;
}  // namespace engine

namespace RoadSort {

// The widgets the fill and erase boosters play over the board.
enum class BoardBoosterWidget { Brush, Hammer };

class RoadSortBoard;
class DrawablePath;
class DrawablePathGroup;
class CarEntrancePoint;
class Car;

class BoardLevel : public Level {
    PP_TYPE_NAMED(BoardLevel, Level, "RoadSort.BoardLevel")
  public:
    // Roads retrace only a few cells on bonus levels.
    bool isBonusLevel() const override { return false; }
    // Called by a board once it is completed.
    virtual void handleBoardComplete(RoadSortBoard* board) { (void)board; }
    // Whether the player may draw `part` into the grid cell; the road-sorting level refuses while its
    // simulation runs.
    virtual bool canDrawRoad(const DrawablePath* part, IntVec2 cell) const {
        (void)part;
        (void)cell;
        return true;
    }
    // The template of a road target's view, none when the level has none.
    virtual const engine::GameObject* roadTargetViewTemplate() const { return nullptr; }
    // The board being played, none when there is none.
    virtual RoadSortBoard* getBoard() const { return nullptr; }
    // Shows a booster's widget at `position` under the level and starts its smash; nothing when the
    // level has no widget template.
    virtual void playBoosterWidget(BoardBoosterWidget widget, engine::Vector3 position) {
        (void)widget;
        (void)position;
    }
    // The template of a board coin's visual, none when the level has none.
    virtual const engine::GameObject* coinVisualTemplate() const { return nullptr; }

    // The car-road mechanic: what its entrances, buses and cells ask of the level. A level without it
    // keeps no entrances, lets every road be drawn and has no templates.
    virtual void registerCarEntrancePoint(CarEntrancePoint* point) { (void)point; }
    // Stacks the entrance's road above the others.
    virtual void popRoadToTop(CarEntrancePoint* point) { (void)point; }
    // The entrance's place in the stacking order; 0 when the level keeps none.
    virtual int getEntranceIndex(const CarEntrancePoint* point) const {
        (void)point;
        return 0;
    }
    // Whether the entrance may draw its road into the cell now.
    virtual bool canDrawCarRoad(const CarEntrancePoint* point, IntVec2 cell) const {
        (void)point;
        (void)cell;
        return true;
    }
    virtual void handlePathChanged(CarEntrancePoint* point) { (void)point; }
    virtual void handleCarEntranceCompleted(CarEntrancePoint* point) { (void)point; }
    // Every entrance's buses near a road cell: up to `towards` before it, up to `away` past it.
    virtual std::vector<Car*> getAllCarsWithinDistanceFromCell(IntVec2 cell, float towards,
                                                               float away) const {
        (void)cell;
        (void)towards;
        (void)away;
        return {};
    }
    // The templates of a bus, of the entrance and exit views and of a crash's explosion.
    virtual const engine::GameObject* carTemplate() const { return nullptr; }
    virtual const engine::GameObject* carEntranceViewTemplate() const { return nullptr; }
    virtual const engine::GameObject* carExitViewTemplate() const { return nullptr; }
    virtual const engine::GameObject* carExplosionTemplate() const { return nullptr; }
    // The seats of a bus's body, in seat order; none without a body.
    virtual std::vector<engine::Transform*> carSeatsOf(const engine::GameObject& car) const {
        (void)car;
        return {};
    }
    // The material of the road obstacles' bands, none when the level has none.
    virtual std::shared_ptr<engine::Material> obstacleMaterial() const { return nullptr; }
    // Creates the draw-path hint for `board`'s roads at these indexes of its generation record, on a new
    // object "HandHint" under the level, and answers that object; none when the level has no hint.
    virtual engine::GameObject* createDrawPathHint(RoadSortBoard& board, const std::vector<size_t>& roads) {
        (void)board;
        (void)roads;
        return nullptr;
    }
    // Whether a draw-path hint is shown among the level's active objects.
    virtual bool isDrawPathHintShown() const { return false; }
};

}  // namespace RoadSort
