/*
 * Lets one passenger board a car once the board is completed. A poll through interact first starts
 * the car's unloading, then, as soon as the passenger may interact, latches the pickup and starts
 * the timed pickUpSequence. That task walks the passenger over through walkToCar, seats it, sets
 * the car to drive backwards, tells the listeners and points the camera at the car's board.
 * didPickupAgent and unloadedCar_ carry the state from one poll to the next.
 */
#include "game/roadsort/board/SpecialPedestrianPickupSwallower.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentInteraction.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void SpecialPedestrianPickupSwallower::describe(engine::TypeBuilder<SpecialPedestrianPickupSwallower>& t) {
    t.field("didPickupAgent", &SpecialPedestrianPickupSwallower::didPickupAgent);
}

bool SpecialPedestrianPickupSwallower::isCarAgentApplicable(PathAgent* carAgent, IntVec2) {
    const PathAgentSpawner* cars = carSpawner.get();
    return carAgent && cars && cars->hasAgent(carAgent);
}

bool SpecialPedestrianPickupSwallower::interact(PathAgentPickupInteraction* pickUpInteraction,
                                                PathAgent* pedestrian, PathAgent* carAgent) {
    if (!pickUpInteraction || !pedestrian || !carAgent) return false;
    const PathAgentSpawner* own = spawner.get();
    const RoadSortBoard* board = own ? own->board.get() : nullptr;
    if (didPickupAgent || !board || !board->isCompleted()) return false;
    PathAgentVisual* carVisual = pickUpInteraction->car.get();
    // The car is recorded only together with a visual, so a poll without one does not mark it as
    // unloaded. The drop precedes canInteract and therefore also starts on polls that end up
    // returning false.
    if (carVisual && unloadedCar_.get() != carAgent) {
        unloadedCar_ = carAgent;
        pickUpInteraction->removePickedUpPedestrians();
        carVisual->removePickedUpPedestrians(kDropInterval);
    }
    if (!pickUpInteraction->canInteract(pedestrian)) return false;
    // Latched before the task starts: the sequence takes seconds, and a poll during that time must
    // already be turned away.
    didPickupAgent = true;
    // The stand covers the waits of pickUpSequence, 1 + 1 + 2 = 4 seconds, so a change to either
    // side needs the other adjusted.
    carAgent->interactForDuration(kCarStandSeconds);
    pickUpInteraction->setCapacity(1);
    startTask(pickUpSequence(pedestrian, carAgent, carVisual));
    return true;
}

// Takes handles, not pointers, and resolves them again after each wait, because the pedestrian,
// the car or its visual may be destroyed in between.
engine::Task SpecialPedestrianPickupSwallower::pickUpSequence(engine::Handle<PathAgent> pedestrian,
                                                              engine::Handle<PathAgent> car,
                                                              engine::Handle<PathAgentVisual> carVisual) {
    co_await engine::waitSeconds(1.0f);
    if (PathAgent* walker = pedestrian.get()) {
        walker->setState(PathAgent::State::Interacting);
        walkToCar(walker, car.get(), carVisual.get());
    }
    // As long as the one-second move tween in walkToCar, so the passenger is seated when the walk
    // ends.
    co_await engine::waitSeconds(1.0f);
    const PathAgentSpawner* own = spawner.get();
    const PathAgentVisualizer* visuals = own ? own->agentVisualizer.get() : nullptr;
    PathAgentVisual* passenger = visuals ? visuals->getVisualizedAgent(pedestrian.get()) : nullptr;
    if (PathAgentVisual* seats = carVisual.get(); seats && passenger) seats->pickUp(passenger);
    dropAwaiting(pedestrian.get());
    if (PathAgent* taker = car.get()) taker->moveBackwards = true;
    // Invoked even if the passenger or the car has gone by now, so listeners are not left waiting.
    interactionCompletionListeners.invoke();
    co_await engine::waitSeconds(2.0f);
    const PathAgent* taker = car.get();
    const RoadSortBoard* carBoard = taker ? taker->board.get() : nullptr;
    if (RoadBoardCameraController* framing = cameraController(); framing && carBoard)
        framing->focusOnBoard(carBoard, 0.0f);
}

RoadBoardCameraController* SpecialPedestrianPickupSwallower::cameraController() {
    BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true);
    return level
               ? TransformUtils::find<RoadBoardCameraController>(&level->transform(), kLevelSearchDepth, true)
               : nullptr;
}

void SpecialPedestrianPickupSwallower::walkToCar(PathAgent* pedestrian, PathAgent* car,
                                                 PathAgentVisual* carVisual) {
    if (RoadBoardCameraController* framing = cameraController()) {
        if (const RoadCamera* roadCamera = RoadCamera::Instance())
            framing->setOrthoSize(roadCamera->getPlayableOrthoSize() - kZoomIn);
        if (car) {
            framing->setCameraTarget(&car->transform());
            framing->applyCameraChanges();
        }
    }
    engine::Transform& walker = pedestrian->transform();
    const engine::Vector3 from = walker.position();
    const engine::Vector3 to = carVisual ? carVisual->transform().position()
                               : car     ? car->transform().position()
                                         : from;
    // Height is dropped, so the walker keeps its own y. From (0,0,0) to a car at (3,1,4) the flat
    // distance is 5 and the direction (0.6,0,0.8); with radii 0.5 and 0.3 the gap is 4.2 and the
    // walk ends at (2.52,0,3.36). If the radii exceed the distance, the gap is 0 and the walker
    // just turns.
    engine::Vector3 flat{to.x - from.x, 0.0f, to.z - from.z};
    const float apart = flat.magnitude();
    // Guards the division; it also skips the walk when there is neither car nor visual, since the
    // target is then the start.
    if (apart > 1e-5f) {
        flat = flat / apart;
        // Up to the car's side, not into it.
        const float gap = std::max(0.0f, apart - (car ? car->radius : 0.0f) - pedestrian->radius);
        engine::tween::move(&walker, from + flat * gap, 1.0f).setEase(engine::Ease::Linear);
        engine::tween::rotateQuaternion(&walker, engine::Quaternion::lookRotation(flat), 0.25f);
    }
    const PathAgentSpawner* own = spawner.get();
    const PathAgentVisualizer* visuals = own ? own->agentVisualizer.get() : nullptr;
    PathAgentVisual* shown = visuals ? visuals->getVisualizedAgent(pedestrian) : nullptr;
    if (!shown) return;
    shown->setWalking(true);
    const RoadSortBoard* board = own ? own->board.get() : nullptr;
    const BoardMapRecord* map = board ? board->mapMeta.get() : nullptr;
    const EmojiType emoji = map ? map->specialPedestrianPickedUpEmoji() : EmojiType::Unknown;
    if (emoji != EmojiType::Unknown) shown->showEmojiBubble(emoji, kEmojiScale, kEmojiHeight);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::SpecialPedestrianPickupSwallower)
