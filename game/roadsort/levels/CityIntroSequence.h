// The camera's look at a city before its first board: it starts framing the environment's landmark high
// above the boards, sinks towards them over 4 s while the HUD names the city, and after about 2 s hands
// on (completionListeners), turning back to the first board itself when no special pedestrian follows.
// The boards' input is paused meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadCityEnvironment.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/util/Padding.h"
#include "game/util/ReleaseFlag.h"

class LevelMessageText;

namespace RoadSort {

class CityIntroSequence : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(CityIntroSequence, LevelStartAwareBehavior, "RoadSort.CityIntroSequence")
  public:
    static inline const Padding kLandmarkPadding{6.0f, 6.0f, 19.0f, 0.5f};
    static constexpr float kLandmarkPitch = 21.8f;
    static constexpr float kSunkPaddingUp = 7.0f;
    static constexpr float kSinkSeconds = 4.0f;
    static constexpr float kTitleSeconds = 2.5f;
    static constexpr float kOrthoSize = 7.0f;
    static constexpr float kOrthoSeconds = 0.5f;
    static constexpr float kHandOnSeconds = 2.0f;
    static constexpr float kBoardFocusSeconds = 0.5f;

    // The environment instance and its root component (whose landmark the camera starts on).
    engine::Handle<engine::GameObject> environment;
    engine::Handle<RoadCityEnvironment> cityEnvironment;
    engine::Handle<RoadCityDefinition> city;
    std::vector<engine::Handle<RoadSortBoard>> boards;
    bool restoreCameraOnCompletion = true;
    // Told once the sequence has finished.
    engine::Event<> completionListeners;

    void initialize() override;

  protected:
    void onDestroy() override;

  private:
    engine::Task doComplete();
    engine::Task doShowTitle();
    std::vector<std::shared_ptr<ReleaseFlag>> pauses_;
    engine::TweenHandle sink_;
    engine::Handle<LevelMessageText> title_;
};

}  // namespace RoadSort
