/*
 * Builds bevelled six-sided meshes and hands them to the object's MeshFilter on waking. Sizes are
 * bounded first and then looked up in a cache, so equal prisms share one mesh.
 */
#include "game/hexa/HexagonPrism.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"

namespace Hexa {

void HexagonPrism::describe(engine::TypeBuilder<HexagonPrism>& t) {
    t.field("radius", &HexagonPrism::radius)
        .field("height", &HexagonPrism::height)
        .field("bevel", &HexagonPrism::bevel);
}

std::shared_ptr<engine::Mesh> HexagonPrism::mesh(float radius, float height, float bevel) {
    // Authored sizes, bounded: a prism is at most a few cells wide and tall.
    radius = std::clamp(std::isfinite(radius) ? radius : 0.5f, 0.01f, 10.0f);
    height = std::clamp(std::isfinite(height) ? height : 0.2f, 0.01f, 10.0f);
    // The bevel limit uses the already bounded sizes: radius 0.5 and height 0.2 allow at most
    // min(0.25, 0.2) = 0.2.
    bevel = std::clamp(std::isfinite(bevel) ? bevel : 0.0f, 0.0f, std::min(0.5f * radius, height));
    // Weak pointers leave ownership with the users of a mesh: once the last one lets go, lock()
    // fails and the same slot is filled again.
    static std::map<std::tuple<float, float, float>, std::weak_ptr<engine::Mesh>> cache;
    auto& slot = cache[{radius, height, bevel}];
    if (auto existing = slot.lock()) return existing;
    auto built = engine::mesh_builders::bevelledPrism(6, radius, height, bevel);
    built->setName("HexagonPrism");
    slot = built;
    return built;
}

void HexagonPrism::awake() {
    engine::MeshFilter* filter = getComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject().addComponent<engine::MeshFilter>();
    filter->setSharedMesh(mesh(radius, height, bevel));
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::HexagonPrism)
