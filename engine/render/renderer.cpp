/*
 * Keeps the per-engine list of renderers and turns their meshes and materials into batches for
 * drawing. A renderer joins the list in its constructor and leaves it in its destructor. Culling
 * can test bounds() and call markVisible(), and isVisible() then compares epochs. Both mesh
 * renderers feed appendMeshBatches(), the skinned one after applying its blend shapes. The batches
 * hold raw pointers to vertex arrays, index lists and materials, so these must stay alive and
 * unchanged while the batches are in use. Private copies of materials and meshes are recognised
 * through weak pointers, which don't keep them alive.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
// The current engine's (each one's component joins the list of the engine current when it is made).
EnabledList<Renderer>& list() {
    return engineState<EnabledList<Renderer>>();
}
const std::vector<Renderer*>& registry() {
    return list().items;
}
// Raising this one number unmarks every renderer without walking a list. It starts at 1 while
// visibleEpoch_ starts at 0, so a new renderer reads as not visible.
uint64_t& visibilityEpoch() {
    static uint64_t epoch = 1;
    return epoch;
}

Bounds transformBounds(const Bounds& b, const Matrix4x4& m) {
    // The box of the transformed box: centre moves, extents go through the absolute matrix.
    const Vector3 c = m.multiplyPoint3x4(b.center);
    const Vector3 e = b.extents;
    Vector3 ext;
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep the extents positive under rotation or mirroring. A quarter turn
        // about z takes extents (1, 2, 3) to (2, 1, 3): row 0 gives 0*1 + 1*2 + 0*3 = 2.
        const float v = std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
        if (row == 0) ext.x = v;
        if (row == 1) ext.y = v;
        if (row == 2) ext.z = v;
    }
    return {c, ext};
}
}  // namespace

void Renderer::describe(TypeBuilder<Renderer>& t) {
    t.field("enabled", &Renderer::enabled_)
        .field("sharedMaterials", &Renderer::materials_)
        .field("sortingOrder", &Renderer::sortingOrder)
        .field("receiveShadows", &Renderer::receiveShadows);
}

Renderer::Renderer() {
    // The list is remembered because another engine may be current when the destructor runs.
    listedIn_ = &list();
    // Read before the push, so it is the index this renderer is about to take.
    registrySlot_ = listedIn_->items.size();
    listedIn_->items.push_back(this);
}

Renderer::~Renderer() {
    auto& r = listedIn_->items;
    // Swap-remove keeps removal O(1); creation order is only a tie-breaker for drawing.
    if (registrySlot_ < r.size() && r[registrySlot_] == this) {
        r[registrySlot_] = r.back();
        // The moved renderer must learn its new index, or its own removal would miss the fast
        // path. Destroying A in A, B, C leaves C, B with C at slot 0. When this renderer is itself
        // the last, both lines change nothing and the pop removes it.
        r[registrySlot_]->registrySlot_ = registrySlot_;
        r.pop_back();
    } else {
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
}

const std::vector<Renderer*>& Renderer::all() {
    return registry();
}

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    if (drawsInWorldSpace()) return local;
    return transformBounds(local, transform().localToWorldMatrix());
}

bool Renderer::isVisible() const {
    return visibleEpoch_ == visibilityEpoch();
}
void Renderer::markVisible() {
    visibleEpoch_ = visibilityEpoch();
}
void Renderer::beginVisibilityFrame() {
    ++visibilityEpoch();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

bool Renderer::ownsInstance(const std::shared_ptr<Material>& m) const {
    // Weak owners compare by control block, so a freed copy never matches a new material.
    return std::any_of(instances_.begin(), instances_.end(), [&](const std::weak_ptr<Material>& w) {
        return !w.owner_before(m) && !m.owner_before(w);
    });
}

// The slot must not be null, as it is dereferenced at once. Only this renderer's slot is
// redirected; others sharing the material keep the original. Expired entries are dropped here, so
// instances_ doesn't grow with every copy ever made.
void Renderer::makeInstance(std::shared_ptr<Material>& slot) {
    auto copy = Material::copyOf(*slot);
    copy->setName(slot->name() + " (Instance)");
    slot = std::move(copy);
    std::erase_if(instances_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    instances_.push_back(slot);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    auto& slot = materials_.front();
    if (!ownsInstance(slot)) makeInstance(slot);
    return slot;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    setSharedMaterial(std::move(material));
}

// Empty slots stay null, so indices still match the sub-meshes. A material shared by two slots is
// copied once for each.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (auto& slot : materials_)
        if (slot && !ownsInstance(slot)) makeInstance(slot);
    return materials_;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

// Emits at most one batch per material slot, skipping null materials and empty triangle lists. The
// batches point into positions and normals, so callers must pass storage that outlives this call,
// not temporaries.
void Renderer::appendMeshBatches(const Mesh& mesh, const std::vector<Vector3>& positions,
                                 const std::vector<Vector3>& normals, std::vector<GeometryBatch>& out) const {
    const int subMeshes = mesh.subMeshCount();
    if (subMeshes == 0 || materials_.empty()) return;
    const Matrix4x4 world = transform().localToWorldMatrix();
    const Vector3 centre = world.multiplyPoint3x4(mesh.bounds().center);
    // An attribute whose count differs from the positions is left out as null, so that code
    // indexing it by vertex can't run past its end.
    const bool hasNormals = normals.size() == positions.size();
    const bool hasUv = mesh.uv().size() == positions.size();
    const bool hasColors = mesh.colors().size() == positions.size();
    // With 2 sub-meshes and 3 materials, slot 2 draws sub-mesh min(2, 1) = 1 a second time. With 3
    // sub-meshes and 1 material, the loop stops at i = 1.
    const int slots = std::max(subMeshes, int(materials_.size()));
    for (int i = 0; i < slots; ++i) {
        if (i >= int(materials_.size())) break;  // sub-meshes without a slot are not drawn
        const Material* m = materials_[size_t(i)].get();
        if (!m) continue;
        const auto& tris = mesh.getTriangles(std::min(i, subMeshes - 1));
        if (tris.empty()) continue;
        GeometryBatch b;
        b.renderer = this;
        b.localToWorld = world;
        b.positions = &positions;
        b.normals = hasNormals ? &normals : nullptr;
        b.uv = hasUv ? &mesh.uv() : nullptr;
        b.colors = hasColors ? &mesh.colors() : nullptr;
        b.indices = &tris;
        b.material = m;
        b.sortingOrder = sortingOrder;
        b.sortCenter = centre;
        out.push_back(b);
    }
}

// --- MeshFilter

void MeshFilter::describe(TypeBuilder<MeshFilter>& t) {
    t.field("sharedMesh", &MeshFilter::sharedMesh_);
}

// Compares ownership in both directions to see whether the current mesh is the one handed out last
// time. If so it is returned unchanged; after setSharedMesh() with another mesh, the next call
// copies that one.
std::shared_ptr<Mesh> MeshFilter::mesh() {
    const bool own =
        sharedMesh_ && !instance_.owner_before(sharedMesh_) && !sharedMesh_.owner_before(instance_);
    if (!sharedMesh_) {
        sharedMesh_ = std::make_shared<Mesh>();
    } else if (!own) {
        auto copy = Mesh::copyOf(*sharedMesh_);
        copy->setName(sharedMesh_->name() + " Instance");
        sharedMesh_ = std::move(copy);
    }
    instance_ = sharedMesh_;
    return sharedMesh_;
}

// --- MeshRenderer

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return Bounds{};
    return filter->sharedMesh()->bounds();
}

void MeshRenderer::appendBatches(const RenderView&, std::vector<GeometryBatch>& out) {
    const MeshFilter* filter = getComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    const Mesh& mesh = *filter->sharedMesh();
    appendMeshBatches(mesh, mesh.vertices(), mesh.normals(), out);
}

// --- SkinnedMeshRenderer

void SkinnedMeshRenderer::describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_)
        .field("blendShapeWeights", &SkinnedMeshRenderer::weights_)
        .field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    if (index < 0 || index >= int(weights_.size())) return 0.0f;
    return weights_[size_t(index)];
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    const int count = sharedMesh_ ? sharedMesh_->blendShapeCount() : 0;
    if (index < 0 || index >= count) {
        Log::error("SkinnedMeshRenderer: blend shape index " + std::to_string(index) +
                       " out of range (the mesh has " + std::to_string(count) + ")",
                   this);
        return;
    }
    // Weights grow only as far as needed: setting index 3 on an empty list stores four entries,
    // the first three zero. Shorter lists are fine because the getter reads missing entries as 0.
    if (int(weights_.size()) <= index) weights_.resize(size_t(index) + 1, 0.0f);
    weights_[size_t(index)] = weight;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    return sharedMesh_ ? sharedMesh_->bounds() : Bounds{};
}

void SkinnedMeshRenderer::appendBatches(const RenderView&, std::vector<GeometryBatch>& out) {
    if (!sharedMesh_) return;
    const Mesh& mesh = *sharedMesh_;
    // With every weight at zero the mesh's own arrays are used directly, which saves copying the
    // vertices.
    const bool shaped = std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; }) &&
                        mesh.blendShapeCount() > 0;
    if (!shaped) return appendMeshBatches(mesh, mesh.vertices(), mesh.normals(), out);
    // Shaping starts from a fresh copy each time, so offsets never build up between calls. The
    // copies are members because the batches still point at them after this returns; the next
    // shaped call overwrites them.
    positions_ = mesh.vertices();
    normals_ = mesh.normals();
    mesh.applyBlendShapes(weights_, positions_, normals_.empty() ? nullptr : &normals_);
    appendMeshBatches(mesh, positions_, normals_, out);
}

}  // namespace engine

PP_TYPE_IMPL(engine::Renderer)
PP_TYPE_IMPL(engine::MeshFilter)
PP_TYPE_IMPL(engine::MeshRenderer)
PP_TYPE_IMPL(engine::SkinnedMeshRenderer)
