// The hand that shows the player how to draw a road: it traces the solution of the first unfinished road
// at two world units a second, leaving a trail in the road's colour, returns to the start in a quarter
// second and loops, under the level message "Connect the roads". Every half second it looks again: once the
// hinted road's goal is complete (or the road is gone, as after the erase booster) it moves on to the next
// open road; when every road is done it takes the message away and destroys its own object, so later
// boards need a hint of their own.
//
// The board asks the level for it (RoadSortBoard::showHint); the lists are parallel, entry i of each
// belonging to road i, and an entry that is none counts as a finished road. Only the solution cells on the
// board are traced; a road with fewer than two of them gets the message but no trace.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/pathscene/path_creator.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/ui/ImageFollowingWorldTarget.h"
#include "game/ui/ShowLevelMessageText.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PathVisualizer;

class RoadDrawPathHint : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(RoadDrawPathHint, LevelStartAwareBehavior, "RoadSort.RoadDrawPathHint")
  public:
    static constexpr const char* kText = "Connect the roads";
    static constexpr float kPollSeconds = 0.5f;
    // The hand draws at 1 / kSecondsPerUnit world units a second.
    static constexpr float kSecondsPerUnit = 0.5f;
    // The trail lives this share of the drawing time.
    static constexpr float kTrailLifeShare = 0.75f;
    static constexpr float kReturnSeconds = 0.25f;
    // Added to each of red, green and blue of the road colour for the trail.
    static constexpr float kTrailLift = 0.2f;
    static constexpr engine::Vector3 kTrailOffset{0.0f, 0.05f, 0.0f};

    engine::Handle<RoadSortBoard> board;
    std::vector<engine::Handle<DrawablePathGroup>> pathGroups;
    std::vector<engine::Handle<PathVisualizer>> pathVisualizers;
    std::vector<engine::Handle<PathAgentGoal>> pathGoals;
    // Grid cells.
    std::vector<std::vector<IntVec2>> solutionPaths;

    engine::Handle<ShowLevelMessageText> hintText;
    engine::Handle<DrawablePathGroup> currentDrawnPath;
    engine::Handle<engine::PathCreator> bezierPath;
    engine::Handle<engine::TrailRenderer> handFollowedObj;
    engine::Handle<ImageFollowingWorldTarget> handImage;
    engine::SequenceHandle handTween;

    void initialize() override;
    // One poll: moves on from a finished road, hints the first open one, or ends the hint.
    void tick();
    // Hints road `index`: its trace and the message.
    void showHint(size_t index);
    void showText();
    // Takes the message away (with the hint's own object, which holds it).
    void hideText();
    // Stops the hand and the trail.
    void hideHint();

    // The road being hinted, -1 for none.
    int hintedRoad() const { return currentIndex_; }
    // The hinted road's solution cells on the board, in order: what the hand traces.
    std::vector<IntVec2> tracedCells() const;
    // Seconds the hand takes along the traced path (0 without one).
    float drawSeconds() const { return drawSeconds_; }

  protected:
    void onDestroy() override;

  private:
    engine::Task monitor();
    bool isRoadFinished(size_t index) const;
    void outlinePath();
    void placeTrail(float time);
    void destroyHand();

    int currentIndex_ = -1;
    float progress_ = 0.0f;
    float drawSeconds_ = 0.0f;
};

}  // namespace RoadSort
