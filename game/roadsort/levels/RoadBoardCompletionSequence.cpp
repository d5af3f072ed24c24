/*
 * Runs the steps after a solved board as one coroutine, started when the goal is met.
 * doStartSequence() opens the celebration, waits, and then takes one of two ways: handOver() when
 * there is both a single car and a next board, otherwise complete(). Both work on the same
 * BoardCelebration and set didComplete_ just before they change the level. Objects can vanish
 * during any wait, so handles are tested again after each one.
 */
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/board/BoostersManager.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/levels/RoadLevelMap.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/ui/LevelMessageText.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

// The cast gives null for a missing record or one of another kind, and both count as having no
// city.
bool hasCity(const RoadSortBoard& board) {
    const auto* map = dynamic_cast<const RoadLevelMap::MapMeta*>(board.mapMeta.get());
    return map && map->city;
}

bool holdsAgent(const PathAgentSpawner* spawner) {
    return spawner && !spawner->getAgents().empty();
}

}  // namespace

void RoadBoardCompletionSequence::describe(engine::TypeBuilder<RoadBoardCompletionSequence>& t) {
    t.field("delayBeforeLevelCompletion", &RoadBoardCompletionSequence::delayBeforeLevelCompletion)
        .field("allowCompletion", &RoadBoardCompletionSequence::allowCompletion)
        .field("boards", &RoadBoardCompletionSequence::boards);
}

void RoadBoardCompletionSequence::handleGoalCompleted(bool completed) {
    if (!completed) return;
    // Stops an earlier run first, so that two runs never steer the camera at once.
    run_.stop();
    run_ = startTask(doStartSequence());
}

engine::Task RoadBoardCompletionSequence::doStartSequence() {
    RoadSortBoard* board = currentLevel ? currentLevel->board.get() : nullptr;
    if (!board) {
        engine::Log::error("RoadBoardCompletionSequence: no board to complete", this);
        co_return;
    }
    // The celebration lives in this coroutine's frame. handOver() and complete() take it by
    // reference, which holds because both are awaited here.
    BoardCelebration c = BoardCelebration::open(board, "Perfect!", "Roads sorted", kSpecialAgentSpeed);

    // The flag is read once: clearing it during the timed wait no longer holds the run. With a
    // delay of 1 the wait is 1 + 2 = 3 seconds.
    if (allowCompletion) {
        co_await engine::waitSeconds(delayBeforeLevelCompletion + kHoldSeconds);
    } else {
        while (!allowCompletion)
            co_await engine::waitSeconds(kAllowPollSeconds);
    }
    // The single car may have come out meanwhile.
    if (!c.specialAgent) c.pickSpecialAgent(kSpecialAgentSpeed);

    if (c.specialAgent && nextLevel) {
        co_await handOver(c);
        co_return;
    }
    if (nextLevel)
        engine::Log::warning(
            "RoadBoardCompletionSequence: no single car on a board before the last; the level completes here",
            this);
    co_await complete(c);
}

engine::Task RoadBoardCompletionSequence::handOver(BoardCelebration& c) {
    PathAgentSpawner* next = BoardCelebration::firstSpawnerOf(nextLevel.get());
    engine::Handle<PathAgentSpawner> nextSpawner(next);
    const float start = engine::Time::time();
    // Ends early once the next spawner holds an agent, or the car is gone or blocked by the
    // screen.
    while (!holdsAgent(nextSpawner.get()) && c.specialAgent && !c.specialAgent->isBlockedByScreen() &&
           engine::Time::time() - start <= kMessageWaitSeconds)
        co_await engine::nextFrame();

    const PrefabRefs* prefabs = PrefabRefs::Instance();
    if (prefabs && prefabs->levelMessageText) {
        engine::GameObject* shown = PrefabUtils::instantiatePrefab(
            *prefabs->levelMessageText, BoardCelebration::textParent(c.level.get()));
        if (auto* text = shown->getComponent<LevelMessageText>()) {
            text->setText(kOnTheMoveText);
            text->showLoadingAnimation();
            message_ = text;
        }
    }
    c.untilt();
    if (c.specialAgent) c.follow(&c.specialAgent->gameObject());
    co_await engine::waitSeconds(kFollowSeconds);

    // A car that never arrives (stuck, or destroyed) must not hold the player on this board.
    const float arrival = engine::Time::time();
    // The clock starts after the follow second, so the car has at most 2 + 1 + 10 = 13 seconds
    // from the start of the hand-over.
    while (!holdsAgent(nextSpawner.get()) && engine::Time::time() - arrival < kArrivalWaitSeconds)
        co_await engine::nextFrame();
    if (!holdsAgent(nextSpawner.get()))
        engine::Log::warning("RoadBoardCompletionSequence: the car did not reach the next board in time",
                             this);

    // Looks the car up in the next spawner's visualizer, since the car should be held there by
    // now.
    PathAgentVisualizer* visualizer = nextSpawner ? nextSpawner->agentVisualizer.get() : nullptr;
    if (c.specialAgent && visualizer)
        if (auto* car = dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(c.specialAgent.get())))
            car->removePickedUpPedestrians(1.0f);
    if (c.specialAgent) c.specialAgent->speedMultiplier = 1.0f;
    if (message_) engine::destroy(&message_->gameObject());
    message_ = nullptr;
    RoadSortBoard* nextBoard = nextLevel->board.get();
    // Set before the board changes, so code reached from setBoard() already sees the run as
    // complete.
    didComplete_ = true;
    if (RoadSortLevel* level = c.level.get()) level->setBoard(nextBoard);
    if (RoadBoardCameraController* camera = c.cameraController.get()) camera->focusOnBoard(nextBoard, 0.0f);
}

engine::Task RoadBoardCompletionSequence::complete(BoardCelebration& c) {
    c.untilt();
    RoadSortBoard* board = c.board.get();
    // A board without a city gets a fixed wide view; the car is followed only where there is one.
    if (board && !hasCity(*board)) {
        if (RoadBoardCameraController* camera = c.cameraController.get())
            camera->setOrthoSize(kTutorialOrthoSize);
        c.assignCamera();
    } else if (c.specialAgent) {
        // The camera closes in on the car: the headline would sit on it.
        c.removeHeadline();
        c.follow(&c.specialAgent->gameObject());
        if (RoadBoardCameraController* camera = c.cameraController.get())
            camera->setOrthoSize(kFollowOrthoSize);
        co_await engine::waitSeconds(kFollowSeconds);
    }

    didComplete_ = true;
    // The level-complete screen fades in over the board: the board's headline must not show through it.
    c.removeHeadline();
    if (RoadSortLevel* level = c.level.get()) level->finishLevelWithSuccess();
    if (BoostersManager* boosters = BoostersManager::Instance()) boosters->handleCityCompleted();
    // A single board leaves nothing to tour, and tourIndex_ stays at -1.
    if (boards.size() <= 1) co_return;

    co_await engine::waitSeconds(kTourStartSeconds);
    const auto at =
        std::find_if(boards.begin(), boards.end(), [board](const auto& b) { return b.get() == board; });
    // A board missing from the list counts as index 0, so the tour then starts at the last one.
    int index = at == boards.end() ? 0 : int(at - boards.begin());
    const int count = int(boards.size());
    while (isActiveAndEnabled()) {
        // Adding count keeps the remainder from going negative. With three boards and index 0: (0
        // - 1 + 3) % 3 = 2.
        index = (index - 1 + count) % count;
        tourIndex_ = index;
        if (CameraMultiTargetDefinition* definition = c.cameraDefinition.get())
            definition->moveSmoothTime = kTourMoveSmoothTime;
        if (RoadBoardCameraController* camera = c.cameraController.get())
            camera->focusOnBoard(boards[size_t(index)].get(), 0.0f);
        co_await engine::waitSeconds(kTourSeconds);
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadBoardCompletionSequence)
