// How far a chain has turned from its starting direction (root to tip) onto the direction from its root
// to the target, as signed angles about the world x axis: 0 at the start, 1 on the target direction and
// past it; not clamped below. A chain that starts on the target direction reads 1.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ContentFaultLog.h"
#include "game/ravad/FABRIKBehavior.h"

class FABRIKTargetProgressProvider : public ProgressProvider {
    PP_TYPE(FABRIKTargetProgressProvider, ProgressProvider)
  public:
    engine::Handle<FABRIKBehavior> behavior;
    engine::Handle<engine::Transform> rootBone;
    engine::Handle<engine::Transform> tip;
    engine::Handle<engine::Transform> target;
    float originalAngle = 0;

    static void describe(engine::TypeBuilder<FABRIKTargetProgressProvider>& t);

    void initialize() override {}
    float getProgress() override;
    // The signed angle from root-to-tip to root-to-target now; 0 without the three objects.
    float currentAngle() const;

  protected:
    void start() override;

  private:
    ContentFaultLog faults_;
};
