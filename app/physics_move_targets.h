// Where the level bot drags the object of a physics puzzle: a physics-move guide point is grabbed at its
// object's centre and pulled towards the nearest goal of the level's distance requirement on that
// object, or else the short way out of the zone its outside-of-zone requirement names, or else where the
// grab point lies once the object has turned to the rotation its rotation requirement asks for. A chain's tip
// guide point goes onto the target of the chain requirement of its behaviour. None for other guide points.
#pragma once

#include <optional>

#include "engine/math/vector3.h"

class GuidePoint;
class Level;

std::optional<engine::Vector3> physicsMoveDragTarget(Level& level, GuidePoint& point);
