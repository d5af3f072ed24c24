#include "engine/render/mesh_outline.h"

#include "engine/scene/game_object.h"

namespace engine {

void MeshOutline::describe(TypeBuilder<MeshOutline>& t) {
    t.field("outlineColor", &MeshOutline::outlineColor).field("outlineWidth", &MeshOutline::outlineWidth);
}

bool MeshOutline::isShown() const {
    return enabled() && gameObject().activeInHierarchy();
}

}  // namespace engine
