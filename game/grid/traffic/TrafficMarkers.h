// Markers level content may put on the traffic puzzle's roads and cars; they carry nothing.
#pragma once

#include "engine/scene/component.h"

namespace Traffic {

class Road : public engine::Behaviour {
    PP_TYPE_NAMED(Road, engine::Behaviour, "Traffic.Road")
};

}  // namespace Traffic

namespace Behavior {

class CarBehavior : public engine::Behaviour {
    PP_TYPE_NAMED(CarBehavior, engine::Behaviour, "Behavior.CarBehavior")
};

}  // namespace Behavior
