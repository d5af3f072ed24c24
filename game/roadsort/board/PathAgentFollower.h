// An object that trails an agent on the agent's own road, one radius behind its tail. Each frame it tries
// its current place, a step of 0.15 back and small steps of up to 0.14 either way, and keeps the best.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentFollowable.h"

namespace RoadSort {

class PathAgentFollower : public LevelStartAwareBehavior, public PathAgentFollowable {
    PP_TYPE_NAMED(PathAgentFollower, LevelStartAwareBehavior, "RoadSort.PathAgentFollower")
  public:
    static void describe(engine::TypeBuilder<PathAgentFollower>& t);

    engine::Handle<PathAgent> followedAgent;
    float prevDistance = 0.0f;
    // Along the followed agent's vertex path.
    float distance = 0.0f;

    void initialize() override {}
    void move();
    // Places it on the path at the distance (wrapping around the ends), looking at the followed agent's tail.
    void setDistance(float newDistance);
    // How far the place at distance d is from where the follower should stand; smaller is better.
    float heuristic(float d) const;

    engine::Transform* getFollowableTransform() override { return &transform(); }
    float getLastDistanceDelta() const override { return distance - prevDistance; }
    float getRadius() const override { return followedAgent ? followedAgent->radius : 1.0f; }
    const engine::VertexPath* getPath() const override {
        return followedAgent ? followedAgent->getPath() : nullptr;
    }

  protected:
    void update() override { move(); }

  private:
    engine::Vector3 tail() const;
};

}  // namespace RoadSort
