// Copies the movement of followedObject onto followingObject, scaled per axis. On each axis a move counts
// as outwards when it takes the followed object further from the follower on that axis, else as towards;
// followedMustMoveOutwards skips outward moves on its axes, followedMustMoveTowards skips moves towards.
// The last followed position is kept across a disable, so moves made meanwhile are copied on the next tick.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/util/FlagsVector3.h"
#include "game/util/SmoothFollowTransform.h"

class FollowMovementDelta : public engine::Behaviour {
    PP_TYPE(FollowMovementDelta, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> followingObject;
    engine::Handle<engine::Transform> followedObject;
    FlagsVector3 followedMustMoveTowards;
    FlagsVector3 followedMustMoveOutwards;
    engine::Vector3 scale;
    SmoothFollowTransform::UpdateType updateType = SmoothFollowTransform::UpdateType::Update;
    engine::Vector3 lastFollowedObjectPosition;
    bool initialized = false;

    static void describe(engine::TypeBuilder<FollowMovementDelta>& t);

    void setUpdateType(SmoothFollowTransform::UpdateType type) { updateType = type; }
    void tick();

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    engine::Task doUpdateEndOfFrame();
    engine::TaskHandle endOfFrameTask_;
};
