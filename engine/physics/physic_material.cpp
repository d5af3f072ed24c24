/*
 * Combines one surface value from each of two touching colliders into one.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::combine(float a, float b, PhysicMaterialCombine ruleA, PhysicMaterialCombine ruleB) {
    // Relies on the enumerators' order: Average against Maximum picks Maximum, so 0.2 and 0.6 give
    // 0.6.
    switch (std::max(ruleA, ruleB)) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    // Reached only by a value outside the enum.
    return (a + b) * 0.5f;
}

}  // namespace engine
