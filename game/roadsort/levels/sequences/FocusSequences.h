// Short camera moments on one agent while the board's input is paused: a waiting pedestrian waving "Pick
// me up!", a car's angry passenger calling "Hurry up!", and a city's special pedestrian turning to the
// camera, waving and saying the city's line. Each listens to its spawner's spawns from level start (or
// from when it is added later); every run takes and gives back its own input pause, so overlapping runs
// keep the board paused until the last ends, and a sequence destroyed mid-run gives its pauses back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/Padding.h"
#include "game/util/ReleaseFlag.h"

class LevelUI;

namespace RoadSort {

class RoadBoardCameraController;
class RoadSortLevel;
class PathAgentVisual;

// What the focus sequences share: the level's camera controller and HUD, an agent's visual, and the
// input pauses of the runs in progress.
class AgentFocusSequence : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(AgentFocusSequence, LevelStartAwareBehavior, "RoadSort.AgentFocusSequence")
  public:
    static constexpr float kCameraMoveSeconds = 0.5f;
    static constexpr float kCloseUpOrthoSize = 2.3f;
    static constexpr float kCloseUpPitch = 33.3f;
    static constexpr float kCloseUpYaw = 13.0f;
    static constexpr float kBubbleOffsetY = 0.5f;

    engine::Handle<PathAgentSpawner> spawner;

  protected:
    RoadSortLevel* level() const;
    RoadBoardCameraController* camera() const;
    LevelUI* hud() const;
    PathAgentVisual* visualOf(const PathAgent* agent) const;
    // The bubble, none without a HUD; put away by unsay.
    engine::Handle<engine::Behaviour> say(engine::Transform* speaker, const std::string& text,
                                          float offsetY) const;
    void unsay(const engine::Handle<engine::Behaviour>& bubble) const;
    // Listens to the spawner's spawns until stopListening.
    void listen();
    void stopListening() { spawnConnection_.disconnect(); }
    virtual void handleSpawned(PathAgent* agent) = 0;
    std::shared_ptr<ReleaseFlag> pauseInput(RoadSortBoard* board);
    // Restores the last camera position, size, pitch, yaw and padding.
    void restoreCloseUp() const;
    void onDestroy() override;

  private:
    engine::Connection spawnConnection_;
    std::vector<std::weak_ptr<ReleaseFlag>> pauses_;
};

class PedestrianWaveFocusSequence : public AgentFocusSequence {
    PP_TYPE_NAMED(PedestrianWaveFocusSequence, AgentFocusSequence, "RoadSort.PedestrianWaveFocusSequence")
  public:
    static inline const char* kLine = "Pick me up!";
    static constexpr float kInteractSeconds = 2.0f;
    static constexpr float kBeforeLine = 0.25f;
    static constexpr float kLineSeconds = 1.5f;

    float delay = 1.5f;
    bool zoomCameraIn = true;

    static void describe(engine::TypeBuilder<PedestrianWaveFocusSequence>& t) {
        t.field("spawner", &PedestrianWaveFocusSequence::spawner)
            .field("delay", &PedestrianWaveFocusSequence::delay)
            .field("zoomCameraIn", &PedestrianWaveFocusSequence::zoomCameraIn);
    }
    void initialize() override;
    void handleSpawned(PathAgent* agent) override;

  private:
    engine::Task doHandleSpawned(engine::Handle<PathAgent> agent);
};

class CarAngryPedestrianWaveFocusSequence : public AgentFocusSequence {
    PP_TYPE_NAMED(CarAngryPedestrianWaveFocusSequence, AgentFocusSequence,
                  "RoadSort.CarAngryPedestrianWaveFocusSequence")
  public:
    static inline const char* kLine = "Hurry up!";
    static constexpr float kBeforeRider = 0.5f;
    static constexpr float kBeforeLine = 0.25f;
    static constexpr float kLineSeconds = 1.5f;

    float delay = 1.5f;
    bool zoomCamera = true;

    void initialize() override;
    void handleSpawned(PathAgent* agent) override;

  private:
    engine::Task doHandleSpawned(engine::Handle<PathAgent> agent);
};

class SpecialAgentFocusSequence : public AgentFocusSequence {
    PP_TYPE_NAMED(SpecialAgentFocusSequence, AgentFocusSequence, "RoadSort.SpecialAgentFocusSequence")
  public:
    static constexpr float kStep = 0.5f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kFocusPitch = 34.0f;
    static constexpr float kAfterFocus = 0.65f;
    static constexpr float kEmojiOffsetY = 1.0f;
    static constexpr float kBeforeComplete = 1.0f;
    static inline const Padding kFocusPadding{5.0f, 5.0f, 6.5f, 5.0f};

    // Told at the end of each run.
    engine::Event<> completionListeners;
    engine::Handle<RoadSortBoard> board;

    void initialize() override;
    void handleSpawned(PathAgent* agent) override;

  private:
    engine::Task doHandleSpawned(engine::Handle<PathAgent> agent);
};

}  // namespace RoadSort
