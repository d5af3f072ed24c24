// Renderers draw geometry with materials: meshes (MeshRenderer with a MeshFilter), skinned meshes
// with blend shapes (SkinnedMeshRenderer; bones are not evaluated), lines, trails and particles.
//
// Materials: sharedMaterials are used as they are (changing one changes every renderer that shares
// it). material() / materials() give this renderer's own copies, made on first access for each slot
// and named material name + " (Instance)"; a slot already holding a copy this renderer made is
// returned as is. Assigning with setMaterial / setMaterials puts the given materials in the slots
// without copying (a later material() copies them again). Sub-mesh i draws with slot i; slots beyond the
// last sub-mesh draw the last sub-mesh again, sub-meshes without a slot are not drawn.
//
// Visibility: isVisible() is true while the renderer was inside the view of at least one camera in
// the latest frame's culling (or a later Camera::render()).
#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_batch.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
struct EnabledList;

class Renderer : public Component {
    PP_TYPE(Renderer, Component)
  public:
    static void describe(TypeBuilder<Renderer>& t);
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabledFlag() const override { return enabled_; }

    // World-space axis-aligned bounds of what it draws.
    Bounds bounds() const;
    // Bounds in the object's local space (world space for renderers that draw in world space).
    virtual Bounds localBounds() const = 0;
    // True when localBounds() are already world coordinates.
    virtual bool drawsInWorldSpace() const { return false; }
    bool isVisible() const;

    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    int materialCount() const { return int(materials_.size()); }

    // This renderer's own copy of slot 0 (none when the slot is empty or there is no slot).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Ties are drawn in sortingOrder, then by distance.
    int sortingOrder = 0;
    // Whether shadows fall on what it draws. Stored with the renderer; this renderer draws no shadows, so
    // the flag changes nothing on screen yet.
    bool receiveShadows = true;

    // Every live renderer, in creation order (for the renderer; not filtered by state).
    static const std::vector<Renderer*>& all();

    // The geometry for one camera (see render_batch.h).
    virtual void appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) = 0;
    // Marks the renderer seen in this frame's culling.
    void markVisible();
    // Starts a new frame of visibility: every renderer reads as not visible until marked again.
    static void beginVisibilityFrame();

  protected:
    Renderer();
    // The material slots as batches for the sub-meshes of `mesh` (shared by mesh-like renderers).
    void appendMeshBatches(const Mesh& mesh, const std::vector<Vector3>& positions,
                           const std::vector<Vector3>& normals, std::vector<GeometryBatch>& out) const;

  private:
    bool ownsInstance(const std::shared_ptr<Material>& m) const;
    void makeInstance(std::shared_ptr<Material>& slot);

    bool enabled_ = true;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::weak_ptr<Material>> instances_;  // copies made by material() / materials()
    uint64_t visibleEpoch_ = 0;
    size_t registrySlot_ = 0;
    EnabledList<Renderer>* listedIn_ = nullptr;  // the current engine's when made
};

class MeshFilter : public Component {
    PP_TYPE(MeshFilter, Component)
  public:
    static void describe(TypeBuilder<MeshFilter>& t);
    MeshFilter() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    // This filter's own copy of the shared mesh, made on first access and named mesh name + " Instance";
    // a new empty mesh when there is none.
    std::shared_ptr<Mesh> mesh();
    void setMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

  private:
    std::shared_ptr<Mesh> sharedMesh_;
    std::weak_ptr<Mesh> instance_;
};

class MeshRenderer : public Renderer {
    PP_TYPE(MeshRenderer, Renderer)
  public:
    MeshRenderer() = default;
    Bounds localBounds() const override;
    void appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) override;
};

class SkinnedMeshRenderer : public Renderer {
    PP_TYPE(SkinnedMeshRenderer, Renderer)
  public:
    static void describe(TypeBuilder<SkinnedMeshRenderer>& t);
    SkinnedMeshRenderer() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

    // Weights usually run 0..100. Indices outside the mesh's shapes are refused with a logged error.
    float getBlendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);
    const std::vector<float>& blendShapeWeights() const { return weights_; }

    bool updateWhenOffscreen = false;

    Bounds localBounds() const override;
    void appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) override;

  private:
    std::shared_ptr<Mesh> sharedMesh_;
    std::vector<float> weights_;
    std::vector<Vector3> positions_, normals_;  // blend-shaped scratch
};

}  // namespace engine
