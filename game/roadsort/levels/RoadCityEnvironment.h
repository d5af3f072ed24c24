// The root of a city's environment scenery; its landmark is where the city's intro camera starts.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace RoadSort {

class RoadCityEnvironment : public engine::Behaviour {
    PP_TYPE_NAMED(RoadCityEnvironment, engine::Behaviour, "RoadSort.RoadCityEnvironment")
  public:
    engine::Handle<engine::Transform> landmark;

    static void describe(engine::TypeBuilder<RoadCityEnvironment>& t) {
        t.field("landmark", &RoadCityEnvironment::landmark);
    }
};

}  // namespace RoadSort
