/*
 * Turns the vertices of a path into a solid strip mesh and shows it through a holder object. A
 * rebuild starts in pathUpdated() and sets up the components, then the materials, then the mesh.
 * buildBand() computes the arrays into a RoadBand without changing the component, and
 * createRoadMesh() moves them into the mesh. Triangles join each ring of vertices to the next
 * through fixed index patterns. The mesh object is kept between rebuilds and refilled.
 */
#include "game/grid/roadmesh/RoadMeshCreator.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

using engine::Vector2;
using engine::Vector3;

void RoadMeshCreator::describe(engine::TypeBuilder<RoadMeshCreator>& t) {
    t.field("roadWidth", &RoadMeshCreator::roadWidth)
        .field("thickness", &RoadMeshCreator::thickness)
        .field("flattenSurface", &RoadMeshCreator::flattenSurface)
        .field("roadMaterial", &RoadMeshCreator::roadMaterial)
        .field("undersideMaterial", &RoadMeshCreator::undersideMaterial)
        .field("textureTiling", &RoadMeshCreator::textureTiling)
        .field("createMeshTop", &RoadMeshCreator::createMeshTop)
        .field("createMeshBottom", &RoadMeshCreator::createMeshBottom)
        .field("meshHolder", &RoadMeshCreator::meshHolder)
        .field("startIndex", &RoadMeshCreator::startIndex)
        .field("endIndex", &RoadMeshCreator::endIndex)
        .field("upVector", &RoadMeshCreator::upVector)
        .field("positionOffset", &RoadMeshCreator::positionOffset)
        .field("startPadding", &RoadMeshCreator::startPadding)
        .field("endPadding", &RoadMeshCreator::endPadding);
}

void RoadMeshCreator::pathUpdated() {
    if (!bezierPath) return;
    // This order matters: assignMaterials() needs the renderer found or added here. Without a path
    // the method returns earlier and the previous mesh stays as it is.
    assignMeshComponents();
    assignMaterials();
    createRoadMesh();
}

int RoadMeshCreator::getEndIndexExclusive() const {
    const int n = path().numPoints();
    // On a path of 10 vertices, endIndex 4 gives 5, while 0, 9 and 12 all give 10. An endIndex of
    // 0 therefore cannot select vertex 0 alone.
    if (endIndex < 1 || endIndex >= n) return n;
    return endIndex + 1;
}

void RoadMeshCreator::assignMeshComponents() {
    if (!meshHolder) {
        engine::GameObject* holder = engine::GameObject::create("Road Mesh Holder", &transform());
        meshHolder = holder;
    }
    engine::GameObject& holder = *meshHolder;
    // The holder is a child, so moving this object carries it along. Each rebuild puts it back at
    // the origin, or the world-space vertices would appear shifted.
    holder.transform().setPositionAndRotation(Vector3::zero(), engine::Quaternion::identity());
    holder.transform().setLocalScale(Vector3::one());
    engine::MeshFilter* filter = holder.getComponent<engine::MeshFilter>();
    if (!filter) filter = holder.addComponent<engine::MeshFilter>();
    engine::MeshRenderer* renderer = holder.getComponent<engine::MeshRenderer>();
    if (!renderer) renderer = holder.addComponent<engine::MeshRenderer>();
    meshFilter = filter;
    meshRenderer = renderer;
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    filter->setSharedMesh(mesh);
}

void RoadMeshCreator::assignMaterials() {
    if (!roadMaterial || !undersideMaterial || !meshRenderer) return;
    // The slots follow the sub-mesh order top, underside, walls that createRoadMesh() produces
    // when both createMesh flags are on.
    meshRenderer->setSharedMaterials({roadMaterial, undersideMaterial, undersideMaterial});
    // Written into the shared material itself, so whatever else uses that material gets the same
    // tiling.
    roadMaterial->setMainTextureScale({1.0f, textureTiling});
}

namespace {

// Offsets from a ring's first vertex: 0 and 1 are its top pair, 8 and 9 the top pair of the next
// ring. The underside adds 2 and reads the pattern backwards, which turns its faces downward.
constexpr std::array<int, 6> kQuad{0, 8, 1, 1, 8, 9};
// The first six entries are the wall through vertices 4 and 6, the last six the wall through 5 and
// 7, each joined to the same vertices 8 further on.
constexpr std::array<int, 12> kSide{4, 6, 14, 12, 4, 14, 5, 15, 7, 13, 15, 5};

bool isZero(Vector3 v) {
    return v.sqrMagnitude() < 9.9999994e-11f;
}

}  // namespace

bool RoadMeshCreator::buildBand(const engine::VertexPath& p, RoadBand& band) const {
    const int vertexCount = p.numPoints();
    const int s = startIndex;
    const int e = getEndIndexExclusive();
    const int n = e - s;
    // A start past the end is refused here too: startIndex 6 with endIndex 3 gives e = 4 and n =
    // -2.
    if (s < 0 || n < 1) {
        band = {};
        engine::Log::error("Road mesh not built: startIndex " + std::to_string(s) + " and endIndex " +
                               std::to_string(endIndex) + " cover no vertex of a path of " +
                               std::to_string(vertexCount) + " vertices",
                           this);
        return false;
    }
    const bool closed = p.isClosed();
    const bool flatten = p.space() == engine::PathSpace::xyz && flattenSurface;
    const float halfWidth = std::fabs(roadWidth);
    const Vector3 pathUp = p.up();
    const std::span<const Vector3> points = p.points();
    const std::span<const Vector3> tangents = p.tangents();
    const std::span<const Vector3> normals = p.normals();
    const std::span<const float> times = p.times();
    const bool padStart = !engine::mathf::approximately(startPadding, 0.0f);
    const bool padEnd = !engine::mathf::approximately(endPadding, 0.0f);

    // For n = 3 an open path gets 32 vertices, 12 top, 12 bottom and 36 side indices; a closed one
    // gets 24 vertices, 18 top, 18 bottom and 36 side indices.
    const int ringVertices = 8 * n;
    const int numTris = closed ? 2 * n : 2 * (n - 1);
    band.vertices.assign(size_t(ringVertices + (closed ? 0 : 8)), Vector3::zero());
    band.uvs.assign(band.vertices.size(), Vector2::zero());
    band.normals.assign(band.vertices.size(), Vector3::zero());
    // Six top and six bottom entries per segment: n - 1 segments, one more closing a loop.
    const int segments = closed ? n : n - 1;
    band.top.assign(size_t(6 * segments), 0);
    band.bottom.assign(size_t(6 * segments), 0);
    band.side.assign(size_t(numTris * 6 + (closed ? 0 : 12)), 0);

    struct Frame {
        Vector3 up, right, a, b;
    };
    const auto frameAt = [&](int k) {
        Frame f;
        const Vector3 tangent = tangents[size_t(k)];
        // A non-zero upVector overrides both other choices. It is not normalized, so its length
        // scales the depth: (0, 2, 0) with thickness 0.15 puts the underside 0.3 below the top.
        if (!isZero(upVector))
            f.up = upVector;
        else
            f.up = flatten ? pathUp : Vector3::cross(tangent, normals[size_t(k)]);
        // When flattened, the sideways direction is derived from up and tangent, so the band does
        // not bank with the path's normals.
        f.right = flatten ? Vector3::cross(f.up, tangent) : normals[size_t(k)];
        f.a = points[size_t(k)] - f.right * halfWidth + positionOffset;
        f.b = points[size_t(k)] + f.right * halfWidth + positionOffset;
        return f;
    };

    Frame last{};
    for (int i = 0; i < n; ++i) {
        const int k = s + i;
        const int v = 8 * i;
        const int t = 6 * i;
        Frame f = frameAt(k);
        const Vector3 tangent = tangents[size_t(k)];
        // Padding shifts the existing end ring instead of adding one. The end segment gets longer
        // while its texture coordinates stay the same, so the texture stretches there.
        if (i == n - 1 && padStart) {
            f.a += tangent * startPadding;
            f.b += tangent * startPadding;
        }
        if (i == 0 && padEnd) {
            f.a -= tangent * endPadding;
            f.b -= tangent * endPadding;
        }
        const Vector3 down = f.up * thickness;
        Vector3* vert = &band.vertices[size_t(v)];
        // The same four corners are stored twice, so that walls and faces can have different
        // normals and the edges stay sharp.
        vert[0] = f.a, vert[1] = f.b, vert[2] = f.a - down, vert[3] = f.b - down;
        vert[4] = f.a, vert[5] = f.b, vert[6] = f.a - down, vert[7] = f.b - down;
        const float tau = times[size_t(k)];
        Vector2* uv = &band.uvs[size_t(v)];
        // The top runs from 0 to 1 across the road and the walls from 0 at the top edge to 1 at
        // the bottom one; both follow the path time lengthwise. Vertices 2 and 3 keep (0, 0).
        uv[0] = {0, tau}, uv[1] = {1, tau}, uv[4] = {0, tau}, uv[5] = {0, tau}, uv[6] = {1, tau},
        uv[7] = {1, tau};
        Vector3* normal = &band.normals[size_t(v)];
        normal[0] = f.up, normal[1] = f.up, normal[2] = -f.up, normal[3] = -f.up;
        normal[4] = -f.right, normal[5] = f.right, normal[6] = -f.right, normal[7] = f.right;
        // The last ring of an open path has no successor, so its index slots are left to the caps.
        if (i < n - 1 || closed) {
            // Indices run modulo the ring vertices; they stay below twice that, so one subtraction wraps.
            const auto wrap = [ringVertices](int index) {
                return index >= ringVertices ? index - ringVertices : index;
            };
            // On a closed path with n = 3, the last ring starts at v = 16; its pattern entry 8
            // gives 24, which wraps to vertex 0 of the first ring.
            for (int j = 0; j < 6; ++j) {
                band.top[size_t(t + j)] = wrap(v + kQuad[size_t(j)]);
                band.bottom[size_t(t + j)] = wrap(v + 2 + kQuad[size_t(5 - j)]);
            }
            for (int j = 0; j < 12; ++j)
                band.side[size_t(2 * t + j)] = wrap(v + kSide[size_t(j)]);
        }
        // Kept with its padding applied, so the far cap sits exactly on the last ring.
        last = f;
    }
    if (closed) return true;

    // Caps: the far one closes the last ring, the near one the first; each faces outward by its winding.
    const int v = 8 * (n - 1);
    // Twice this is the first index slot after the walls: for n = 3 the walls fill 0 to 23 and the
    // caps 24 to 35.
    const int t = 6 * (n - 1);
    const Vector3 farTangent = tangents[size_t(s + n - 1)];
    const Vector3 farDown = last.up * thickness;
    Frame near = frameAt(s);
    const Vector3 nearTangent = tangents[size_t(s)];
    // frameAt() knows nothing of padding, so the shift of the first ring is repeated here;
    // otherwise the cap would sit inside the lengthened band.
    if (padEnd) {
        near.a -= nearTangent * endPadding;
        near.b -= nearTangent * endPadding;
    }
    const Vector3 nearDown = near.up * thickness;
    const std::array<Vector3, 8> caps{last.a, last.b, last.a - farDown,  last.b - farDown,
                                      near.a, near.b, near.a - nearDown, near.b - nearDown};
    constexpr std::array<Vector2, 4> kCapUv{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
    for (int j = 0; j < 8; ++j) {
        band.vertices[size_t(v + 8 + j)] = caps[size_t(j)];
        band.uvs[size_t(v + 8 + j)] = kCapUv[size_t(j % 4)];
        band.normals[size_t(v + 8 + j)] = j < 4 ? -farTangent : nearTangent;
    }
    const std::array<int, 12> capTriangles{v + 10, v + 11, v + 8,  v + 11, v + 9,  v + 8,
                                           v + 12, v + 15, v + 14, v + 12, v + 13, v + 15};
    for (int j = 0; j < 12; ++j)
        band.side[size_t(2 * t + j)] = capTriangles[size_t(j)];
    return true;
}

void RoadMeshCreator::createRoadMesh() {
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    // Emptied first so the band's arrays can take the memory the previous band leaves.
    mesh->clear();
    mesh->setVertices({});
    mesh->setNormals({});
    mesh->setUV({});
    RoadBand band;
    // The mesh is already empty at this point, so a refused range leaves no band showing rather
    // than the old one.
    if (!buildBand(path(), band)) return;
    mesh->setVertices(std::move(band.vertices));
    mesh->setUV(std::move(band.uvs));
    mesh->setNormals(std::move(band.normals));
    const int subMeshes = 1 + (createMeshTop ? 1 : 0) + (createMeshBottom ? 1 : 0);
    mesh->setSubMeshCount(subMeshes);
    // Sub-meshes are numbered without gaps: with createMeshTop off, the underside becomes 0 and
    // the walls 1.
    int next = 0;
    if (createMeshTop) mesh->setTriangles(std::move(band.top), next++, false);
    if (createMeshBottom) mesh->setTriangles(std::move(band.bottom), next++, false);
    mesh->setTriangles(std::move(band.side), next, false);
    mesh->recalculateBounds();
}

PP_TYPE_IMPL(RoadMeshCreator)
