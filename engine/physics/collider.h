// Collision shapes. A collider belongs to the body (Rigidbody) on its object or on the nearest ancestor
// that has one; without a body it is static. Its pose is its transform's, its size is scaled by the
// transform's lossy scale (spheres and capsule radii by the largest relevant axis). Shapes may be
// changed at run time; the body's mass properties follow.
//
// Disabling a collider (or deactivating its object) takes it out of the world and ends its contacts
// with exit events (collision.h). A trigger collider reports overlaps and pushes nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace detail

class Collider : public Behaviour {
    PP_TYPE(Collider, Behaviour)
  public:
    static void describe(TypeBuilder<Collider>& t);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return material_; }
    void setMaterial(const PhysicMaterial& material);

    // The body this collider is part of, nullptr when static or out of the world.
    Rigidbody* attachedRigidbody() const;
    // World axis-aligned bounds; empty (zero) while the collider is out of the world.
    Bounds bounds() const;
    // The point of the collider nearest to `position` (the position itself when inside). Mesh colliders
    // that are not convex answer `position` unchanged.
    Vector3 closestPoint(const Vector3& position) const;
    // A ray test against this collider alone (same rules as Physics::raycast).
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void onFieldsChanged() override;
    detail::ColliderState& state() const { return *state_; }

    // Shape interface for the physics world.
    // A new Bullet shape for the given lossy scale; convexOnly asks for a convex stand-in for shapes that
    // are not convex (a mesh collider on a moving body).
    virtual std::unique_ptr<btCollisionShape> createShape(const Vector3& scale, bool convexOnly) const = 0;
    // Centre offset in the transform's local space (scaled by the transform).
    virtual Vector3 localCenter() const { return Vector3::zero(); }
    virtual float volume(const Vector3& scale) const = 0;
    virtual bool isConvex() const { return true; }

  protected:
    Collider();
    void onEnable() override;
    void onDisable() override;
    // Subclasses call this after changing their size or centre.
    void shapeChanged();
    // Nearest point for analytic shapes, in world space; the default asks Bullet (convex shapes).
    virtual Vector3 closestPointOnShape(const Vector3& position) const;

  private:
    friend class detail::PhysicsWorld;
    bool isTrigger_ = false;
    PhysicMaterial material_;
    std::unique_ptr<detail::ColliderState> state_;
};

class BoxCollider : public Collider {
    PP_TYPE(BoxCollider, Collider)
  public:
    static void describe(TypeBuilder<BoxCollider>& t);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);
    Vector3 size() const { return size_; }
    void setSize(const Vector3& s);  // negative components are taken as their absolute values

    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 localCenter() const override { return center_; }
    float volume(const Vector3& scale) const override;

  protected:
    Vector3 closestPointOnShape(const Vector3& position) const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
    PP_TYPE(SphereCollider, Collider)
  public:
    static void describe(TypeBuilder<SphereCollider>& t);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);
    float radius() const { return radius_; }
    void setRadius(float r);

    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 localCenter() const override { return center_; }
    float volume(const Vector3& scale) const override;
    float scaledRadius(const Vector3& scale) const;

  protected:
    Vector3 closestPointOnShape(const Vector3& position) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
    PP_TYPE(CapsuleCollider, Collider)
  public:
    static void describe(TypeBuilder<CapsuleCollider>& t);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);
    float radius() const { return radius_; }
    void setRadius(float r);
    // Total height, end caps included; never less than twice the radius in effect.
    float height() const { return height_; }
    void setHeight(float h);
    // 0: x, 1: y, 2: z (local axis of the height).
    int direction() const { return direction_; }
    void setDirection(int axis);

    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale, bool convexOnly) const override;
    Vector3 localCenter() const override { return center_; }
    float volume(const Vector3& scale) const override;

  protected:
    Vector3 closestPointOnShape(const Vector3& position) const override;

  private:
    void scaledDimensions(const Vector3& scale, float& radius, float& halfSegment) const;
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// Vertices and triangles (three vertex indices each) of a collision mesh, in the object's local space.
struct PhysicsMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// A convex hull of the mesh's vertices, or the triangle mesh itself (static and kinematic use only:
// on a moving body a non-convex mesh collider acts as its convex hull, with a logged error).
class MeshCollider : public Collider {
    PP_TYPE(MeshCollider, Collider)
  public:
    static void describe(TypeBuilder<MeshCollider>& t);
    bool convex() const { return convex_; }
    void setConvex(bool convex);
    const std::shared_ptr<const PhysicsMesh>& mesh() const { return mesh_; }
    // Rebuilds the shape from the mesh. Indices outside the vertices are dropped with a logged error.
    void setMesh(std::shared_ptr<const PhysicsMesh> mesh);
    void setMesh(PhysicsMesh mesh) { setMesh(std::make_shared<const PhysicsMesh>(std::move(mesh))); }
    // Where a mesh collider without a mesh takes its object's current mesh from when it is enabled (the
    // renderer registers one).
    using MeshSource = std::function<std::shared_ptr<const PhysicsMesh>(GameObject&)>;
    static void setMeshSource(MeshSource source);

    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale, bool convexOnly) const override;
    float volume(const Vector3& scale) const override;
    bool isConvex() const override { return convex_; }

  protected:
    void onEnable() override;
    Vector3 closestPointOnShape(const Vector3& position) const override;

  private:
    bool convex_ = false;
    std::shared_ptr<const PhysicsMesh> mesh_;
};

}  // namespace engine
