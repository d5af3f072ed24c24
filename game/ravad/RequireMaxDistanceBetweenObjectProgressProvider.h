// Met when objectA comes within maxDistance of the nearest of objectsB: 0 at minDistanceToMeasureProgress
// (raised when the component starts to the starting distance when that is larger), rising linearly to 1
// at maxDistance.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ProgressProvider.h"

class RequireMaxDistanceBetweenObjectProgressProvider : public ProgressProvider {
    PP_TYPE(RequireMaxDistanceBetweenObjectProgressProvider, ProgressProvider)
  public:
    // The answer of getClosestDistance when nothing is nearer.
    static constexpr float kFarDistance = 100;

    engine::Handle<engine::Transform> objectA;
    std::vector<engine::Handle<engine::Transform>> objectsB;
    float minDistanceToMeasureProgress = 2;
    float maxDistance = 1;

    static void describe(engine::TypeBuilder<RequireMaxDistanceBetweenObjectProgressProvider>& t);

    void initialize() override {}
    float getProgress() override;
    // The distance from objectA to the nearest of objectsB; kFarDistance when none is nearer (or objectA
    // is missing).
    float getClosestDistance() const;

  protected:
    // Fixes the 0-distance here rather than when the level starts.
    void start() override;
};
