/*
 * Computes the vertices and triangles of the basic shapes and wraps them in ready-made scene
 * objects. Each shape function fills a Builder and ends with build(), which hands the arrays to a
 * new mesh; the round shapes get their surface from revolve(), and the cylinder closes its ends
 * with disc(). Triangles run clockwise seen from the front throughout. shared() keeps one mesh per
 * type, and createPrimitive() gives that same mesh to every object it makes, so editing it changes
 * all of them.
 */
#include "engine/render/primitives.h"

#include <array>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine::primitives {

namespace {

constexpr float kPi = 3.14159265358979f;

// Collects geometry in parallel arrays: entry i of v, n and uv describes the same vertex. Adding
// vertices through add() keeps them the same length.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tris;

    int add(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return int(v.size()) - 1;
    }
    // Quad a-b-c-d clockwise seen from the front.
    void quad(int a, int b, int c, int d) { tris.insert(tris.end(), {a, b, c, a, c, d}); }

    // Moves the arrays out, so it is the last call on a builder.
    std::shared_ptr<Mesh> build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->setName(name);
        mesh->setVertices(std::move(v));
        mesh->setNormals(std::move(n));
        mesh->setUV(std::move(uv));
        mesh->setTriangles(std::move(tris));
        return mesh;
    }
};

// A ring-and-segment surface of revolution about y: profile gives (radius, y, normal in the xy plane)
// for each ring from bottom to top.
struct ProfilePoint {
    float radius, y;
    Vector2 normal;  // (outward, up)
};

// Sweeps the profile around y, joining neighbouring rings with quads. The rings must run from
// bottom to top, since the opposite order would turn the faces inwards.
void revolve(Builder& b, const std::vector<ProfilePoint>& rings, int segments, float vStart, float vEnd) {
    // The builder may already hold vertices, so indices are counted from here.
    const int first = int(b.v.size());
    for (size_t r = 0; r < rings.size(); ++r) {
        // The texture's v follows the ring number, not the height, so unevenly spaced rings still
        // get equal shares of it.
        const float t = rings.size() > 1 ? float(r) / float(rings.size() - 1) : 0.0f;
        // The first column is repeated at the end, because the seam needs u = 1 on one side and u
        // = 0 on the other. With 4 segments each ring has 5 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * float(s) / float(segments);
            // Angle 0 points along +z and grows towards +x.
            const float cx = std::sin(a), cz = std::cos(a);
            const ProfilePoint& p = rings[r];
            b.add({cx * p.radius, p.y, cz * p.radius},
                  Vector3{cx * p.normal.x, p.normal.y, cz * p.normal.x}.normalized(),
                  {1.0f - float(s) / float(segments), vStart + (vEnd - vStart) * t});
        }
    }
    const int stride = segments + 1;
    // Adding 1 on the left avoids the unsigned wrap-around that size() - 1 would give for an empty
    // profile.
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            // With 4 segments the stride is 5, so ring 1, segment 2 starts at first + 7 and its
            // quad uses offsets 7, 8, 13 and 12.
            const int a = first + int(r) * stride + s;
            // Seen from outside, a rising segment index moves left: a is the lower right corner.
            b.quad(a, a + 1, a + stride + 1, a + stride);
        }
}

// Builds a fan around a centre vertex. It has its own rim vertices because the normals point along
// y there; sharing them with a cylinder's side would blur the edge in shading.
void disc(Builder& b, float y, float radius, int segments, bool facingUp) {
    const Vector3 normal = facingUp ? Vector3::up() : Vector3::down();
    const int centre = b.add({0, y, 0}, normal, {0.5f, 0.5f});
    const int first = int(b.v.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * float(s) / float(segments);
        b.add({std::sin(a) * radius, y, std::cos(a) * radius}, normal,
              {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int s = 0; s < segments; ++s) {
        // Seen from above, a growing angle runs clockwise, so the upper face takes the rim in
        // order and the lower face in reverse.
        if (facingUp)
            b.tris.insert(b.tris.end(), {centre, first + s, first + s + 1});
        else
            b.tris.insert(b.tris.end(), {centre, first + s + 1, first + s});
    }
}

}  // namespace

std::shared_ptr<Mesh> cube() {
    Builder b;
    struct Face {
        Vector3 normal, right, up;
    };
    // right x up = normal for a face seen from outside (left-handed cross).
    const std::array<Face, 6> faces{{{Vector3::forward(), Vector3::left(), Vector3::up()},
                                     {Vector3::back(), Vector3::right(), Vector3::up()},
                                     {Vector3::up(), Vector3::right(), Vector3::forward()},
                                     {Vector3::down(), Vector3::right(), Vector3::back()},
                                     {Vector3::left(), Vector3::back(), Vector3::up()},
                                     {Vector3::right(), Vector3::forward(), Vector3::up()}}};
    // Each face has its own four vertices, 24 in all, because a corner needs a different normal
    // and texture coordinate on each of its three faces.
    for (const Face& f : faces) {
        const Vector3 c = f.normal * 0.5f, r = f.right * 0.5f, u = f.up * 0.5f;
        // For the forward face, right is -x, so this first corner is (0.5, -0.5, 0.5): the lower
        // left when looking at that face from outside.
        const int a = b.add(c - r - u, f.normal, {0, 0});
        const int bb = b.add(c - r + u, f.normal, {0, 1});
        const int cc = b.add(c + r + u, f.normal, {1, 1});
        const int d = b.add(c + r - u, f.normal, {1, 0});
        b.quad(a, bb, cc, d);
    }
    return b.build("Cube");
}

std::shared_ptr<Mesh> sphere(int longitudeSegments, int latitudeSegments) {
    // Three segments are the fewest that enclose a volume, and two latitude steps are needed for a
    // ring between the poles.
    longitudeSegments = std::max(3, longitudeSegments);
    latitudeSegments = std::max(2, latitudeSegments);
    std::vector<ProfilePoint> rings;
    for (int r = 0; r <= latitudeSegments; ++r) {
        // Runs from -90 to 90 degrees. With two steps the ring radii are 0, 0.5 and 0; the end
        // rings shrink to the poles, where one triangle of each quad has practically no area.
        const float phi = -0.5f * kPi + kPi * float(r) / float(latitudeSegments);
        const float c = std::cos(phi), s = std::sin(phi);
        rings.push_back({0.5f * c, 0.5f * s, {c, s}});
    }
    Builder b;
    revolve(b, rings, longitudeSegments, 0, 1);
    return b.build("Sphere");
}

std::shared_ptr<Mesh> cylinder(int segments) {
    segments = std::max(3, segments);
    Builder b;
    // Two rings suffice for the straight side, both with the same outward normal. The radius is
    // 0.5 and the height 2.
    revolve(b, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, segments, 0, 1);
    disc(b, 1.0f, 0.5f, segments, true);
    disc(b, -1.0f, 0.5f, segments, false);
    return b.build("Cylinder");
}

std::shared_ptr<Mesh> capsule(int segments, int capRings) {
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    std::vector<ProfilePoint> rings;
    // Both hemispheres include their equator ring, and the quads between those two rings form the
    // straight side. With capRings 1 the rings lie at y = -1, -0.5, 0.5 and 1.
    for (int r = 0; r <= capRings; ++r) {  // bottom hemisphere, centre y = -0.5
        const float phi = -0.5f * kPi + 0.5f * kPi * float(r) / float(capRings);
        rings.push_back({0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), {std::cos(phi), std::sin(phi)}});
    }
    for (int r = 0; r <= capRings; ++r) {  // top hemisphere, centre y = 0.5
        const float phi = 0.5f * kPi * float(r) / float(capRings);
        rings.push_back({0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), {std::cos(phi), std::sin(phi)}});
    }
    Builder b;
    // There are 2 * capRings + 1 bands of equal texture height, so the straight side gets one
    // third of v with capRings 1 and less with more rings.
    revolve(b, rings, segments, 0, 1);
    return b.build("Capsule");
}

std::shared_ptr<Mesh> plane(int subdivisions) {
    subdivisions = std::max(1, subdivisions);
    Builder b;
    const int n = subdivisions;
    // The grid has one more vertex than cells in each direction: 10 subdivisions give 11 by 11
    // vertices over 10 by 10 units.
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            const float fx = float(x) / float(n), fz = float(z) / float(n);
            // Texture coordinates fall together with the position, so (0, 0) lies at x = z = -5
            // and (1, 1) at +5.
            b.add({5.0f - 10.0f * fx, 0, 5.0f - 10.0f * fz}, Vector3::up(), {1.0f - fx, 1.0f - fz});
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // With n = 10, cell z = 1, x = 2 starts at vertex 13 and its quad uses 13, 24, 25 and
            // 14.
            const int a = z * (n + 1) + x;
            // x and z both run from +5 to -5, so seen from above a is the top right corner.
            b.quad(a, a + n + 1, a + n + 2, a + 1);
        }
    return b.build("Plane");
}

std::shared_ptr<Mesh> quad() {
    Builder b;
    // The normal points along -z, so the quad shows its front to a camera looking along +z.
    const int a = b.add({-0.5f, -0.5f, 0}, Vector3::back(), {0, 0});
    const int bb = b.add({-0.5f, 0.5f, 0}, Vector3::back(), {0, 1});
    const int c = b.add({0.5f, 0.5f, 0}, Vector3::back(), {1, 1});
    const int d = b.add({0.5f, -0.5f, 0}, Vector3::back(), {1, 0});
    b.quad(a, bb, c, d);
    return b.build("Quad");
}

std::shared_ptr<Mesh> create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return sphere();
        case PrimitiveType::Capsule:
            return capsule();
        case PrimitiveType::Cylinder:
            return cylinder();
        case PrimitiveType::Cube:
            return cube();
        case PrimitiveType::Plane:
            return plane();
        case PrimitiveType::Quad:
            return quad();
    }
    // Reached only by a value outside the enum, which gets a cube instead of a null mesh.
    return cube();
}

const std::shared_ptr<Mesh>& shared(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> meshes;
    // The enum value is the slot, so a new primitive type needs a larger array. Each mesh is built
    // on first request, and the returned reference stays valid because the array is static.
    auto& m = meshes[size_t(type)];
    if (!m) m = create(type);
    return m;
}

const std::shared_ptr<Material>& defaultMaterial() {
    static const std::shared_ptr<Material> m = Material::create("Standard", "Default-Material");
    return m;
}

}  // namespace engine::primitives

namespace engine {

GameObject* createPrimitive(PrimitiveType type) {
    // Indexed by the enum value, so the names must stay in the enum's order.
    static const char* const names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    GameObject* go = GameObject::create(names[int(type)]);
    go->addComponent<MeshFilter>()->setSharedMesh(primitives::shared(type));
    // All primitives share one material, so changing it through one object's shared material shows
    // on the others too.
    go->addComponent<MeshRenderer>()->setSharedMaterial(primitives::defaultMaterial());
    return go;
}

const std::shared_ptr<Material>& blobShadowMaterial() {
    static const std::shared_ptr<Material> m = Material::create("Sprites/Default", "BlobShadow");
    return m;
}

GameObject* createBlobShadow(Transform& parent, float width, float length, float lift) {
    GameObject* go = GameObject::create("Shadow", &parent);
    // Position and scale are relative to the parent, so the shadow moves with it and lift is
    // measured along the parent's own up axis.
    go->transform().setLocalPosition({0, lift, 0});
    // Width goes to x and length to z; y keeps its scale of 1.
    go->transform().setLocalScale({width, 1, length});
    go->addComponent<MeshFilter>()->setSharedMesh(mesh_builders::builtIn("meshes/blob_shadow"));
    go->addComponent<MeshRenderer>()->setSharedMaterial(blobShadowMaterial());
    return go;
}

}  // namespace engine
