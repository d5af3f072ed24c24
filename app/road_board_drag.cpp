/*
 * Turns one open road at a time into a list of world points and plays them as a single touch.
 * step() drives it: a new board resets the state, then Idle asks begin() for a road, Moving sends
 * one point per call and lifts after the last, and Waiting lets time pass before Idle comes round
 * again. begin() takes its cells from the shown hint or from the recorded solution and hands them
 * to startStroke(), which touches down. The road index, the tries per road and the position in the
 * stroke carry over between calls.
 */
#include "app/road_board_drag.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "game/core/Level.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadDrawPathHint.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/TransformUtils.h"

namespace {

std::string cellText(IntVec2 cell) {
    return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

}  // namespace

// The gate for the rest of the class: describe(), isRoadOpen(), cellsToDraw() and begin()
// dereference levelMeta, and startStroke() the grid, without a check, so they may only be given a
// board that came through here.
RoadSort::RoadSortBoard* RoadBoardDrag::boardOf(Level& level) {
    auto* boardLevel = dynamic_cast<RoadSort::BoardLevel*>(&level);
    RoadSort::RoadSortBoard* board = boardLevel ? boardLevel->getBoard() : nullptr;
    return board && board->levelMeta && board->grid ? board : nullptr;
}

std::string RoadBoardDrag::levelTypeText(Level& level) {
    const auto* road = dynamic_cast<RoadSort::RoadSortLevel*>(&level);
    if (!road) return "";
    using Type = RoadSort::RoadSortLevel::LevelType;
    // A type that has no entry in the name table falls through to the general text below.
    for (const auto& [type, name] : engine::EnumNames<Type>::names())
        if (type == road->levelType) return std::string(", a ") + name + " road level";
    return ", a road level";
}

void RoadBoardDrag::describe(const RoadSort::RoadSortBoard& board) {
    const RoadSort::BoardGenerationRecord& meta = *board.levelMeta;
    print_("road board " + std::to_string(board.boardWidth) + "x" + std::to_string(board.boardHeight) + ", " +
           std::to_string(meta.solutionPaths.size()) + " roads, " + std::to_string(meta.pedestrians.size()) +
           " pedestrian walkways");
    for (size_t i = 0; i < meta.solutionPaths.size(); ++i) {
        const std::vector<IntVec2>& solution = meta.solutionPaths[i];
        if (solution.empty()) continue;
        bool picksUp = false;
        // A walkway refers to its road by the zero-based index, while the printed road number
        // starts at one.
        for (const RoadSort::BoardPedestrianRecord& walkway : meta.pedestrians)
            picksUp = picksUp || walkway.pickUpPathIndex == int(i);
        print_("road " + std::to_string(i + 1) + ": " + cellText(solution.front()) + " to " +
               cellText(solution.back()) + ", " + std::to_string(solution.size()) + " cells" +
               (picksUp ? ", picks up pedestrians" : ""));
    }
}

// The road index runs through three separate lists, solutions, groups and goals, so it is checked
// against the length of each. cellsToDraw() indexes the first two unchecked and relies on this
// having returned true for the road.
bool RoadBoardDrag::isRoadOpen(const RoadSort::RoadSortBoard& board, size_t road) const {
    const RoadSort::BoardGenerationRecord& meta = *board.levelMeta;
    if (road >= meta.solutionPaths.size() || meta.solutionPaths[road].size() < 2) return false;
    if (road >= meta.pathGroups.size() || !meta.pathGroups[road]) return false;
    const auto* goal = road < meta.pathGoals.size()
                           ? dynamic_cast<const RoadSort::PathAgentGoal*>(meta.pathGoals[road].get())
                           : nullptr;
    return goal && !goal->isGoalComplete();
}

std::vector<IntVec2> RoadBoardDrag::cellsToDraw(const RoadSort::RoadSortBoard& board, size_t road) {
    const RoadSort::BoardGenerationRecord& meta = *board.levelMeta;
    const auto* group = dynamic_cast<const RoadSort::DrawablePathGroup*>(meta.pathGroups[road].get());
    const std::vector<IntVec2>& solution = meta.solutionPaths[road];
    // The mid-start and mid-end parts are read by position, at 1 and 2, which holds only for a
    // group of exactly four parts.
    if (!group || group->drawablePaths.size() != 4) return {};
    const RoadSort::DrawablePath* midStart = group->drawablePaths[1].get();
    const RoadSort::DrawablePath* midEnd = group->drawablePaths[2].get();
    if (!midStart || !midEnd) return {};
    // What autosolve lays: the solution from the mid-start part's origin to the mid-end part's.
    auto from = std::find(solution.begin(), solution.end(), midStart->firstCell());
    auto to = std::find(solution.begin(), solution.end(), midEnd->firstCell());
    // The order test comes before the range is used, since a start behind the end would make an
    // invalid range. Equal positions pass here and are turned away by the two-cell minimum at the
    // end.
    if (from == solution.end() || to == solution.end() || from > to) return {};
    // From here the range is half open, with its end one past the last cell to draw.
    ++to;
    // The finger stays on the board; the goal manager's aid closes an end that lies off it.
    auto onBoard = [&board](IntVec2 c) { return board.isWithinBounds(c.x, c.y); };
    // Only the ends are trimmed; a cell off the board between two cells on it stays. With the
    // origins at solution indexes 0 and 5 and just those two cells off the board, the result is
    // cells 1 to 4.
    from = std::find_if(from, to, onBoard);
    while (to != from && !onBoard(*(to - 1)))
        --to;
    return to - from >= 2 ? std::vector<IntVec2>(from, to) : std::vector<IntVec2>{};
}

std::optional<RoadBoardDrag::HintedRoad> RoadBoardDrag::hintedRoad(const RoadSort::RoadSortBoard& board) {
    auto* level = TransformUtils::findParent<RoadSort::RoadSortLevel>(&board.transform(), true);
    if (!level) return std::nullopt;
    std::vector<RoadSort::RoadDrawPathHint*> hints;
    TransformUtils::findAll<RoadSort::RoadDrawPathHint>(&level->transform(), hints, 5, false);
    for (const RoadSort::RoadDrawPathHint* hint : hints) {
        const int shown = hint->hintedRoad();
        // The hint's number counts within its own list of groups, not within the board's record,
        // so the group is looked up there and then matched by identity to find the record's index.
        if (hint->board.get() != &board || shown < 0 || size_t(shown) >= hint->pathGroups.size()) continue;
        const RoadSort::DrawablePathGroup* group = hint->pathGroups[size_t(shown)].get();
        const auto& groups = board.levelMeta->pathGroups;
        for (size_t i = 0; group && i < groups.size(); ++i)
            if (groups[i].get() == group) return HintedRoad{i, hint->tracedCells()};
    }
    return std::nullopt;
}

void RoadBoardDrag::startStroke(RoadSort::RoadSortBoard& board, const std::vector<IntVec2>& cells) {
    stroke_.clear();
    engine::Vector3 from = board.grid->getWorldCellPosition(cells.front(), true, true);
    stroke_.push_back(from);
    // Each cell after the first adds four evenly spaced points, the last of them exactly on the
    // cell, so three cells give 1 + 2 * 4 = 9 points.
    for (size_t c = 1; c < cells.size(); ++c) {
        const engine::Vector3 to = board.grid->getWorldCellPosition(cells[c], true, true);
        for (int s = 1; s <= kStepsPerCell; ++s)
            stroke_.push_back(from + (to - from) * (float(s) / kStepsPerCell));
        from = to;
    }
    engine::InputInjector::beginTouch(0, finger_.pixelOf(stroke_.front()));
    // Index of the next point to send; point 0 has just gone out with the touch-down.
    strokeAt_ = 1;
    phase_ = Phase::Moving;
}

// Returning false leaves the phase at Idle, so step() asks again on a later frame.
bool RoadBoardDrag::begin(RoadSort::RoadSortBoard& board) {
    const engine::Camera* camera = engine::Camera::main();
    const RoadSort::RoadSortBoardTouchController* touch = board.touchController.get();
    if (!camera || !touch || !touch->inputEnabled) return false;
    const RoadSort::BoardGenerationRecord& meta = *board.levelMeta;
    const size_t count = meta.solutionPaths.size();
    // Counts already made are kept; only newly added roads start at zero.
    tries_.resize(count, 0);
    // The shown hint first, the way its hand traces the road; a second try of that road follows the record.
    if (const std::optional<HintedRoad> hinted = hintedRoad(board);
        hinted && hinted->road < count && isRoadOpen(board, hinted->road) && tries_[hinted->road] == 0 &&
        hinted->cells.size() >= 2) {
        ++tries_[hinted->road];
        road_ = hinted->road;
        print_("following the hint along road " + std::to_string(road_ + 1));
        startStroke(board, hinted->cells);
        return true;
    }
    for (size_t k = 0; k < count; ++k) {
        // The modulo is needed because step() may leave the index one past the last road: with
        // three roads, 3 wraps to 0. With no roads the loop body never runs, so there is no
        // division by zero.
        const size_t road = (road_ + k) % count;
        if (!isRoadOpen(board, road) || tries_[road] >= kMaxTries) continue;
        // Charged before the cells are known, so a road that yields no stroke also uses up its
        // tries instead of being planned again without end.
        ++tries_[road];
        road_ = road;
        const std::vector<IntVec2> solution = cellsToDraw(board, road);
        if (solution.empty()) continue;
        startStroke(board, solution);
        return true;
    }
    return false;
}

void RoadBoardDrag::stop() {
    // The point before strokeAt_ is the last one sent, so the finger lifts where it already is
    // rather than jumping ahead.
    if (phase_ == Phase::Moving && !stroke_.empty())
        engine::InputInjector::endTouch(0, finger_.pixelOf(stroke_[std::min(strokeAt_, stroke_.size()) - 1]));
    phase_ = Phase::Idle;
}

void RoadBoardDrag::step(Level& level) {
    RoadSort::RoadSortBoard* board = boardOf(level);
    if (!board) return;
    if (board != board_.get()) {
        // Must run before the new board is stored and the counts are cleared, so that a touch
        // begun on the old board does not stay down.
        stop();
        board_ = board;
        road_ = 0;
        tries_.clear();
        describe(*board);
    }
    ++frames_;
    switch (phase_) {
        case Phase::Idle:
            // The camera is asked first so that its stored pose is refreshed on every Idle frame,
            // whatever the board's state.
            if (!finger_.cameraMoved() && !board->isCompleted()) begin(*board);
            return;
        case Phase::Moving:
            if (strokeAt_ < stroke_.size()) {
                engine::InputInjector::moveTouch(0, finger_.pixelOf(stroke_[strokeAt_++]));
                return;
            }
            // Reached one call after the final move, so the last point gets a frame of its own
            // before the lift.
            engine::InputInjector::endTouch(0, finger_.pixelOf(stroke_.back()));
            phase_ = Phase::Waiting;
            frames_ = 0;
            return;
        case Phase::Waiting:
            if (frames_ >= kPollFrames) {
                phase_ = Phase::Idle;
                // The next open road; this one again only when every other one is done.
                if (!isRoadOpen(*board, road_)) road_ = road_ + 1;
            }
            return;
    }
}
