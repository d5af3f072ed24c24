// The distance the vicinity behaviours compare: the length of the difference of two world positions
// after zeroing each ignored axis (not the squared length).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace VicinityDistance {

inline float between(const engine::Transform& a, const engine::Transform& b, bool ignoreX, bool ignoreY,
                     bool ignoreZ) {
    engine::Vector3 d = a.position() - b.position();
    if (ignoreX) d.x = 0;
    if (ignoreY) d.y = 0;
    if (ignoreZ) d.z = 0;
    return d.magnitude();
}

// Strictly below `threshold`, or strictly above it when `whenFar`: exactly the threshold is neither.
inline bool meets(float distance, float threshold, bool whenFar) {
    return whenFar ? distance > threshold : distance < threshold;
}

}  // namespace VicinityDistance
