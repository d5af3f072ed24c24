/*
 * Draws a mesh once for each pair of neighbouring rope particles. linksInto computes the link
 * matrices from the rope's current particle positions, and the query methods and appendBatches all
 * go through it, so what they report matches what is drawn. Nothing is cached between calls;
 * drawnLinks_ only saves allocating a list for each draw. Without a rope there are no links.
 */
#include "engine/rope/chain_renderer.h"

#include <algorithm>

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

void ChainRenderer::describe(TypeBuilder<ChainRenderer>& t) {
    t.field("rope", &ChainRenderer::rope)
        .field("linkMesh", &ChainRenderer::linkMesh)
        .field("linkScale", &ChainRenderer::linkScale)
        .field("linkModifiers", &ChainRenderer::linkModifiers);
}

// An assigned rope wins over one on the same object. The result may be null, so callers check it.
Rope* ChainRenderer::ropeToDraw() const {
    if (Rope* r = rope.get()) return r;
    return gameObject().getComponent<Rope>();
}

int ChainRenderer::linkCount() const {
    const Rope* r = ropeToDraw();
    // The max covers a rope with no particles, which would otherwise count -1 links.
    return r ? std::max(0, r->particleCount() - 1) : 0;
}

std::vector<ChainRenderer::Link> ChainRenderer::links() const {
    std::vector<Link> out;
    linksInto(out);
    return out;
}

// Carrying the up vector from link to link keeps the chain from twisting suddenly where the rope
// bends, so links must be computed in order from the first.
void ChainRenderer::linksInto(std::vector<Link>& out) const {
    out.clear();
    const Rope* r = ropeToDraw();
    const int count = r ? r->particleCount() - 1 : 0;
    Vector3 up = Vector3::up();
    Vector3 lastDir = Vector3::forward();
    for (int i = 0; i < count; ++i) {
        const Vector3 a = r->particlePosition(i), b = r->particlePosition(i + 1);
        Vector3 dir = (b - a).normalized();
        // Coinciding particles give no direction, so the previous link's is reused, or forward for
        // the first link.
        if (dir == Vector3::zero()) dir = lastDir;
        // Carry the previous up across, dropping its part along the new direction.
        Vector3 carried = Vector3::projectOnPlane(up, dir).normalized();
        // Nothing remains when up lies along the link. A first link hanging straight down has
        // direction (0, -1, 0), so it takes (1, 0, 0) as its up.
        if (carried == Vector3::zero()) carried = Vector3::projectOnPlane(Vector3::right(), dir).normalized();
        up = carried;
        lastDir = dir;
        const Quaternion frame = Quaternion::lookRotation(dir, up);
        ChainLinkModifier mod;
        // Modifiers repeat along the chain: with two of them, links 0, 2 and 4 use the first. The
        // empty test also avoids a modulo by zero.
        if (!linkModifiers.empty()) mod = linkModifiers[size_t(i) % linkModifiers.size()];
        const Vector3 scale = Vector3::scale(linkScale, mod.scale);
        // The link sits midway between its particles, and the modifier's translation turns with
        // the link's frame.
        const Vector3 position = (a + b) * 0.5f + frame * mod.translation;
        const Quaternion rotation = (frame * Quaternion::euler(mod.rotation)).normalized();
        // A zero scale on one axis is enough to hide a link. It stays in the list so that indices
        // still match the particles.
        const bool visible = scale.x != 0.f && scale.y != 0.f && scale.z != 0.f;
        out.push_back({Matrix4x4::trs(position, rotation, scale), visible});
    }
}

// Rebuilds every link on each call, so loops should call links() once. A bad index throws
// std::out_of_range; a negative one does too, as it becomes a huge size_t.
Matrix4x4 ChainRenderer::linkMatrix(int index) const {
    return links().at(size_t(index)).matrix;
}

bool ChainRenderer::isLinkVisible(int index) const {
    return links().at(size_t(index)).visible;
}

Bounds ChainRenderer::localBounds() const {
    const Rope* r = ropeToDraw();
    if (!r || r->particleCount() == 0) return Bounds{transform().position(), Vector3{}};
    Vector3 lo = r->particlePosition(0), hi = lo;
    for (int i = 1; i < r->particleCount(); ++i) {
        lo = Vector3::min(lo, r->particlePosition(i));
        hi = Vector3::max(hi, r->particlePosition(i));
    }
    // Room for the links themselves.
    float extent = 0;
    if (linkMesh) {
        const Vector3 size = linkMesh->bounds().size();
        // Absolute values, because a negative scale mirrors a link without making it smaller.
        float largestScale =
            std::max({std::fabs(linkScale.x), std::fabs(linkScale.y), std::fabs(linkScale.z)});
        for (const auto& m : linkModifiers)
            largestScale = std::max(largestScale, std::max({std::fabs(linkScale.x * m.scale.x),
                                                            std::fabs(linkScale.y * m.scale.y),
                                                            std::fabs(linkScale.z * m.scale.z)}));
        // Links can face any way, so the longest side of the mesh pads every axis: a (1, 0.5, 2)
        // mesh at scale 1.5 gives 3.
        extent = std::max({size.x, size.y, size.z}) * largestScale;
    }
    const Vector3 pad{extent, extent, extent};
    Bounds b;
    b.setMinMax(lo - pad, hi + pad);
    return b;
}

void ChainRenderer::appendBatches(const RenderView&, std::vector<GeometryBatch>& out) {
    if (!linkMesh || linkMesh->vertexCount() == 0) return;
    const Mesh& mesh = *linkMesh;
    const int subMeshes = mesh.subMeshCount();
    const auto& materials = sharedMaterials();
    if (subMeshes == 0 || materials.empty()) return;
    // An attribute is used only with exactly one entry per vertex; otherwise the batch gets a null
    // pointer for it.
    const bool hasNormals = mesh.normals().size() == mesh.vertices().size();
    const bool hasUv = mesh.uv().size() == mesh.vertices().size();
    const bool hasColors = mesh.colors().size() == mesh.vertices().size();
    linksInto(drawnLinks_);
    for (const Link& link : drawnLinks_) {
        if (!link.visible) continue;
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            const Material* m = materials[slot].get();
            if (!m) continue;
            // Materials beyond the last submesh draw that submesh again: two submeshes with three
            // materials draw 0, 1, 1.
            const auto& tris = mesh.getTriangles(std::min(int(slot), subMeshes - 1));
            if (tris.empty()) continue;
            GeometryBatch b;
            b.renderer = this;
            b.localToWorld = link.matrix;
            // The batch borrows the mesh's arrays, so the mesh must stay alive and unchanged until
            // the batch is drawn.
            b.positions = &mesh.vertices();
            b.normals = hasNormals ? &mesh.normals() : nullptr;
            b.uv = hasUv ? &mesh.uv() : nullptr;
            b.colors = hasColors ? &mesh.colors() : nullptr;
            b.indices = &tris;
            b.material = m;
            b.sortingOrder = sortingOrder;
            // Each link is sorted by its own centre, so blended links can be ordered among
            // themselves.
            b.sortCenter = link.matrix.multiplyPoint3x4(mesh.bounds().center);
            out.push_back(b);
        }
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::ChainRenderer)
