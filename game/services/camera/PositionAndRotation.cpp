/*
 * Hashes a pose by folding its seven floats in a fixed order, position first.
 */
#include "game/services/camera/PositionAndRotation.h"

#include <functional>

size_t PositionAndRotation::hashCode() const {
    size_t h = 0;
    for (float f : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
        h = h * 31 + std::hash<float>()(f);
    return h;
}
