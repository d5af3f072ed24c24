// A city's special pedestrian (a police officer, a paramedic, the girl with heart glasses): a pedestrian
// that knows which of them it is. It builds and moves its body as every pedestrian does.
#pragma once

#include <cstdint>

#include "engine/scene/field_codec.h"
#include "game/roadsort/levels/agents/Pedestrian.h"

namespace RoadSort {

enum class SpecialPedestrianType : int32_t {
    Unknown = 0,
    Police = 1,
    Ambulance = 2,
    GirlWithHeartGlasses = 3
};

class SpecialPedestrian : public Pedestrian {
    PP_TYPE_NAMED(SpecialPedestrian, Pedestrian, "RoadSort.SpecialPedestrian")
  public:
    static void describe(engine::TypeBuilder<SpecialPedestrian>& t) {
        t.field("type", &SpecialPedestrian::specialType);
    }

    // Stored as "type".
    SpecialPedestrianType specialType = SpecialPedestrianType::Unknown;
};

}  // namespace RoadSort

PP_ENUM(RoadSort::SpecialPedestrianType, {RoadSort::SpecialPedestrianType::Unknown, "Unknown"},
        {RoadSort::SpecialPedestrianType::Police, "Police"},
        {RoadSort::SpecialPedestrianType::Ambulance, "Ambulance"},
        {RoadSort::SpecialPedestrianType::GirlWithHeartGlasses, "GirlWithHeartGlasses"})
