// A line of objects driven along a vertex path at a constant speed. The first object drives freely; each
// following one moves only while its next place stays more than the sum of both radii behind the one ahead.
// An object that reaches the path's end stops there and is removed one frame later. A new object is spawned
// at startOffsetDistance every kSpawnInterval seconds once the last one has moved more than 8 of its radii
// on. The path may change while objects drive (refreshPath): the queue fetches it again at its next step and
// every object keeps its distance along it.
#pragma once

#include <optional>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/util/Generatable.h"

namespace SplineRoad {

class PathQueue;

// What hands a queue its path: none while there is no path yet.
class PathProvider : public engine::Behaviour {
    PP_TYPE_NAMED(PathProvider, engine::Behaviour, "SplineRoad.PathProvider")
  public:
    virtual std::optional<engine::VertexPath> getVertexPath() = 0;
};

// An object a queue drives.
class PathQueued : public engine::Behaviour {
    PP_TYPE_NAMED(PathQueued, engine::Behaviour, "SplineRoad.PathQueued")
  public:
    engine::Handle<PathQueue> spawner;

    virtual float getRadius() = 0;
    virtual void setMoving(bool moving) = 0;
    // Turns a quarter of the way to `rotation` (normalised interpolation) and moves to `position`.
    virtual void orient(engine::Vector3 position, engine::Quaternion rotation);
};

class PathQueue : public LevelStartAwareBehavior, public Generatable {
    PP_TYPE_NAMED(PathQueue, LevelStartAwareBehavior, "SplineRoad.PathQueue")
  public:
    static constexpr float kSpawnInterval = 0.5f;
    static constexpr float kSpawnGapInRadii = 8.0f;
    // An authored speed is taken within 0..kMaxSpeed; one that is not a number stands still.
    static constexpr float kMaxSpeed = 1000.0f;

    struct PathQueuedWrapper {
        engine::Handle<PathQueued> pathQueued;
        float lastDistance = 0.0f;
        bool didMoveLastFrame = false;
        bool removing = false;
    };

    engine::Handle<PathProvider> pathProvider;
    std::vector<PathQueuedWrapper> queue;
    engine::Vector3 pathOrigin;
    std::optional<engine::VertexPath> path;
    float pathLength = 0.0f;
    float startOffsetDistance = 0.85f;
    float speed = 1.0f;
    bool pathDirty = false;

    static void describe(engine::TypeBuilder<PathQueue>& t);

    // At the level's start: the spawn task.
    void initialize() override;
    void generate() override { spawnCar(); }
    virtual void refreshPath() { pathDirty = true; }
    // Takes the wrapper of `pathQueued` out of the queue.
    virtual void removePathQueued(PathQueued* pathQueued);
    virtual bool canSpawn();
    virtual PathQueued* instantiateQueueObject() = 0;

    const PathQueuedWrapper* getNext() const { return queue.empty() ? nullptr : &queue.front(); }
    // Every wrapper of the object leaves the queue; the object stays.
    void remove(const PathQueued* pathQueued);
    engine::Vector3 getQueuedPosition(const engine::Component& obj) const;
    float getQueuedDistance(const engine::Component& obj) const;
    void spawnCar();
    void orientToDistance(PathQueued& obj, float currentDistance);
    // One step of dt seconds.
    void tick(float dt);

  protected:
    void update() override;

  private:
    void checkPathDirty();
    void fetchPath();
    void startRemoval(PathQueued* obj);
    engine::Task doSpawn();
    engine::Task doRemove(engine::Handle<PathQueued> obj);
    bool ticking_ = false;
};

}  // namespace SplineRoad
