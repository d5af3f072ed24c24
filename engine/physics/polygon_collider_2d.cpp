/*
 * Describes, reads and writes a list of 2D outlines by index: a read out of range gives an empty
 * path, a write past the end grows the list.
 */
#include "engine/physics/polygon_collider_2d.h"

namespace engine {

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& t) {
    t.field("paths", &PolygonCollider2D::paths);
}

const std::vector<Vector2>& PolygonCollider2D::getPath(int index) const {
    static const std::vector<Vector2> kEmpty;
    return index >= 0 && index < pathCount() ? paths[size_t(index)] : kEmpty;
}

void PolygonCollider2D::setPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Writing index 3 into an empty list leaves paths 0 to 2 empty.
    if (index >= pathCount()) paths.resize(size_t(index) + 1);
    paths[size_t(index)] = std::move(points);
}

}  // namespace engine

PP_TYPE_IMPL(engine::PolygonCollider2D)
