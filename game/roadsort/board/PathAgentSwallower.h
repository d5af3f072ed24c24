// Decides what happens to an agent that reached the end of its road (or, driving backwards, its start):
// its spawner hands the agent over from its swallow rules.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class PathAgent;
class PathAgentSpawner;

class PathAgentSwallower : public LevelStartAwareBehavior, public Generatable, public Jam::CellComponent {
    PP_TYPE_NAMED(PathAgentSwallower, LevelStartAwareBehavior, "RoadSort.PathAgentSwallower")
  public:
    static void describe(engine::TypeBuilder<PathAgentSwallower>& t);

    engine::Handle<PathAgentSpawner> spawner;

    void initialize() override {}
    void generate() override {}
    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }
    virtual void swallow(PathAgent* agent) = 0;
};

// Takes the agent off its spawner and ends it.
class SimplePathAgentSwallower : public PathAgentSwallower {
    PP_TYPE_NAMED(SimplePathAgentSwallower, PathAgentSwallower, "RoadSort.SimplePathAgentSwallower")
  public:
    void swallow(PathAgent* agent) override;
};

}  // namespace RoadSort
