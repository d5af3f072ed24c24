// The level bot's strategy for road-sorting boards: it prints the board and its roads once, then takes the
// roads one at a time. While the draw-path hint is shown it first draws the hinted road through the cells
// the hint's hand traces (the road's solution cells on the board). Otherwise, and on a second try of a
// hinted road, for a road whose goal is still open it plans a stroke through the cells the board's
// autosolve would lay (the road's solution from the mid-start part's origin to the mid-end part's), projects
// each point to screen pixels as it touches it, touches down on the first of them on the board, moves through
// the rest a quarter of a cell per frame, lifts on the last one on the board, and waits for the next goal
// poll (whose aid closes an end off the board) before it takes the next open road. It touches nothing while
// the board's input is off (paused, completed, not the active board).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_camera_finger.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/util/IntVec2.h"

class Level;
namespace RoadSort {
class RoadSortBoard;
}

class RoadBoardDrag {
  public:
    using Printer = std::function<void(const std::string&)>;
    explicit RoadBoardDrag(Printer print) : print_(std::move(print)) {}

    // The level's board when it is a road-sorting board with a generation record (played by dragging).
    static RoadSort::RoadSortBoard* boardOf(Level& level);
    static bool playsByDragging(Level& level) { return boardOf(level) != nullptr; }
    // ", a Tutorial road level" for a road-sorting level (its type is known once its layout loaded); empty
    // for any other level.
    static std::string levelTypeText(Level& level);
    // One frame of the strategy.
    void step(Level& level);
    bool dragging() const { return phase_ == Phase::Moving; }
    // Lifts a finger still down and forgets the drag (the level ended under it).
    void stop();

    static constexpr int kStepsPerCell = 4;
    // A little over one goal poll (0.5 s).
    static constexpr int kPollFrames = 33;
    // Drags per road before the bot gives the road up.
    static constexpr int kMaxTries = 3;

  private:
    enum class Phase { Idle, Moving, Waiting };

    void describe(const RoadSort::RoadSortBoard& board);
    bool begin(RoadSort::RoadSortBoard& board);
    bool isRoadOpen(const RoadSort::RoadSortBoard& board, size_t road) const;
    // The cells autosolve would lay for the road, without the ends that lie off the board; empty when the
    // road's origins are not on its solution in order.
    static std::vector<IntVec2> cellsToDraw(const RoadSort::RoadSortBoard& board, size_t road);
    // The road of the generation record the shown draw-path hint traces and the cells of its trace.
    struct HintedRoad {
        size_t road = 0;
        std::vector<IntVec2> cells;
    };
    static std::optional<HintedRoad> hintedRoad(const RoadSort::RoadSortBoard& board);
    // Touches down on the first cell and plans the moves through the others.
    void startStroke(RoadSort::RoadSortBoard& board, const std::vector<IntVec2>& cells);

    Printer print_;
    Phase phase_ = Phase::Idle;
    engine::Handle<RoadSort::RoadSortBoard> board_;

    // The stroke's points on the board, in world space.
    std::vector<engine::Vector3> stroke_;
    size_t strokeAt_ = 0;
    size_t road_ = 0;
    std::vector<int> tries_;
    int frames_ = 0;
    // Projects the stroke when touched and tells when the camera holds still.
    MainCameraFinger finger_;
};
