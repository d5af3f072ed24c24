/*
 * Halts a car on a sign's cell by running one waiting task for each car placed there. The sign
 * creates a cell behaviour, hands it the cell, board and direction, and then forces its
 * initialization. From then on the placement handler starts the task, which clears the car's
 * moving flag, polls shouldCarStop and sets the flag again at the end. The car is held through a
 * handle, so each step after a wait first looks whether it still exists.
 */
#include "game/roadsort/board/carroad/RoadStopSign.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/util/EditorUtils.h"

namespace RoadSort {

void RoadStopSignCellBehavior::initialize() {
    if (!board || !board->grid) {
        engine::Log::error("RoadStopSignCellBehavior needs a board with a grid", this);
        return;
    }
    SingleCellBehavior::initialize();
    level = dynamic_cast<BoardLevel*>(TransformExtensionsPR::findLevelParent(&transform()));
}

void RoadStopSignCellBehavior::handlePlaced(Jam::CellPlaceable* placeable, IntVec2 at) {
    (void)at;
    if (auto* car = dynamic_cast<Car*>(placeable)) startTask(doStopSequence(car));
}

// Distances are counted from the cell in front of the sign and scaled by the cell pitch: a pitch
// of 2 asks for cars within 6 before it and 3 past it. Colours come from the entrance points, so
// the car itself, if listed, can't hold itself up. A car without an entrance point is not held.
bool RoadStopSignCellBehavior::shouldCarStop(const Car* car) const {
    const BoardLevel* l = level.get();
    const CarEntrancePoint* own = car ? car->entrancePoint.get() : nullptr;
    if (!l || !own || !board || !board->grid) return false;
    const float pitch = board->grid->totalCellSize();
    for (const Car* other :
         l->getAllCarsWithinDistanceFromCell(cell + normal, kTowardsCells * pitch, kAwayCells * pitch)) {
        const CarEntrancePoint* theirs = other->entrancePoint.get();
        if (theirs && theirs->colorType != own->colorType) return true;
    }
    return false;
}

engine::Task RoadStopSignCellBehavior::doStopSequence(engine::Handle<Car> car) {
    {
        Car* c = car.get();
        const CarEntrancePoint* entrance = c ? c->entrancePoint.get() : nullptr;
        const RoadSortPath* road = entrance ? entrance->path.get() : nullptr;
        // This must come before the flag is cleared: a car whose road runs another way through the
        // cell leaves here with its movement untouched.
        if (!road || road->getPathForwardNormalAtCell(cell) != normal) co_return;
        c->moving = false;
    }
    bool waited = false;
    while (car && shouldCarStop(car.get())) {
        waited = true;
        co_await engine::waitSeconds(kRecheckSeconds);
    }
    // A car that was held has already stood one recheck of 0.5 seconds, longer than the 0.25
    // minimum, so only an unhindered car gets the short stop.
    if (!waited) co_await engine::waitSeconds(kMinimumStopSeconds);
    // Looks again because another car may have come near during the short stop.
    while (car && shouldCarStop(car.get()))
        co_await engine::waitSeconds(kRecheckSeconds);
    if (Car* c = car.get()) c->moving = true;
}

void RoadStopSign::initialize() {
    RoadSortBoard* b = board.get();
    const Jam::GridPosition* p = position.get();
    if (!b || !b->grid || !p) {
        engine::Log::error("RoadStopSign needs a board with a grid and a grid position", this);
        return;
    }
    // The fields are filled before forceInitialize because the behaviour's initialize gives up
    // without a board.
    auto* behaviour = gameObject().addComponent<RoadStopSignCellBehavior>();
    behaviour->cell = p->getCell();
    behaviour->board = b;
    behaviour->normal = IntVec2::getClosestDirectionFromVector3(transform().forward());
    behaviour->forceInitialize();
}

void RoadStopSign::generate() {
    const Jam::GridPosition* p = position.get();
    if (!p || !p->isSet) return;
    p->orientTransform(transform());
    EditorUtils::setDirty(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadStopSignCellBehavior)
PP_TYPE_IMPL(RoadSort::RoadStopSign)
