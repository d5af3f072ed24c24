/*
 * Runs one coroutine for the first agent a spawner hands over and marks later ones to move faster
 * off screen. Agents already held and agents spawned later both go through handleSpawned, where
 * didFocusOnPathAgent decides which one gets the run. The run shares inputPause_ with onDestroy,
 * so whichever comes first releases the pause. Agent, camera and spawner are looked up through
 * handles after the waits, since they may be gone by then.
 */
#include "game/roadsort/levels/sequences/VehicleIntroSequence.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/levels/BoardCelebration.h"
#include "game/roadsort/levels/PerfectTextEffect.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/util/PrefabUtils.h"
#include "game/util/StringUtils.h"

namespace RoadSort {

std::string VehicleIntroSequence::unlockedTitle(CarBodyType type) {
    return "Unlocked a " + StringUtils::nicifyVariableName(carBodyTypeName(type)) + "!";
}

// A dynamic_cast of null gives null, so a null board, a missing record and a record of another
// generator all end in Unknown at the one check.
CarBodyType VehicleIntroSequence::vehicleOf(const RoadSortBoard* target) {
    const BoardGenerationRecord* meta = target ? target->levelMeta.get() : nullptr;
    const auto* record = dynamic_cast<const RoadLevelGenerator::Meta*>(meta);
    if (!record || record->agentVisualizers.empty()) return CarBodyType::Unknown;
    const auto* car = dynamic_cast<const CarVisualizer*>(record->agentVisualizers.front().get());
    return car ? car->bodyType : CarBodyType::Unknown;
}

void VehicleIntroSequence::initialize() {
    PathAgentSpawner* watched = spawner.get();
    if (!watched) return;
    watched->spawnListeners.connect([this](PathAgent* agent) { handleSpawned(agent); }, this);
    for (PathAgent* agent : watched->getAgents())
        handleSpawned(agent);
}

void VehicleIntroSequence::handleSpawned(PathAgent* agent) {
    if (!agent) return;
    agent->allowMovingOffScreen = true;
    if (didFocusOnPathAgent) {
        agent->moveFasterWhenOffScreen = true;
        return;
    }
    // Set before the task starts, so a car that spawns during the run takes the branch above.
    didFocusOnPathAgent = true;
    run_ = startTask(doHandleSpawned(engine::Handle<PathAgent>(agent)));
}

void VehicleIntroSequence::onDestroy() {
    // A level torn down mid-run must not leave its board's input paused.
    if (inputPause_) inputPause_->release();
    inputPause_.reset();
}

engine::Task VehicleIntroSequence::doHandleSpawned(engine::Handle<PathAgent> agent) {
    RoadSortBoard* owner = spawner ? spawner->board.get() : nullptr;
    if (!owner) owner = board.get();
    if (owner) inputPause_ = owner->pauseInput();
    RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    engine::Handle<RoadBoardCameraController> camera(
        level ? level->getComponentInChildren<RoadBoardCameraController>(true) : nullptr);
    if (RoadBoardCameraController* c = camera.get()) {
        if (agent) c->setCameraTarget(&agent->transform());
        c->setOrthoSize(kOrthoSize);
        c->setPitch(kPitch);
        c->applyCameraChanges();
    }
    // Read before the first wait, so the headline names the vehicle the board had when the run
    // began.
    const CarBodyType type = vehicleOf(board.get());
    co_await engine::waitSeconds(kTitleDelay);

    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (refs && refs->perfectTextEffect) {
        engine::GameObject* shown =
            PrefabUtils::instantiatePrefab(*refs->perfectTextEffect, BoardCelebration::textParent(level));
        if (auto* effect = shown ? shown->getComponent<PerfectTextEffect>() : nullptr) {
            effect->showText(unlockedTitle(type), "");
            effect->hideAndDestroy(kTitleSeconds);
        }
    }
    // The title is not awaited: the 0.5 s before it and these 2 s put the next step about 2.5 s
    // into the run, even if no headline could be made.
    co_await engine::waitSeconds(kKeepCarDelay);

    if (spawner) spawner->swallower = nullptr;
    // A car taken off the board some other way ends the look as well.
    while (agent && !agent->isAtTheEndOfPath())
        co_await engine::waitSeconds(kEndPollSeconds);

    if (RoadBoardCameraController* c = camera.get()) {
        c->restorePitch();
        c->restorePadding();
        c->focusOnBoard(board.get(), RoadBoardCameraController::kRestoreSeconds);
        c->applyCameraChanges();
    }
    // Input returns without waiting for the camera's move to finish; the reset leaves onDestroy
    // nothing to release again.
    if (inputPause_) inputPause_->release();
    inputPause_.reset();
    co_await engine::waitSeconds(kCompletionDelay);
    completionListeners.invoke();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::VehicleIntroSequence)
