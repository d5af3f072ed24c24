// An editor tool's marker; no behaviour in the game.
#pragma once

#include "engine/scene/component.h"

class ReplaceObjectsUsingPrefabsWithSameName : public engine::Behaviour {
    PP_TYPE(ReplaceObjectsUsingPrefabsWithSameName, engine::Behaviour)
};
