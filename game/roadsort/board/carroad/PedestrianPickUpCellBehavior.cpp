/*
 * Placing a bus on the cell halts it and starts a coroutine that moves pedestrians from the queue
 * into its seats, then sets it moving again. The bus's moving flag is the only state the two steps
 * share, so each way out of the boarding loop with a live bus has to restore it.
 */
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"

#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/carroad/Car.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"

namespace RoadSort {

void PedestrianPickUpCellBehavior::describe(engine::TypeBuilder<PedestrianPickUpCellBehavior>& t) {
    t.field("pedestrianQueue", &PedestrianPickUpCellBehavior::pedestrianQueue)
        .field("color", &PedestrianPickUpCellBehavior::color)
        .field("normal", &PedestrianPickUpCellBehavior::normal);
}

void PedestrianPickUpCellBehavior::handlePlaced(Jam::CellPlaceable* placeable, IntVec2 cell) {
    (void)cell;
    auto* car = dynamic_cast<Car*>(placeable);
    const CarEntrancePoint* entrance = car ? car->entrancePoint.get() : nullptr;
    if (!entrance || entrance->colorType != color) return;
    car->moving = false;
    // A full bus drives on within the same step.
    if (!car->canEquipPedestrian()) {
        car->moving = true;
        return;
    }
    startTask(doPedestrianSequence(car));
}

// Takes a handle because the bus may be destroyed during a wait; it is resolved anew on each pass
// and once more at the end.
engine::Task PedestrianPickUpCellBehavior::doPedestrianSequence(engine::Handle<Car> car) {
    while (true) {
        Car* c = car.get();
        if (!c) co_return;
        // Seats are checked before the queue is asked, since getNextPedestrian removes the
        // pedestrian it returns and a full bus would lose them.
        if (!c->canEquipPedestrian()) break;
        PedestrianPickUpQueue* queue = pedestrianQueue.get();
        PathAgentVisual* next = queue ? queue->getNextPedestrian() : nullptr;
        // Nobody left to hand over: the bus goes on with its free seats.
        if (!next) break;
        c->equipPedestrian(next);
        co_await engine::waitSeconds(kBoardingSeconds);
        co_await engine::nextFrame();
    }
    if (Car* c = car.get()) c->moving = true;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianPickUpQueue)
PP_TYPE_IMPL(RoadSort::PedestrianPickUpCellBehavior)
