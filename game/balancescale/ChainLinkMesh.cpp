/*
 * Generates the link mesh by sweeping a circular wire around an ellipse, and makes the two
 * materials that go with it. create fills vertices and normals ring by ring, then joins
 * neighbouring rings with triangles whose winding is checked against those normals. Each call
 * returns a new object, so callers that want to share one must keep it.
 */
#include "game/balancescale/ChainLinkMesh.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace BalanceScale {

std::shared_ptr<engine::Mesh> ChainLinkMesh::create() {
    // The wire's centre line is an ellipse; the wire is a tube of kWireRadius around it.
    const float halfLength = kLinkLength * 0.5f - kWireRadius;
    // The radius is taken off because the tube adds it back outside the centre line: 0.0055 -
    // 0.0025 leaves 0.003, and the outer width is still kLinkWidth.
    const float halfWidth = kLinkWidth * 0.5f - kWireRadius;
    const float twoPi = 2 * std::numbers::pi_v<float>;
    std::vector<engine::Vector3> vertices, normals;
    for (int i = 0; i < kRingSegments; ++i) {
        const float theta = twoPi * float(i) / float(kRingSegments);
        const engine::Vector3 centre{0, halfWidth * std::sin(theta), halfLength * std::cos(theta)};
        // Outward normal of the ellipse in its plane.
        const engine::Vector3 outward =
            engine::Vector3{0, std::sin(theta) / halfWidth, std::cos(theta) / halfLength}.normalized();
        for (int j = 0; j < kWireSegments; ++j) {
            const float phi = twoPi * float(j) / float(kWireSegments);
            // outward is a unit vector in the yz plane and right is perpendicular to it, so n has
            // length 1 without normalizing.
            const engine::Vector3 n = outward * std::cos(phi) + engine::Vector3::right() * std::sin(phi);
            vertices.push_back(centre + n * kWireRadius);
            normals.push_back(n);
        }
    }
    std::vector<int> triangles;
    // Wraps both ways so the last ring joins the first: index(14, 0) is 0, while the last vertex,
    // index(13, 5), is 83. It relies on vertices being pushed ring by ring.
    auto index = [](int i, int j) { return (i % kRingSegments) * kWireSegments + (j % kWireSegments); };
    auto addTriangle = [&](int a, int b, int c) {
        // Front faces wind clockwise seen from outside: flip any triangle whose face normal points in.
        const engine::Vector3 face = engine::Vector3::cross(vertices[size_t(b)] - vertices[size_t(a)],
                                                            vertices[size_t(c)] - vertices[size_t(a)]);
        if (engine::Vector3::dot(face, normals[size_t(a)] + normals[size_t(b)] + normals[size_t(c)]) < 0)
            std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    // Each grid cell becomes two triangles, 14 * 6 * 2 = 168 in all. addTriangle reads vertices
    // and normals by reference, so they may be moved into the mesh only after this loop.
    for (int i = 0; i < kRingSegments; ++i)
        for (int j = 0; j < kWireSegments; ++j) {
            addTriangle(index(i, j), index(i + 1, j), index(i + 1, j + 1));
            addTriangle(index(i, j), index(i + 1, j + 1), index(i, j + 1));
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setName("ChainLink");
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setTriangles(std::move(triangles));
    mesh->recalculateBounds();
    return mesh;
}

namespace {

std::shared_ptr<engine::Material> metal(const char* name, engine::Color color) {
    auto material = engine::Material::create("Standard", name);
    material->setColor(color);
    return material;
}

}  // namespace

std::shared_ptr<engine::Material> ChainLinkMesh::createMaterialA() {
    return metal("ChainLinkA", {0.62f, 0.63f, 0.68f, 1});
}

std::shared_ptr<engine::Material> ChainLinkMesh::createMaterialB() {
    return metal("ChainLinkB", {0.46f, 0.47f, 0.52f, 1});
}

}  // namespace BalanceScale
