// The camera's look at a newly unlocked vehicle on its bonus board: the board's input pauses, the camera
// closes in on the first car, a headline names the vehicle, and once the car has driven to the end of its
// road (kept there: the spawner's swallower is cleared) the camera goes back to the board and input
// returns. Later cars only hurry off screen.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/util/ReleaseFlag.h"

namespace RoadSort {

class VehicleIntroSequence : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(VehicleIntroSequence, LevelStartAwareBehavior, "RoadSort.VehicleIntroSequence")
  public:
    static constexpr float kOrthoSize = 4.0f;
    static constexpr float kPitch = 34.0f;
    static constexpr float kTitleDelay = 0.5f;
    static constexpr float kTitleSeconds = 3.0f;
    static constexpr float kKeepCarDelay = 2.0f;
    static constexpr float kEndPollSeconds = 0.25f;
    static constexpr float kCompletionDelay = 1.0f;

    engine::Handle<PathAgentSpawner> spawner;
    // Told once the camera is back on the board.
    engine::Event<> completionListeners;
    engine::Handle<RoadSortBoard> board;
    bool didFocusOnPathAgent = false;

    // Listens to the spawner and takes the agents it already holds.
    void initialize() override;
    void handleSpawned(PathAgent* agent);

    // "Unlocked a Pick Up Truck!"
    static std::string unlockedTitle(CarBodyType type);
    // The body type of the board's first car visualizer; Unknown without one.
    static CarBodyType vehicleOf(const RoadSortBoard* board);

  protected:
    void onDestroy() override;

  private:
    engine::Task doHandleSpawned(engine::Handle<PathAgent> agent);
    engine::TaskHandle run_;
    std::shared_ptr<ReleaseFlag> inputPause_;
};

}  // namespace RoadSort
