// The traffic puzzle's level: a plain level; its cars and spawn points find it as their nearest level.
// Its outcome comes from its content, never from the cars.
#pragma once

#include "game/core/Level.h"

class TrafficLevel : public Level {
    PP_TYPE(TrafficLevel, Level)
};
