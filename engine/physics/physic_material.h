// Surface properties of a collider: friction and bounciness, and how two touching surfaces combine
// them. A plain value: each collider holds its own copy.
#pragma once

#include "engine/scene/field_codec.h"

namespace engine {

// Which rule combines the values of two surfaces. When the two colliders ask for different rules, the
// one later in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
    // Bullet keeps one friction per contact: the combined dynamicFriction. staticFriction is stored only.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    // 0 keeps no energy in a bounce, 1 keeps all of it.
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float combine(float a, float b, PhysicMaterialCombine ruleA, PhysicMaterialCombine ruleB);

    static void describe(StructBuilder<PhysicMaterial>& s) {
        s.field("dynamicFriction", &PhysicMaterial::dynamicFriction)
            .field("staticFriction", &PhysicMaterial::staticFriction)
            .field("bounciness", &PhysicMaterial::bounciness)
            .field("frictionCombine", &PhysicMaterial::frictionCombine)
            .field("bounceCombine", &PhysicMaterial::bounceCombine);
    }
    friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

}  // namespace engine

PP_ENUM(engine::PhysicMaterialCombine, {engine::PhysicMaterialCombine::Average, "Average"},
        {engine::PhysicMaterialCombine::Minimum, "Minimum"},
        {engine::PhysicMaterialCombine::Multiply, "Multiply"},
        {engine::PhysicMaterialCombine::Maximum, "Maximum"})
