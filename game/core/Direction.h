// One of the four grid directions.
#pragma once

#include "engine/scene/field_codec.h"

namespace Common {

enum class Direction { Right = 0, Left = 1, Up = 2, Down = 3 };

}  // namespace Common

PP_ENUM(Common::Direction, {Common::Direction::Right, "Right"}, {Common::Direction::Left, "Left"},
        {Common::Direction::Up, "Up"}, {Common::Direction::Down, "Down"})
