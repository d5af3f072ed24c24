/*
 * Builds meshes in code by collecting vertices, normals and triangle indices in a Builder, whose
 * build() hands them to a new Mesh. The capsule, cylinder and sphere only lay out a profile of
 * (radius, y) points and leave the surface to lathe(); the box, prism, star and shadow place their
 * own vertices, and merged() copies those of finished meshes. builtIn() makes the shapes named by
 * path on first request and keeps them in a static map, which builtInPath() searches the other
 * way, by mesh address.
 */
#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/render/primitives.h"

namespace engine::mesh_builders {

namespace {

constexpr float kPi = 3.14159265358979f;

// The arrays of one mesh in the making. v and n grow together through add(), so an index names
// both a position and its normal; colors either stays empty or gets one entry per vertex from the
// caller.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Color> colors;
    std::vector<int> tris;

    int add(Vector3 p, Vector3 normal) {
        v.push_back(p);
        n.push_back(normal);
        return int(v.size()) - 1;
    }
    // A triangle whose front faces `outward` (clockwise seen from that side: the front normal of a-b-c
    // is cross(b - a, c - a)).
    void tri(int a, int b, int c, Vector3 outward) {
        const Vector3 front = Vector3::cross(v[size_t(b)] - v[size_t(a)], v[size_t(c)] - v[size_t(a)]);
        // Swapping two corners reverses the winding, so callers may list corners in either order
        // as long as `outward` is on the right side.
        if (Vector3::dot(front, outward) < 0) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
    // A flat quad of its own four vertices (hard edges), facing `outward`.
    void flatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
        Vector3 normal = Vector3::cross(b - a, c - a);
        // If a, b and c lie on one line or two of them coincide, the other half of the quad gives
        // the direction.
        if (normal.sqrMagnitude() < 1e-12f) normal = Vector3::cross(c - a, d - a);
        if (Vector3::dot(normal, outward) < 0) normal = -normal;
        normal = normal.normalized();
        const int ia = add(a, normal), ib = add(b, normal), ic = add(c, normal), id = add(d, normal);
        tri(ia, ib, ic, normal);
        tri(ia, ic, id, normal);
    }

    // Moves the arrays into the mesh, so a Builder is good for one build() only.
    std::shared_ptr<Mesh> build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->setName(name);
        mesh->setVertices(std::move(v));
        mesh->setNormals(std::move(n));
        if (!colors.empty()) mesh->setColors(std::move(colors));
        mesh->setTriangles(std::move(tris));
        return mesh;
    }
};

// NaN and infinity fail isfinite, so they get the fallback just as zero and negative values do.
float positive(float value, float fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

// Grid coordinates along one side of a rounded box: the rounding from -half to the flat part, then the
// flat part's far end to +half.
std::vector<float> roundedAxis(float half, float radius, int segments) {
    const float inner = half - radius;
    std::vector<float> out;
    for (int i = 0; i <= segments; ++i)
        out.push_back(-inner - radius * std::cos(0.5f * kPi * float(i) / float(segments)));
    for (int i = 0; i <= segments; ++i)
        out.push_back(inner + radius * std::sin(0.5f * kPi * float(i) / float(segments)));
    return out;
}

}  // namespace

// Lays a grid over each of the six faces of the sharp box, then pulls its points onto the rounded
// surface. Each face covers its own half of the roundings it touches, and the faces meet there
// with matching positions and normals.
std::shared_ptr<Mesh> roundedBox(Vector3 size, float radius, int segments) {
    const Vector3 half{0.5f * positive(size.x, 1), 0.5f * positive(size.y, 1), 0.5f * positive(size.z, 1)};
    radius = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::clamp(segments, 1, 6);
    const Vector3 inner = half - Vector3{radius, radius, radius};
    Builder b;
    struct Face {
        Vector3 normal, u, v;
    };
    const std::array<Face, 6> faces{{{Vector3::right(), Vector3::up(), Vector3::forward()},
                                     {Vector3::left(), Vector3::up(), Vector3::forward()},
                                     {Vector3::up(), Vector3::right(), Vector3::forward()},
                                     {Vector3::down(), Vector3::right(), Vector3::forward()},
                                     {Vector3::forward(), Vector3::right(), Vector3::up()},
                                     {Vector3::back(), Vector3::right(), Vector3::up()}}};
    // Half the box's extent along an axis; the absolute values make left, down and back work like
    // their opposites.
    auto along = [&](Vector3 axis) {
        return std::abs(axis.x) * half.x + std::abs(axis.y) * half.y + std::abs(axis.z) * half.z;
    };
    for (const Face& f : faces) {
        const std::vector<float> us = roundedAxis(along(f.u), radius, segments);
        const std::vector<float> vs = roundedAxis(along(f.v), radius, segments);
        const int first = int(b.v.size());
        const int count = int(us.size());
        for (float vv : vs)
            for (float uu : us) {
                const Vector3 q = f.normal * along(f.normal) + f.u * uu + f.v * vv;
                // The nearest point of the inner box, which is smaller by the radius on every
                // side. The vertex lies one radius from it towards q: in a unit box with radius
                // 0.15, q (0.5, 0.5, 0.35) has core (0.35, 0.35, 0.35) and normal (0.707, 0.707,
                // 0), and ends at about (0.456, 0.456, 0.35).
                const Vector3 core{std::clamp(q.x, -inner.x, inner.x), std::clamp(q.y, -inner.y, inner.y),
                                   std::clamp(q.z, -inner.z, inner.z)};
                const Vector3 d = q - core;
                const float length = d.magnitude();
                // With radius 0 the core is q itself and gives no direction; the face normal then
                // keeps the edges hard.
                const Vector3 normal = length > 1e-6f ? d / length : f.normal;
                b.add(core + normal * radius, normal);
            }
        for (int j = 0; j + 1 < count; ++j)
            for (int i = 0; i + 1 < count; ++i) {
                const int a = first + j * count + i;
                // Repeated coordinates, as radius 0 produces, would make cells without area.
                if (us[size_t(i)] == us[size_t(i + 1)] || vs[size_t(j)] == vs[size_t(j + 1)]) continue;
                // Opposite faces share the same u and v, so this corner order is right for only
                // one of them; tri() turns the other round.
                b.tri(a, a + 1, a + count + 1, f.normal);
                b.tri(a, a + count + 1, a + count, f.normal);
            }
    }
    return b.build("RoundedBox");
}

// Places one ring of vertices per profile point and joins neighbouring rings. Normals and winding
// both follow the direction of the profile, so running it backwards turns the whole surface inside
// out. Fewer than two points give an empty mesh.
std::shared_ptr<Mesh> lathe(const std::vector<Vector2>& profile, int segments) {
    segments = std::clamp(segments, 3, 64);
    Builder b;
    const size_t count = profile.size();
    if (count < 2) return b.build("Lathe");
    auto segmentNormal = [&](size_t from) {  // (outward, up) of the segment from -> from + 1
        const Vector2 t = profile[from + 1] - profile[from];
        const float length = t.magnitude();
        // The direction turned to its right: a segment going straight up, (0, 1), gets (1, 0),
        // away from the axis, and one going outwards, (1, 0), gets (0, -1), down.
        return length > 1e-6f ? Vector2{t.y / length, -t.x / length} : Vector2{};
    };
    auto same = [&](size_t i, size_t j) { return (profile[i] - profile[j]).magnitude() < 1e-6f; };
    // The first column is repeated at the full turn, so s + 1 needs no wrapping when the triangles
    // are made.
    const int stride = segments + 1;
    for (size_t k = 0; k < count; ++k) {
        // The sum of the neighbouring segments' normals smooths the joint. A repeated point cuts
        // one neighbour off on each side: at a sharp cylinder's lower rim the first copy keeps (0,
        // -1) from the cap and the second (1, 0) from the side. Normals that cancel out fall back
        // to straight up.
        Vector2 normal{};
        if (k > 0 && !same(k, k - 1)) normal = normal + segmentNormal(k - 1);
        if (k + 1 < count && !same(k, k + 1)) normal = normal + segmentNormal(k);
        normal = normal.magnitude() > 1e-6f ? normal.normalized() : Vector2{0, 1};
        const float radius = std::max(0.0f, profile[k].x);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * float(s) / float(segments);
            const float sx = std::sin(a), cz = std::cos(a);
            b.add({sx * radius, profile[k].y, cz * radius},
                  Vector3{sx * normal.x, normal.y, cz * normal.x}.normalized());
        }
    }
    for (size_t r = 0; r + 1 < count; ++r) {
        if (same(r, r + 1)) continue;
        // A ring on the axis is a single point, so one of the two triangles in each cell would
        // have no area and is left out. With both rings on the axis there is no surface at all.
        const bool lowOnAxis = profile[r].x <= 1e-6f, highOnAxis = profile[r + 1].x <= 1e-6f;
        if (lowOnAxis && highOnAxis) continue;
        for (int s = 0; s < segments; ++s) {
            // Seen from outside, a rising segment index moves left: a is the lower right corner.
            const int a = int(r) * stride + s;
            if (!lowOnAxis) b.tris.insert(b.tris.end(), {a, a + 1, a + stride + 1});
            if (!highOnAxis) b.tris.insert(b.tris.end(), {a, a + stride + 1, a + stride});
        }
    }
    return b.build("Lathe");
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int capRings) {
    radius = positive(radius, 0.5f);
    // A height below the diameter is raised to it, which leaves a sphere with no straight part.
    height = std::max(positive(height, 2 * radius), 2 * radius);
    capRings = std::clamp(capRings, 1, 12);
    const float straight = 0.5f * height - radius;
    std::vector<Vector2> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float phi = -0.5f * kPi + 0.5f * kPi * float(i) / float(capRings);
        profile.push_back({radius * std::cos(phi), -straight + radius * std::sin(phi)});
    }
    // Without a straight part both caps end on the same equator point. Adding it twice would make
    // lathe() put a hard edge there, so the upper cap starts one step later.
    for (int i = straight > 1e-5f ? 0 : 1; i <= capRings; ++i) {
        const float phi = 0.5f * kPi * float(i) / float(capRings);
        profile.push_back({radius * std::cos(phi), straight + radius * std::sin(phi)});
    }
    auto mesh = lathe(profile, segments);
    mesh->setName("Capsule");
    return mesh;
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments, float bevel) {
    radius = positive(radius, 0.5f);
    const float h = 0.5f * positive(height, 1);
    // Limited so that the bevel neither crosses the axis nor passes the middle of the side.
    bevel = std::clamp(std::isfinite(bevel) ? bevel : 0.0f, 0.0f, std::min(radius, h));
    std::vector<Vector2> profile;
    if (bevel > 0) {
        // The bevel shares its normals with the cap and the side: the rims read as rounded.
        profile = {
            {0, -h}, {radius - bevel, -h}, {radius, -h + bevel}, {radius, h - bevel}, {radius - bevel, h},
            {0, h}};
    } else {
        // The rim points are doubled to give cap and side separate normals.
        profile = {{0, -h}, {radius, -h}, {radius, -h}, {radius, h}, {radius, h}, {0, h}};
    }
    auto mesh = lathe(profile, segments);
    mesh->setName("Cylinder");
    return mesh;
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
    radius = positive(radius, 0.5f);
    rings = std::clamp(rings, 2, 32);
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float phi = -0.5f * kPi + kPi * float(i) / float(rings);
        // The poles are set to exactly 0, since the cosine of a rounded quarter turn is not quite
        // zero.
        profile.push_back({i == 0 || i == rings ? 0.0f : radius * std::cos(phi), radius * std::sin(phi)});
    }
    auto mesh = lathe(profile, segments);
    mesh->setName("Sphere");
    return mesh;
}

std::shared_ptr<Mesh> bevelledPrism(int sides, float radius, float height, float bevel, float startDegrees) {
    sides = std::clamp(sides, 3, 32);
    radius = positive(radius, 0.5f);
    height = positive(height, 0.2f);
    bevel = std::clamp(std::isfinite(bevel) ? bevel : 0.0f, 0.0f, std::min(0.5f * radius, height));
    const float start = (std::isfinite(startDegrees) ? startDegrees : 0.0f) * kPi / 180.0f;
    auto corner = [&](int k, float r, float y) {
        // The modulo makes corner `sides` the very same point as corner 0, so the last side closes
        // without a gap.
        const float angle = start + 2.0f * kPi * float(k % sides) / float(sides);
        return Vector3{r * std::cos(angle), y, r * std::sin(angle)};
    };
    // A hexagon of radius 0.5, height 0.2 and bevel 0.05 has sides up to 0.15 and a top with
    // corner radius 0.45.
    const float shoulder = height - bevel, innerRadius = radius - bevel;
    Builder b;
    for (int k = 0; k < sides; ++k) {
        // The middle of the bottom edge, seen from the axis, serves as the outward direction for
        // the side; adding up tilts it for the bevel.
        const Vector3 mid = (corner(k, radius, 0) + corner(k + 1, radius, 0)) * 0.5f;
        b.flatQuad(corner(k, radius, 0), corner(k + 1, radius, 0), corner(k + 1, radius, shoulder),
                   corner(k, radius, shoulder), mid);
        if (bevel > 0)
            b.flatQuad(corner(k, radius, shoulder), corner(k + 1, radius, shoulder),
                       corner(k + 1, innerRadius, height), corner(k, innerRadius, height),
                       mid + Vector3::up());
    }
    // The top has its own vertices with upward normals, which keeps its edge hard against the
    // bevel or sides.
    const int centre = b.add({0, height, 0}, Vector3::up());
    const int ring = int(b.v.size());
    for (int k = 0; k < sides; ++k)
        b.add(corner(k, innerRadius, height), Vector3::up());
    for (int k = 0; k < sides; ++k)
        b.tri(centre, ring + k, ring + (k + 1) % sides, Vector3::up());
    return b.build("BevelledPrism");
}

std::shared_ptr<Mesh> star(int points, float outerRadius, float innerRadius, float depth) {
    points = std::clamp(points, 3, 16);
    outerRadius = positive(outerRadius, 0.5f);
    innerRadius = std::clamp(positive(innerRadius, 0.4f * outerRadius), 0.05f * outerRadius, outerRadius);
    const float half = 0.5f * positive(depth, 0.2f * outerRadius);
    // Even indices are tips and odd ones inner corners, clockwise from +y as x runs right. Index 2
    // * points is even again and a full turn on, so i + 1 closes the outline.
    auto rim = [&](int i, float z) {
        const float angle = kPi * float(i) / float(points);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        return Vector3{r * std::sin(angle), r * std::cos(angle), z};
    };
    Builder b;
    const int rimCount = 2 * points;
    for (float side : {-1.0f, 1.0f}) {
        // Each face rises to a point in the middle, flat-shaded facets that catch the light apart.
        const Vector3 apex{0, 0, side * half * 1.8f};
        for (int i = 0; i < rimCount; ++i) {
            const Vector3 p = rim(i, side * half), q = rim(i + 1, side * half);
            Vector3 normal = Vector3::cross(q - p, apex - p).normalized();
            if (normal.z * side < 0) normal = -normal;
            const int a = b.add(p, normal), c = b.add(q, normal), d = b.add(apex, normal);
            b.tri(a, c, d, normal);
        }
    }
    for (int i = 0; i < rimCount; ++i) {
        const Vector3 p = rim(i, 0), q = rim(i + 1, 0);
        // The sum of two neighbouring rim points leads away from the axis, which is enough for
        // flatQuad() to choose the outer side.
        const Vector3 outward = Vector3{p.x + q.x, p.y + q.y, 0};
        b.flatQuad(rim(i, -half), rim(i + 1, -half), rim(i + 1, half), rim(i, half), outward);
    }
    return b.build("Star");
}

std::shared_ptr<Mesh> blobShadow(float radius, float opacity, int segments) {
    radius = positive(radius, 0.5f);
    opacity = std::clamp(std::isfinite(opacity) ? opacity : 0.35f, 0.0f, 1.0f);
    segments = std::clamp(segments, 6, 48);
    Builder b;
    // Vertex 0 is the centre, 1 to `segments` the inner ring and the next `segments` the outer
    // one. Each vertex adds its colour in the same step to keep the arrays aligned.
    const int centre = b.add({0, 0, 0}, Vector3::up());
    b.colors.push_back({0, 0, 0, opacity});
    const std::array<float, 2> ringRadius{0.55f * radius, radius};
    // The middle ring makes the fade uneven: at opacity 0.45 the alpha falls to about 0.34 by 55%
    // of the radius, then to 0 at the rim.
    const std::array<float, 2> ringAlpha{0.75f * opacity, 0.0f};
    for (int r = 0; r < 2; ++r)
        for (int s = 0; s < segments; ++s) {
            const float a = 2.0f * kPi * float(s) / float(segments);
            b.add({std::sin(a) * ringRadius[size_t(r)], 0, std::cos(a) * ringRadius[size_t(r)]},
                  Vector3::up());
            b.colors.push_back({0, 0, 0, ringAlpha[size_t(r)]});
        }
    for (int s = 0; s < segments; ++s) {
        const int i0 = 1 + s, i1 = 1 + (s + 1) % segments;
        b.tri(centre, i0, i1, Vector3::up());
        b.tri(i0, i0 + segments, i1 + segments, Vector3::up());
        b.tri(i0, i1 + segments, i1, Vector3::up());
    }
    return b.build("BlobShadow");
}

std::shared_ptr<Mesh> merged(const std::vector<Placed>& parts) {
    Builder b;
    for (const Placed& part : parts) {
        if (!part.mesh) continue;
        const Quaternion turn = Quaternion::euler(part.eulerDegrees);
        const auto& vertices = part.mesh->vertices();
        const auto& normals = part.mesh->normals();
        const bool hasNormals = normals.size() == vertices.size();
        // Indices in a part count from its own first vertex, so they are shifted by the number of
        // vertices already gathered.
        const int first = int(b.v.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vector3 p = vertices[i];
            const Vector3 scaled{p.x * part.scale.x, p.y * part.scale.y, p.z * part.scale.z};
            Vector3 normal = Vector3::up();
            if (hasNormals) {
                // Normals scale by the inverse of the shape's scale.
                const Vector3 n = normals[i];
                auto over = [](float value, float by) { return std::abs(by) > 1e-6f ? value / by : value; };
                const Vector3 inverse{over(n.x, part.scale.x), over(n.y, part.scale.y),
                                      over(n.z, part.scale.z)};
                // Scaling x by 2 turns the normal (0.707, 0.707, 0) into (0.354, 0.707, 0), then
                // (0.447, 0.894, 0) at unit length. A scale near zero leaves its component
                // undivided.
                normal = (turn * inverse).normalized();
            }
            b.add(part.position + turn * scaled, normal);
            b.colors.push_back(part.mesh->colors().size() == vertices.size()
                                   ? part.color * part.mesh->colors()[i]
                                   : part.color);
        }
        for (int index : part.mesh->triangles())
            b.tris.push_back(first + index);
    }
    return b.build("Merged");
}

namespace {
// The map holds a reference to each shape, so their addresses stay valid for builtInPath().
// std::less<> allows a string_view lookup without building a string.
std::map<std::string, std::shared_ptr<Mesh>, std::less<>>& madeShapes() {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> made;
    return made;
}
}  // namespace

std::string builtInPath(const Mesh* mesh) {
    if (!mesh) return {};
    // Compares addresses, not contents: a copy of a built-in shape has no path.
    for (const auto& [path, made] : madeShapes())
        if (made.get() == mesh) return path;
    return {};
}

std::shared_ptr<Mesh> builtIn(std::string_view path) {
    auto& made = madeShapes();
    if (auto it = made.find(path); it != made.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    if (path == "meshes/rounded_box")
        mesh = roundedBox({1, 1, 1}, 0.15f, 2);
    else if (path == "meshes/capsule")
        mesh = capsule(0.5f, 2.0f);
    else if (path == "meshes/cylinder")
        mesh = cylinder(0.5f, 2.0f, 16, 0.08f);
    else if (path == "meshes/sphere")
        mesh = sphere(0.5f);
    else if (path == "meshes/capsule_small")
        mesh = capsule(0.5f, 2.0f, 8, 2);
    else if (path == "meshes/sphere_small")
        mesh = sphere(0.5f, 8, 5);
    else if (path == "meshes/star")
        mesh = star(5, 0.5f, 0.22f, 0.2f);
    else if (path == "meshes/hexagon_bevel")
        mesh = bevelledPrism(6, 0.5f, 0.2f, 0.05f);
    else if (path == "meshes/bowl")
        // Round below, a rolled rim, hollow inside: 1 wide, 0.5 high from y 0.
        mesh = lathe({{0, 0},
                      {0.22f, 0.01f},
                      {0.38f, 0.09f},
                      {0.47f, 0.25f},
                      {0.5f, 0.42f},
                      {0.49f, 0.5f},
                      {0.44f, 0.5f},
                      {0.42f, 0.38f},
                      {0.33f, 0.2f},
                      {0.18f, 0.12f},
                      {0, 0.1f}},
                     16);
    else if (path == "meshes/quad")
        mesh = primitives::quad();
    else if (path == "meshes/blob_shadow")
        mesh = blobShadow(0.5f, 0.45f);
    else
        return nullptr;
    // Unknown paths have returned by now, so they leave no entry in the map.
    made.emplace(std::string(path), mesh);
    return mesh;
}

}  // namespace engine::mesh_builders
