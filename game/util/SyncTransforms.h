// Copies the pose of `from` onto `to`: the position (plus the offset found at start when
// maintainOriginalOffset is set; with `smooth` a tenth of the remaining way per tick, whatever the frame
// time), the world rotation and the local scale. Normal ticks each frame, late late in each frame, manual
// once at the end of each frame; fixed never syncs by itself, only through
// forceSnapOrientationWhileSmoothing.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween_types.h"

class SyncTransforms : public engine::Behaviour {
    PP_TYPE(SyncTransforms, engine::Behaviour)
  public:
    static constexpr float kSmoothFraction = 0.1f;

    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    bool position = true;
    bool rotation = true;
    bool scale = true;
    bool maintainOriginalOffset = false;
    engine::UpdateType updateType = engine::UpdateType::Normal;
    engine::Vector3 originalPositionOffset;  // to - from, taken at start
    bool smooth = false;

    static void describe(engine::TypeBuilder<SyncTransforms>& t);

    // With `smooth`: one synchronisation without smoothing, so the position reaches its goal.
    void forceSnapOrientationWhileSmoothing();
    void sync();

  protected:
    void start() override;
    void update() override;
    void lateUpdate() override;

  private:
    engine::Task doSyncEndOfFrame();
};

// Keeps its own transform on the scene's main camera: the last root camera whose name contains "Main", or
// the first root camera, or (logged) the engine's main camera.
class SyncTransformWithCamera : public SyncTransforms {
    PP_TYPE(SyncTransformWithCamera, SyncTransforms)
  public:
    static void describe(engine::TypeBuilder<SyncTransformWithCamera>&) {}

  protected:
    void onEnable() override;
};
