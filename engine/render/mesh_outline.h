// An outline drawn around the meshes of its object: a colour and a width, shown while the component is
// enabled. Game code switches it on to mark a selected object and sets the colour it wants.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class MeshOutline : public Behaviour {
    PP_TYPE(MeshOutline, Behaviour)
  public:
    static void describe(TypeBuilder<MeshOutline>& t);

    Color outlineColor = Color::white();
    // In world units, measured outwards from the mesh surface.
    float outlineWidth = 0.03f;

    // Whether an outline is drawn now: enabled on an object that is active in the hierarchy.
    bool isShown() const;
};

}  // namespace engine
