// A line of objects moved along a fixed vertex path towards its end, like people queuing: every object
// advances at the queue's speed, the one in front freely, each other one only while it stays more than
// both radii behind the one ahead; a stopped pair stays stopped until the one ahead moves again. A new
// object is asked for every 0.5 s once the last one has moved more than twice its radius on from where
// objects appear. A factory that yields no object queues nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class PathQueue;

// An object a path queue moves.
class PathQueued : public engine::Behaviour {
    PP_TYPE_NAMED(PathQueued, engine::Behaviour, "RoadSort.PathQueued")
  public:
    engine::Handle<PathQueue> spawner;
    virtual float getRadius() = 0;
    virtual void setMoving(bool moving) = 0;
};

class PathQueue : public LevelStartAwareBehavior, public Generatable {
    PP_TYPE_NAMED(PathQueue, LevelStartAwareBehavior, "RoadSort.PathQueue")
  public:
    static constexpr float kSpawnInterval = 0.5f;
    // Turn taken towards the path's direction on each move.
    static constexpr float kTurnShare = 0.25f;

    struct PathQueuedWrapper {
        engine::Handle<PathQueued> pathQueued;
        float lastDistance = 0.0f;
        bool didMoveLastFrame = false;
    };

    static void describe(engine::TypeBuilder<PathQueue>& t);

    engine::Handle<GridPathProvider> pathProvider;
    std::vector<PathQueuedWrapper> queue;
    engine::Vector3 pathOrigin;
    // None until fetched, or when the provider has none.
    std::optional<engine::VertexPath> path;
    float pathLength = 0.0f;
    float startOffsetDistance = 0.85f;
    float speed = 1.0f;

    // At the level's start: fetches the path a frame later and asks for an object every 0.5 s.
    void initialize() override;
    void generate() override { spawnStep(); }
    virtual bool canSpawn();
    // A new object for the queue; none queues nothing.
    virtual PathQueued* instantiateQueueObject() = 0;

    const PathQueuedWrapper* getNext() const { return queue.empty() ? nullptr : &queue.front(); }
    void remove(const PathQueued* pathQueued);
    engine::Vector3 getQueuedPosition(const engine::Component& obj) const;
    float getQueuedDistance(const engine::Component& obj) const;
    // Takes the path from the provider (a provider without a path gives an empty one).
    void fetchPath();
    // One spawn: asks for an object when canSpawn() and queues it where objects appear.
    void spawnStep();
    void orientToDistance(PathQueued& obj, float distance);
    // Moves the line on by dt seconds.
    void advance(float dt);

  protected:
    void update() override;

  private:
    engine::Task doSpawn();
    bool started_ = false;
};

}  // namespace RoadSort
