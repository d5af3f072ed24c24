// A city marker on the globe: it sits `distanceFromGlobe` above the surface, looking outward.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/levels/globe/Globe.h"

namespace RoadSort {

class GlobePoint : public engine::Behaviour {
    PP_TYPE_NAMED(GlobePoint, engine::Behaviour, "RoadSort.GlobePoint")
  public:
    // The prefix of a marker's object name, before the city's name.
    static constexpr const char* kNamePrefix = "City-";

    engine::Handle<Globe> globe;
    float distanceFromGlobe = 0;
    Globe::City city;

    static void describe(engine::TypeBuilder<GlobePoint>& t) {
        t.field("distanceFromGlobe", &GlobePoint::distanceFromGlobe);
    }

    // Moves the marker onto the surface below it and turns it to look outward.
    void orientToClosestPointOnGlobe();
};

}  // namespace RoadSort
