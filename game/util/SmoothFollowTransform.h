// Moves an object (optionalMovedObject, else its own) towards a target's position: whole steps, steps
// limited to maxDistanceMovedPerSecond per second, or smooth-damp steps from rest with
// maxDistanceMovedPerSecond as the smoothing time. Axes can be ignored, a minimum distance can be required
// before anything moves, and the offset found at enable can be kept. UpdateType names the moment at which
// this and other per-frame readers act.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/util/FlagsVector3.h"

class SmoothFollowTransform : public engine::Behaviour {
    PP_TYPE(SmoothFollowTransform, engine::Behaviour)
  public:
    // 0 each frame, 1 each physics step, 2 at the end of the frame (after rendering), 3 each frame after
    // all frame updates.
    enum class UpdateType { Update = 0, FixedUpdate = 1, EndOfFrame = 2, LateUpdate = 3 };

    engine::Handle<engine::Transform> optionalMovedObject;
    engine::Handle<engine::Transform> target;
    bool moveToTargetOnEnable = true;
    bool smooth = true;
    bool smoothDamp = false;
    float maxDistanceMovedPerSecond = 1;
    FlagsVector3 smoothIgnored;
    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = false;
    float distanceRequiredToMove = 0;
    UpdateType updateType = UpdateType::Update;
    bool maintainOriginalPositionOffset = false;
    engine::Vector3 originalPositionOffset;  // target - moved position, taken at enable

    static void describe(engine::TypeBuilder<SmoothFollowTransform>& t);

    void setUpdateType(UpdateType type) { updateType = type; }
    void setMaxDistanceMovedPerSecond(float value) { maxDistanceMovedPerSecond = value; }
    // One step towards the goal with the frame's scaled delta time.
    void tick();

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    engine::Transform* movedObject();
    engine::Task doUpdateEndOfFrame();
    engine::TaskHandle endOfFrameTask_;
};

PP_ENUM(SmoothFollowTransform::UpdateType, {SmoothFollowTransform::UpdateType::Update, "Update"},
        {SmoothFollowTransform::UpdateType::FixedUpdate, "FixedUpdate"},
        {SmoothFollowTransform::UpdateType::EndOfFrame, "EndOfFrame"},
        {SmoothFollowTransform::UpdateType::LateUpdate, "LateUpdate"})
