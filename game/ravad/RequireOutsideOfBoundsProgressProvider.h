// Met when no corner of the target box collider's world box lies inside the zone, the box of the
// provider's own transform (taken when the level starts). Otherwise the mean distance of the eight
// corners outside the zone (corners inside counting 0) relative to the zone's largest half-size; 0 while
// every corner is inside. Not clamped.
#pragma once

#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ContentFaultLog.h"

class RequireOutsideOfBoundsProgressProvider : public ProgressProvider {
    PP_TYPE(RequireOutsideOfBoundsProgressProvider, ProgressProvider)
  public:
    engine::Bounds bounds;
    engine::Handle<engine::BoxCollider> target;

    static void describe(engine::TypeBuilder<RequireOutsideOfBoundsProgressProvider>& t);

    void initialize() override;
    float getProgress() override;

  private:
    ContentFaultLog faults_;
};
