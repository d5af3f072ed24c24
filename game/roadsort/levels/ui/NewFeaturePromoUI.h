// The screen that advertises a road feature before its first level; continuing runs the advance it was
// handed.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/roadsort/levels/RoadFeatureManager.h"

namespace RoadSort {

class NewFeaturePromoUI : public engine::Behaviour {
    PP_TYPE_NAMED(NewFeaturePromoUI, engine::Behaviour, "RoadSort.NewFeaturePromoUI")
  public:
    RoadFeature feature;
    std::function<void()> continueAction;
};

}  // namespace RoadSort
