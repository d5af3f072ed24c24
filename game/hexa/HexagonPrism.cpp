#include "game/hexa/HexagonPrism.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/render/renderer.h"

namespace Hexa {

void HexagonPrism::describe(engine::TypeBuilder<HexagonPrism>& t) {
    t.field("radius", &HexagonPrism::radius).field("height", &HexagonPrism::height);
}

std::shared_ptr<engine::Mesh> HexagonPrism::mesh(float radius, float height) {
    static std::map<std::pair<float, float>, std::weak_ptr<engine::Mesh>> cache;
    auto& slot = cache[{radius, height}];
    if (auto existing = slot.lock()) return existing;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    auto corner = [&](int k, float y) {
        const float angle = float(k) * std::numbers::pi_v<float> / 3.f;
        return engine::Vector3{radius * std::cos(angle), y, radius * std::sin(angle)};
    };
    // Top face: a fan, clockwise seen from above.
    const int top = int(vertices.size());
    vertices.push_back({0, height, 0});
    for (int k = 0; k < 6; ++k)
        vertices.push_back(corner(k, height));
    for (int k = 0; k < 6; ++k)
        triangles.insert(triangles.end(), {top, top + 1 + (k + 1) % 6, top + 1 + k});
    // Sides: one quad per edge, its own vertices so the edges stay sharp.
    for (int k = 0; k < 6; ++k) {
        const int base = int(vertices.size());
        vertices.push_back(corner(k, 0));
        vertices.push_back(corner(k, height));
        vertices.push_back(corner((k + 1) % 6, height));
        vertices.push_back(corner((k + 1) % 6, 0));
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto built = std::make_shared<engine::Mesh>();
    built->setName("HexagonPrism");
    built->setVertices(std::move(vertices));
    built->setTriangles(std::move(triangles));
    built->recalculateNormals();
    slot = built;
    return built;
}

void HexagonPrism::awake() {
    engine::MeshFilter* filter = getComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject().addComponent<engine::MeshFilter>();
    filter->setSharedMesh(mesh(radius, height));
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::HexagonPrism)
