/*
 * Drives a simulated finger along the recorded route of each unfinished car road, one after
 * another. step() moves between idle, moving and waiting: begin() picks a road and builds the
 * whole stroke, later calls send one point each, and a pause follows the release. Attempts are
 * counted per road and belong to the current level, so a change of level clears them.
 */
#include "app/car_road_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "game/core/Level.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/levels/CarRoadTestLevels.h"
#include "game/roadsort/levels/RoadSortLevel.h"

const RoadSort::CarRoadLayout* CarRoadDrag::layoutOf(Level& level) {
    // Each missing piece gives null, as does a rejected record, and step() then does nothing. The
    // pointer leads into the record and is valid only as long as that lives.
    auto* road = dynamic_cast<RoadSort::RoadSortLevel*>(&level);
    if (!road || road->entrancePoints.empty() || !road->getBoard()) return nullptr;
    const auto* layout = road->getComponent<RoadSort::CarRoadTestLayout>();
    const RoadSort::CarRoadLevelRecord* record = layout ? layout->record.get() : nullptr;
    return record && !record->rejected ? &record->layout : nullptr;
}

// Colour links a recorded entrance to the live one; the first match wins.
RoadSort::CarEntrancePoint* CarRoadDrag::entranceOf(RoadSort::RoadSortLevel& level, int colorType) {
    for (const auto& handle : level.entrancePoints)
        if (handle && int(handle->colorType) == colorType) return handle.get();
    return nullptr;
}

bool CarRoadDrag::begin(RoadSort::RoadSortLevel& level, const RoadSort::CarRoadLayout& layout) {
    RoadSort::RoadSortBoard* board = level.getBoard();
    const RoadSort::RoadSortBoardTouchController* touch = board ? board->touchController.get() : nullptr;
    if (!engine::Camera::main() || !touch || !touch->inputEnabled || !board->grid) return false;
    // Growing the list keeps existing counts, so retries add up across calls.
    tries_.resize(layout.entrances.size(), 0);
    for (size_t i = 0; i < layout.entrances.size(); ++i) {
        const RoadSort::CarRoadLayout::Entrance& record = layout.entrances[i];
        RoadSort::CarEntrancePoint* entrance = entranceOf(level, int(record.color));
        // Roads that are complete or out of tries are passed over, so the first remaining one in
        // layout order is drawn.
        if (!entrance || entrance->isComplete() || tries_[i] >= kMaxTries) continue;
        ++tries_[i];
        if (tries_[i] == 1)
            print_("car road " + std::to_string(i + 1) + ": " + std::to_string(record.route.size()) +
                   " cells, " + std::to_string(record.busCount) + " buses");
        stroke_.clear();
        engine::Vector3 from = board->grid->getWorldCellPosition(record.route.front(), true, true);
        stroke_.push_back(from);
        for (size_t c = 1; c < record.route.size(); ++c) {
            const engine::Vector3 to = board->grid->getWorldCellPosition(record.route[c], true, true);
            // Interpolating keeps the finger from jumping over cells. A route of 3 cells gives 1 +
            // 2 * kStepsPerCell points.
            for (int s = 1; s <= kStepsPerCell; ++s)
                stroke_.push_back(from + (to - from) * (float(s) / kStepsPerCell));
            from = to;
        }
        engine::InputInjector::beginTouch(0, finger_.pixelOf(stroke_.front()));
        strokeAt_ = 1;
        phase_ = Phase::Moving;
        return true;
    }
    return false;
}

void CarRoadDrag::stop() {
    if (phase_ == Phase::Moving && !stroke_.empty())
        engine::InputInjector::endTouch(0, finger_.pixelOf(stroke_[std::min(strokeAt_, stroke_.size()) - 1]));
    phase_ = Phase::Idle;
}

void CarRoadDrag::step(Level& level) {
    const RoadSort::CarRoadLayout* layout = layoutOf(level);
    auto* road = dynamic_cast<RoadSort::RoadSortLevel*>(&level);
    if (!layout || !road) return;
    if (&level != level_.get()) {
        // Releases a held finger before the old level's stroke is forgotten.
        stop();
        level_ = &level;
        tries_.clear();
    }
    ++frames_;
    switch (phase_) {
        case Phase::Idle:
            // If no road can be started, the phase stays idle and the next call tries again.
            if (!finger_.cameraMoved() && !road->simulating) begin(*road, *layout);
            return;
        case Phase::Moving:
            if (strokeAt_ < stroke_.size()) {
                engine::InputInjector::moveTouch(0, finger_.pixelOf(stroke_[strokeAt_++]));
                return;
            }
            engine::InputInjector::endTouch(0, finger_.pixelOf(stroke_.back()));
            phase_ = Phase::Waiting;
            frames_ = 0;
            return;
        case Phase::Waiting:
            if (frames_ >= kWaitFrames) phase_ = Phase::Idle;
            return;
    }
}
