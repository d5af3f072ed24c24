/*
 * Plays the ending of a bonus board as one task, started when the goal is met. It opens the shared
 * celebration, polls until the first agent is off the board, lets a passenger cheer, moves the
 * camera in and asks the game manager for the next level. Everything used after a wait is read
 * again through a handle, and a missing vehicle, camera or transition prefab skips its own stage
 * without stopping the level change.
 */
#include "game/roadsort/levels/BonusCompletionSequence.h"

#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreen.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/levels/BoardCelebration.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/ui/LevelUI.h"
#include "game/ui/UICircleTransition.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

// Takes the first agent even when there are several, unlike pickSpecialAgent, so the drive-off can
// be awaited when no special agent was picked.
PathAgent* firstAgentOf(const PathAgentSpawner* spawner) {
    if (!spawner) return nullptr;
    const std::vector<PathAgent*> agents = spawner->getAgents();
    return agents.empty() ? nullptr : agents.front();
}

}  // namespace

void BonusCompletionSequence::handleGoalCompleted(bool completed) {
    if (!completed) return;
    // A run still under way is stopped first, so a goal met twice restarts the sequence instead of
    // playing two at once.
    run_.stop();
    run_ = startTask(doStartSequence());
}

engine::Task BonusCompletionSequence::doStartSequence() {
    RoadSortBoard* board = levelMeta ? levelMeta->board.get() : nullptr;
    if (!board) co_return;
    BoardCelebration c = BoardCelebration::open(board, "Great!", "", kSpecialAgentSpeed);
    PathAgentSpawner* spawner = c.firstSpawner.get();
    PathAgentVisualizer* visualizer = spawner ? spawner->agentVisualizer.get() : nullptr;
    // The vehicle is looked up before the first wait, while its agent is still on the board, and
    // kept for the cheer and the close-up.
    engine::Handle<CarPedestrian> vehicle(
        visualizer ? dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(firstAgentOf(spawner)))
                   : nullptr);

    co_await engine::waitSeconds(kDriveOffDelay);
    while (true) {
        PathAgent* first = firstAgentOf(c.firstSpawner.get());
        // An agent that no longer exists ends the wait as well; otherwise the loop would never
        // finish.
        if (!first || first->isOffBoard()) break;
        co_await engine::waitSeconds(kOffBoardPollSeconds);
    }

    if (CarPedestrian* car = vehicle.get()) {
        if (Pedestrian* rider = car->showAngryPedestrian()) {
            // The passenger can disappear during the short delay, so the bubble is added only if
            // the handle still resolves.
            engine::Handle<Pedestrian> cheering(rider);
            rider->color = car->color;
            co_await engine::waitSeconds(kCheerDelay);
            RoadSortLevel* level = c.level.get();
            auto* hud = level ? dynamic_cast<LevelUI*>(level->levelUi.get()) : nullptr;
            if (hud && cheering)
                hud->addTextSpeechBubble(&cheering->transform(), {}, "Woohoo!", {0.0f, 0.5f}, false, 1.0f);
        }
    }

    if (RoadBoardCameraController* camera = c.cameraController.get()) {
        // The target and size are set before assignCamera, and the wait after it gives the
        // close-up time to show.
        if (CarPedestrian* car = vehicle.get()) camera->setCameraTarget(&car->transform());
        camera->setOrthoSize(kCloseUpOrthoSize);
    }
    c.assignCamera();
    co_await engine::waitSeconds(kCloseUpSeconds);

    // Stays null when the prefab or its component is absent; the level change is requested either
    // way.
    GameTransition* transition = nullptr;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (refs && refs->circleTransition) {
        engine::GameObject* cover = PrefabUtils::instantiatePrefab(*refs->circleTransition, nullptr);
        if (auto* circle = cover ? cover->getComponent<UICircleTransition>() : nullptr) {
            // Without a special agent the circle keeps its own centre.
            if (c.specialAgent) circle->setTransitionInTransform(&c.specialAgent->transform());
            transition = circle;
        }
    }
    if (GameManager* game = GameManager::Instance())
        game->transitionToNextLevel(true, true, nullptr, transition);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BonusCompletionSequence)
