// Reminds the player of pedestrians still waiting: every half second, once every road of the board is
// connected but a pick-up road still misses its pick-up cells, it shows the level message "Pick up
// <color=#RRGGBB>Red</color> pedestrians" in that road's colour and, for a bus-stop road, an arrow at the
// bus stop. The text goes when a road breaks again or the pick-up is done; an arrow stays until its
// pick-up is done or a new text replaces it. Nothing shows while an ad is being recorded. The hint never
// destroys itself and never changes the board.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/ColorType.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/ui/ShowLevelMessageText.h"

namespace RoadSort {

class PathVisualizer;

class RoadPedestrianPickUpHint : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(RoadPedestrianPickUpHint, LevelStartAwareBehavior, "RoadSort.RoadPedestrianPickUpHint")
  public:
    static constexpr float kPollSeconds = 0.5f;

    struct PedestrianPickUpTracker {
        Common::ColorType color = Common::ColorType::Unknown;
        engine::Handle<DrawablePathGroup> pathGroup;
        engine::Handle<PathAgentSpawner> pedestrianSpawner;
        engine::Handle<PickingUpPedestriansGoal> pickingUpGoal;
        engine::Handle<PathVisualizer> pathVisualizer;

        // Its road is connected and its pick-up is not done.
        bool shouldShowHint() const;
    };

    std::vector<engine::Handle<DrawablePathGroup>> allPathGroups;
    std::vector<PedestrianPickUpTracker> pedestrianTrackers;
    bool showHintArrows = true;
    engine::Handle<ShowLevelMessageText> hintText;
    engine::Handle<engine::GameObject> busStopHintArrow;

    // "Pick up <color=#RRGGBB>Red</color> pedestrians" for that colour type.
    static std::string hintMessage(Common::ColorType colorType);

    void initialize() override { startTask(monitor()); }
    void tick();
    // Every road that is there is connected (true for none).
    bool areAllPathGroupsConnected() const;
    void showHintText(Common::ColorType colorType);
    void hideHintText();
    // The tracker whose text is shown, -1 for none; the one the arrow belongs to, -1 for none.
    int currentPedestrianShowingHint() const { return currentText_; }
    int currentPedestrianShowingArrow() const { return currentArrow_; }

  private:
    engine::Task monitor();
    void destroyArrow();

    int currentText_ = -1;
    int currentArrow_ = -1;
};

}  // namespace RoadSort
