// An outline drawn around the meshes of its object and its children: a colour and a width, shown while
// the component is enabled. Game code switches it on to mark a selected object and sets the colour it
// wants. The renderer draws it as a hull grown around each mesh, of which only the back faces show, so it
// appears as a rim around the mesh's silhouette.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class MeshOutline : public Behaviour {
    PP_TYPE(MeshOutline, Behaviour)
  public:
    MeshOutline();
    ~MeshOutline() override;
    MeshOutline(const MeshOutline&) = delete;
    MeshOutline& operator=(const MeshOutline&) = delete;

    static void describe(TypeBuilder<MeshOutline>& t);

    Color outlineColor = Color::white();
    // In world units, measured outwards from the mesh surface.
    float outlineWidth = 0.03f;

    // Whether an outline is drawn now: enabled on an object that is active in the hierarchy.
    bool isShown() const;

    // Whether any outline is shown at all (the renderer skips the look-ups otherwise).
    static bool anyShown();
    // The shown outline nearest above `object` (itself included); none when there is none.
    static const MeshOutline* outlining(const GameObject& object);
};

}  // namespace engine
