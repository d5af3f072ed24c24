// The board's goals: a road fully connected, a road passing a pedestrian pick-up, every goal of a list.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

// Holds when every sub-goal holds; an empty list holds.
class AndGoal : public PathAgentGoal {
    PP_TYPE_NAMED(AndGoal, PathAgentGoal, "RoadSort.AndGoal")
  public:
    std::vector<engine::Handle<PathAgentGoal>> goals;

    void clear() override { goals.clear(); }
    bool isGoalComplete() const override;
    bool isGoalCompletableWithAid() const override;
    bool autocompleteWithAid() override;

    static void describe(engine::TypeBuilder<AndGoal>& t);
};

// Holds when the road's four parts are joined; a road that is gone counts as done.
class ConnectGroupGoal : public PathAgentGoal {
    PP_TYPE_NAMED(ConnectGroupGoal, PathAgentGoal, "RoadSort.ConnectGroupGoal")
  public:
    engine::Handle<DrawablePathGroup> group;

    void clear() override { group = {}; }
    bool isGoalComplete() const override;
    bool isGoalCompletableWithAid() const override;
    bool autocompleteWithAid() override;

    static void describe(engine::TypeBuilder<ConnectGroupGoal>& t);
};

// Holds when the road is joined and passes one of the pick-up cells.
class PickingUpPedestriansGoal : public PathAgentGoal {
    PP_TYPE_NAMED(PickingUpPedestriansGoal, PathAgentGoal, "RoadSort.PickingUpPedestriansGoal")
  public:
    engine::Handle<DrawablePathGroup> group;
    std::vector<IntVec2> pickUpCells;

    void clear() override { group = {}; }
    bool isGoalComplete() const override;
    bool isGoalCompletableWithAid() const override;
    bool autocompleteWithAid() override;

    static void describe(engine::TypeBuilder<PickingUpPedestriansGoal>& t);

  private:
    bool passesPickUpCell(const DrawablePathGroup& road) const;
};

}  // namespace RoadSort
