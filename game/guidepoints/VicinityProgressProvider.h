// How near a moved object has come to a target, as a share of the distance it started at (taken a few
// frames after the component starts, capped at maxOriginalDistanceFromTarget when that is positive): 1 far
// away, falling to 0 at the target. It measures at the moment updateType names and answers 1 until then.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/ProgressProvider.h"
#include "game/util/SmoothFollowTransform.h"

class VicinityProgressProvider : public ProgressProvider {
    PP_TYPE(VicinityProgressProvider, ProgressProvider)
  public:
    using UpdateType = SmoothFollowTransform::UpdateType;

    float originalDistanceFromTarget = 0;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> movedObject;
    bool ignoreXAxisDistance = false;
    bool ignoreYAxisDistance = false;
    bool ignoreZAxisDistance = false;
    float lastProgress = 0;
    engine::Vector3 lastMovedObjectPosition;
    float leniencyDistance = 0;
    float maxOriginalDistanceFromTarget = 0;
    UpdateType updateType = UpdateType::Update;
    bool initialized = false;

    static void describe(engine::TypeBuilder<VicinityProgressProvider>& t);

    float getProgress() override;
    // The target's position, each ignored axis taken from the moved object.
    engine::Vector3 getTargetPosition() const;
    float getDistanceFromTarget();
    // Measures once at the end of the frame, initialised or not.
    engine::Task doEvaluateProgress();

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    engine::Task open();
    engine::Task measureAtEndOfFrames();
    void measure();
    void tick();
};
