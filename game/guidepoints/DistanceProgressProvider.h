// How deep a moved object has come inside a radius around a target: 0 outside the radius, rising to 1 as
// it comes as deep as the reference depth taken a couple of frames after the level started. The radius
// is half the provider's own world scale on x.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ContentFaultLog.h"

class DistanceProgressProvider : public ProgressProvider {
    PP_TYPE(DistanceProgressProvider, ProgressProvider)
  public:
    float originalDistanceToRadiusBounds = 0;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Transform> movedObject;
    bool ignoreXAxisDistance = false;
    bool ignoreYAxisDistance = false;
    bool ignoreZAxisDistance = false;
    float lastProgress = 0;
    engine::Vector3 lastMovedObjectPosition;
    float leniencyDistance = 0;
    float minOriginalDistanceToRadiusBounds = 0.5f;
    float radius = 0;

    static void describe(engine::TypeBuilder<DistanceProgressProvider>& t);

    void initialize() override;
    float getProgress() override;
    // The radius less the distance to the target and the leniency: positive inside.
    float getDistanceToRadiusBounds();

  protected:
    virtual engine::Task doInitialize();

  private:
    ContentFaultLog faults_;
};
