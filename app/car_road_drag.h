// The level bot's strategy for car-road levels: for each entrance whose gates are still closed, in the
// order of the level's record, it draws the record's reference route with one finger, touching down on
// the entrance cell, moving a quarter of a cell per frame through the route and lifting on the exit cell,
// then waits a moment for the gates before the next entrance. Once every gate is open the buses play the
// level out by themselves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/main_camera_finger.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"

class Level;
namespace RoadSort {
class CarEntrancePoint;
class RoadSortLevel;
struct CarRoadLayout;
}  // namespace RoadSort

class CarRoadDrag {
  public:
    using Printer = std::function<void(const std::string&)>;
    explicit CarRoadDrag(Printer print) : print_(std::move(print)) {}

    // The record of a car-road level with entrances to connect; none otherwise.
    static const RoadSort::CarRoadLayout* layoutOf(Level& level);
    static bool playsByDragging(Level& level) { return layoutOf(level) != nullptr; }
    // One frame of the strategy.
    void step(Level& level);
    bool dragging() const { return phase_ == Phase::Moving; }
    // Lifts a finger still down and forgets the drag (the level ended under it).
    void stop();

    static constexpr int kStepsPerCell = 4;
    // A little longer than the gates take to open.
    static constexpr int kWaitFrames = 20;
    // Strokes per entrance before the bot gives it up.
    static constexpr int kMaxTries = 3;

  private:
    enum class Phase { Idle, Moving, Waiting };

    // The entrance of the record's colour; none when the level has none.
    static RoadSort::CarEntrancePoint* entranceOf(RoadSort::RoadSortLevel& level, int colorType);
    bool begin(RoadSort::RoadSortLevel& level, const RoadSort::CarRoadLayout& layout);

    Printer print_;
    Phase phase_ = Phase::Idle;
    engine::Handle<Level> level_;
    std::vector<engine::Vector3> stroke_;
    size_t strokeAt_ = 0;
    std::vector<int> tries_;
    int frames_ = 0;
    MainCameraFinger finger_;
};
