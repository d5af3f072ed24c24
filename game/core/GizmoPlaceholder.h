// Base of the components that the level builder draws as labelled boxes (gizmos). The game draws none of
// them: every drawing call here, and in GizmoUtils, does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

class GizmoUtils {
  public:
    // A cube by transform and bounds, or by size, in local or world coordinates, with an optional label.
    static void drawGizmoCube(const engine::Transform&, const engine::Bounds&, engine::Color, bool /*local*/,
                              std::string_view /*label*/ = {}) {}
    static void drawGizmoCube(const engine::Transform&, engine::Vector3 /*size*/, engine::Color,
                              bool /*local*/, std::string_view /*label*/ = {}) {}
};

class GizmoPlaceholder : public engine::Behaviour {
    PP_TYPE(GizmoPlaceholder, engine::Behaviour)
  public:
    virtual engine::Color getGizmoColor() { return {0, 1, 1, 1}; }
    virtual std::string getGizmoText() = 0;
    virtual void drawGizmos() = 0;

    void drawGizmoCube(const engine::Bounds&, engine::Color) {}
    void drawGizmoCubeLocal(const engine::Bounds&, engine::Color) {}
    void drawGizmoCubeWorld(const engine::Bounds&, engine::Color) {}
};
