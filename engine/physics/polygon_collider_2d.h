// A 2D outline made of closed paths, in the collider's local units. It is measured by tools (overlap of two
// outlines); the 3D physics world does not simulate it.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

class PolygonCollider2D : public Component {
    PP_TYPE(PolygonCollider2D, Component)
  public:
    static void describe(TypeBuilder<PolygonCollider2D>& t);

    // Each path is a closed outline; its last point joins its first.
    std::vector<std::vector<Vector2>> paths;

    int pathCount() const { return int(paths.size()); }
    // The points of path `index`; empty when out of range.
    const std::vector<Vector2>& getPath(int index) const;
    void setPath(int index, std::vector<Vector2> points);
};

}  // namespace engine
