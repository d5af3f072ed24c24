// The level of the character puzzles: a level whose content holds guide points and IK-posed characters.
// Cut scenes, camera definitions and placeholders below it find it as their nearest IKLevel and use what it
// inherits from Level; its own guide-point and touch handling is not part of this class yet.
#pragma once

#include "game/core/Level.h"

class IKLevel : public Level {
    PP_TYPE(IKLevel, Level)
};
