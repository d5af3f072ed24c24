// One accessory a pedestrian may wear (a hat, a bag); the pedestrian visuals put them on.
#pragma once

#include <string>

#include "engine/content/data_asset.h"

namespace RoadSort {

class PedestrianAccessoryDefinition : public engine::DataAsset {
    PP_TYPE_NAMED(PedestrianAccessoryDefinition, engine::DataAsset, "RoadSort.PedestrianAccessoryDefinition")
  public:
    static void describe(engine::TypeBuilder<PedestrianAccessoryDefinition>& t) {
        t.field("accessoryName", &PedestrianAccessoryDefinition::accessoryName);
    }
    std::string accessoryName;
};

}  // namespace RoadSort
