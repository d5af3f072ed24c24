// The road-sorting HUD's booster buttons; the level HUD shows the panel only while the boosters feature
// flag is on.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class BoostersPanel : public engine::Behaviour {
    PP_TYPE_NAMED(BoostersPanel, engine::Behaviour, "RoadSort.BoostersPanel")
};

}  // namespace RoadSort
