// Makes and keeps the visible objects of one spawner's agents and lets others find an agent's visual. The
// car and pedestrian visualizers of the presentation derive from it and make the visuals.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/PathAgentVisual.h"

namespace RoadSort {

class PathAgent;

class PathAgentVisualizer : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PathAgentVisualizer, LevelStartAwareBehavior, "RoadSort.PathAgentVisualizer")
  public:
    static constexpr float kTerminatedShrinkDuration = 0.25f;

    static void describe(engine::TypeBuilder<PathAgentVisualizer>& t);

    std::vector<engine::Handle<PathAgentVisual>> agents;
    Common::ColorType color = Common::ColorType::Unknown;

    void initialize() override {}

    // The first visual bound to the agent; none otherwise.
    PathAgentVisual* getVisualizedAgent(const PathAgent* agent) const;
    std::vector<PathAgentVisual*> getAgentVisuals() const;

    virtual void addAgent(PathAgent* agent) { (void)agent; }
    // Adopts a visual handed over from another road's visualizer.
    virtual void forwardAgent(PathAgentVisual* visual);
    // Drops the first visual bound to the agent.
    virtual void removeAgent(const PathAgent* agent);
    // Shrinks a listed visual whose agent has ended to nothing and destroys it.
    virtual void handlePathAgentTerminated(PathAgentVisual* visual);
    // The radius the visualizer's body asks its agents to have; 0 for none.
    virtual float getAgentRadiusOverride() const { return 0.0f; }
};

}  // namespace RoadSort
