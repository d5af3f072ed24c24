// Where the level bot drags the character handles that carry their own goal: a head guide point towards
// its target orientation, a multi-effector guide point towards the mean of its effectors' markers in the
// level. None for other guide points, which the drag strategy aims by their progress behaviour.
#pragma once

#include <optional>

#include "engine/math/vector3.h"

class GuidePoint;
class Level;

std::optional<engine::Vector3> ikVariantDragTarget(Level& level, GuidePoint& point);
