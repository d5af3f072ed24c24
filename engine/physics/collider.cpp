/*
 * Builds Bullet shapes for box, sphere, capsule and mesh colliders and answers volume, bounds, ray
 * and nearest-point queries about them. Size and centre setters store the value and call
 * shapeChanged(), which tells the physics world if the collider is in one. Box, sphere and capsule
 * compute nearest points from the transform alone, so these also work outside the world; bounds(),
 * raycast() and the base nearest-point method, which meshes use, need the world and shape held in
 * state_.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

using detail::fromBt;
using detail::toBt;

namespace {

constexpr float kPi = 3.14159265358979f;

float maxOf(float a, float b) {
    return a > b ? a : b;
}

// Bullet keeps a margin inside boxes; a small box needs a smaller one.
float boxMargin(const btVector3& half) {
    // The margin is a fifth of the smallest half extent, capped at 0.04 and never negative: a half
    // extent of 0.5 gives 0.1, cut to 0.04, while 0.05 gives 0.01.
    const float smallest = std::min(half.x(), std::min(half.y(), half.z()));
    return std::max(0.0f, std::min(0.04f, smallest * 0.2f));
}

// A triangle mesh that owns its vertex and index arrays.
struct MeshStorage {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    // Must stay declared after the two vectors: members are initialised in declaration order, and
    // the array keeps raw pointers into their data. The vectors must not be resized afterwards.
    btTriangleIndexVertexArray array;
    MeshStorage(std::vector<btScalar> v, std::vector<int> i)
        : vertices(std::move(v)),
          indices(std::move(i)),
          array(int(indices.size() / 3), indices.data(), int(3 * sizeof(int)), int(vertices.size() / 3),
                vertices.data(), int(3 * sizeof(btScalar))) {}
};
// A base class rather than a member, because bases are constructed in order: the storage has to
// exist before btBvhTriangleMeshShape reads the triangles to build its tree, and it is destroyed
// only after that shape.
struct MeshStorageHolder {
    std::unique_ptr<MeshStorage> storage;
};
class OwningMeshShape : private MeshStorageHolder, public btBvhTriangleMeshShape {
  public:
    explicit OwningMeshShape(std::unique_ptr<MeshStorage> s)
        : MeshStorageHolder{std::move(s)}, btBvhTriangleMeshShape(&storage->array, true) {}
};

}  // namespace

// --- Collider ------------------------------------------------------------------------------------

void Collider::describe(TypeBuilder<Collider>& t) {
    t.field("isTrigger", &Collider::isTrigger_).field("material", &Collider::material_);
}

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

// Keeps the world from holding a pointer to a destroyed collider. The subclass part is already
// gone here, so the removal must not rely on createShape() or volume(), which are pure virtual at
// this level.
Collider::~Collider() {
    if (state_->world) state_->world->removeCollider(*this);
}

void Collider::onEnable() {
    detail::PhysicsWorld::current()->addCollider(*this);
}

void Collider::onDisable() {
    if (state_->world) state_->world->removeCollider(*this);
}

void Collider::onFieldsChanged() {
    if (state_->world) state_->world->colliderChanged(*this, false);
}

// Passes true where setIsTrigger() passes false, marking a change of size, centre or mesh. Outside
// the world the new values are just stored.
void Collider::shapeChanged() {
    if (state_->world) state_->world->colliderChanged(*this, true);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (state_->world) state_->world->colliderChanged(*this, false);
}

void Collider::setMaterial(const PhysicMaterial& material) {
    material_ = material;
}

Rigidbody* Collider::attachedRigidbody() const {
    return state_->world ? state_->body : nullptr;
}

// The box comes from Bullet's shape at the collider's current pose, so it encloses the rotated
// shape and can be larger than the shape itself.
Bounds Collider::bounds() const {
    if (!state_->world || !state_->shape) return Bounds{};
    btVector3 mn, mx;
    state_->shape->getAabb(state_->world->colliderPose(*this), mn, mx);
    return Bounds::fromMinMax(fromBt(mn), fromBt(mx));
}

Vector3 Collider::closestPoint(const Vector3& position) const {
    return closestPointOnShape(position);
}

// Fallback for shapes without their own formula. Returns the position unchanged when there is no
// world or shape, or when the Bullet shape is not convex, which the static_cast below requires.
Vector3 Collider::closestPointOnShape(const Vector3& position) const {
    // Convex shapes without a formula: the GJK distance between the point and the shape.
    if (!state_->world || !state_->shape || !state_->shape->isConvex()) return position;
    const btTransform pose = state_->world->colliderPose(*this);
    // A sphere of radius zero stands for the query point. It is shape A and the collider shape B,
    // and Bullet reports the contact point on B, which is the point wanted here.
    btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(&point, static_cast<const btConvexShape*>(state_->shape.get()), &simplex, &epa);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btQuaternion::getIdentity(), toBt(position));
    input.m_transformB = pose;
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    // No result, or a distance of zero or less, means that the point touches the shape or lies
    // inside it.
    if (!out.m_hasResult || out.m_distance <= 0) return position;
    return fromBt(out.m_pointInWorld);
}

// The direction is normalised so that maxDistance is a length in world units, whatever the length
// of the ray's direction vector.
bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!state_->world || !state_->shape) return false;
    return state_->world->rayTestCollider(const_cast<Collider&>(*this), ray.origin,
                                          ray.direction.normalized(), maxDistance, hit);
}

// --- BoxCollider ---------------------------------------------------------------------------------

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    t.field("center", &BoxCollider::center_).field("size", &BoxCollider::size_);
}

void BoxCollider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}

void BoxCollider::setSize(const Vector3& s) {
    size_ = Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const Vector3& scale, bool) const {
    const btVector3 half = toBt(Vector3::scale(size_, scale) * 0.5f);
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(boxMargin(half));  // keeps the outer size
    return box;
}

float BoxCollider::volume(const Vector3& scale) const {
    const Vector3 s = Vector3::scale(size_, scale);
    return s.x * s.y * s.z;
}

// Works in the box's own frame: the offset from the centre is rotated back, clamped to the half
// extents and rotated out again. With half extents of 1, a local point (3, 0.5, 0) becomes (1,
// 0.5, 0).
Vector3 BoxCollider::closestPointOnShape(const Vector3& position) const {
    const Transform& t = transform();
    const Vector3 ls = t.lossyScale();
    // Scale enters only through the half extents, since the frame uses rotation alone. Absolute
    // values keep a mirrored scale from making them negative, as std::clamp needs its lower bound
    // not to exceed the upper.
    const Vector3 half =
        Vector3::scale(size_, Vector3(std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z))) * 0.5f;
    const Quaternion rot = t.rotation();
    const Vector3 c = t.transformPoint(center_);
    const Vector3 local = Quaternion::inverse(rot) * (position - c);
    const Vector3 clamped(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                          std::clamp(local.z, -half.z, half.z));
    // Exact comparison is right here, because clamp returns values within range unchanged. An
    // inside point is returned as given, without the rounding of a rotation there and back.
    if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z) return position;
    return c + rot * clamped;
}

// --- SphereCollider ------------------------------------------------------------------------------

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    t.field("center", &SphereCollider::center_).field("radius", &SphereCollider::radius_);
}

void SphereCollider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = std::fabs(r);
    shapeChanged();
}

// A sphere cannot stretch along one axis, so the largest absolute scale applies: radius 0.5 under
// scale (1, -3, 2) gives 1.5. Shape, volume and nearest point share this result.
float SphereCollider::scaledRadius(const Vector3& scale) const {
    return radius_ * maxOf(std::fabs(scale.x), maxOf(std::fabs(scale.y), std::fabs(scale.z)));
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(const Vector3& scale, bool) const {
    return std::make_unique<btSphereShape>(scaledRadius(scale));
}

float SphereCollider::volume(const Vector3& scale) const {
    const float r = scaledRadius(scale);
    return 4.0f / 3.0f * kPi * r * r * r;
}

Vector3 SphereCollider::closestPointOnShape(const Vector3& position) const {
    const Vector3 c = transform().transformPoint(center_);
    const float r = scaledRadius(transform().lossyScale());
    const Vector3 d = position - c;
    const float len = d.magnitude();
    // Inside points return early, and with a radius of zero or more this also keeps len above zero
    // for the division below. For r = 0.5 and len = 2, the offset is scaled by 0.25 to reach the
    // surface.
    if (len <= r) return position;
    return c + d * (r / len);
}

// --- CapsuleCollider -----------------------------------------------------------------------------

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    t.field("center", &CapsuleCollider::center_)
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}
void CapsuleCollider::setRadius(float r) {
    radius_ = std::fabs(r);
    shapeChanged();
}
void CapsuleCollider::setHeight(float h) {
    height_ = std::fabs(h);
    shapeChanged();
}
// The axis is used as an index into three components, so any other value is refused and the
// previous direction stays.
void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::error("Capsule direction must be 0 (x), 1 (y) or 2 (z)", this);
        return;
    }
    direction_ = axis;
    shapeChanged();
}

// Splits the capsule into a radius and half the distance between its cap centres. With radius 0.5,
// height 2 and direction 1, unit scale gives 0.5 and 0.5; scale (3, 1, 1) gives radius 1.5 and 1 -
// 1.5, raised to 0, so the capsule becomes a sphere.
void CapsuleCollider::scaledDimensions(const Vector3& scale, float& radius, float& halfSegment) const {
    const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const float along = s[direction_];
    // The modulo picks the two axes other than the height: direction 2 reads scales 0 and 1.
    const float across = maxOf(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    radius = radius_ * across;
    halfSegment = std::max(0.0f, height_ * along * 0.5f - radius);
}

// Bullet's capsule height excludes the caps, hence half * 2 rather than the full scaled height.
std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(const Vector3& scale, bool) const {
    float r, half;
    scaledDimensions(scale, r, half);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, half * 2);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, half * 2);
        default:
            return std::make_unique<btCapsuleShape>(r, half * 2);
    }
}

float CapsuleCollider::volume(const Vector3& scale) const {
    float r, half;
    scaledDimensions(scale, r, half);
    // A cylinder between the cap centres plus one full sphere for the two caps.
    return kPi * r * r * (2 * half) + 4.0f / 3.0f * kPi * r * r * r;
}

// Projects the point onto the capsule's axis, clamps it to the segment between the cap centres,
// then treats the nearest segment point as the centre of a sphere.
Vector3 CapsuleCollider::closestPointOnShape(const Vector3& position) const {
    float r, half;
    scaledDimensions(transform().lossyScale(), r, half);
    const Quaternion rot = transform().rotation();
    const Vector3 c = transform().transformPoint(center_);
    Vector3 axis;
    axis[direction_] = 1;
    axis = rot * axis;
    const float t = std::clamp(Vector3::dot(position - c, axis), -half, half);
    const Vector3 onSegment = c + axis * t;
    const Vector3 d = position - onSegment;
    const float len = d.magnitude();
    if (len <= r) return position;
    return onSegment + d * (r / len);
}

// --- MeshCollider --------------------------------------------------------------------------------

namespace {
// One source shared by all mesh colliders. As a function-local static it is constructed on first
// use, so it can be registered from other static initialisers.
MeshCollider::MeshSource& meshSource() {
    static MeshCollider::MeshSource source;
    return source;
}
}  // namespace

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    t.field("convex", &MeshCollider::convex_);
}

void MeshCollider::setMeshSource(MeshSource source) {
    meshSource() = std::move(source);
}

void MeshCollider::onEnable() {
    // Runs before the base call so that the mesh is present when the collider joins the world. A
    // mesh that is already set is kept, and if the source returns none, the next enable asks
    // again.
    if (!mesh_ && meshSource()) mesh_ = meshSource()(gameObject());
    Collider::onEnable();
}

void MeshCollider::setConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    shapeChanged();
}

void MeshCollider::setMesh(std::shared_ptr<const PhysicsMesh> mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

// Gives an empty shape rather than null when there is nothing to build, so callers can use the
// result without a null test. Scale is baked into the vertices, so a new scale needs a new shape.
std::unique_ptr<btCollisionShape> MeshCollider::createShape(const Vector3& scale, bool convexOnly) const {
    if (!mesh_ || mesh_->vertices.empty()) return std::make_unique<btEmptyShape>();
    if (convex_ || convexOnly) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : mesh_->vertices)
            hull->addPoint(toBt(Vector3::scale(v, scale)), false);
        // Adding points with false skips the bounds update for each point, so it has to be done
        // once after the last one.
        hull->recalcLocalAabb();
        hull->setMargin(0.005f);
        return hull;
    }
    std::vector<btScalar> vertices;
    vertices.reserve(mesh_->vertices.size() * 3);
    for (const Vector3& v : mesh_->vertices) {
        const Vector3 s = Vector3::scale(v, scale);
        vertices.insert(vertices.end(), {s.x, s.y, s.z});
    }
    std::vector<int> indices;
    const int count = int(mesh_->vertices.size());
    bool dropped = false;
    // Leftover indices that do not fill a triangle are ignored: with 7 indices, only the first 6
    // are read.
    for (size_t i = 0; i + 2 < mesh_->triangles.size(); i += 3) {
        const int a = mesh_->triangles[i], b = mesh_->triangles[i + 1], c = mesh_->triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            // Only flagged here, so a bad mesh logs one error instead of one per triangle. Its
            // vertices all stay in the array, which keeps the remaining indices valid.
            dropped = true;
            continue;
        }
        indices.insert(indices.end(), {a, b, c});
    }
    if (dropped) Log::error("Mesh collider triangles with vertex indices out of range were dropped", this);
    if (indices.empty()) return std::make_unique<btEmptyShape>();
    return std::make_unique<OwningMeshShape>(
        std::make_unique<MeshStorage>(std::move(vertices), std::move(indices)));
}

// Uses the volume of the scaled vertices' bounding box, for convex and triangle meshes alike. Each
// side counts as at least 1e-4, so a flat 2 by 0 by 3 mesh still gives 0.0006 instead of zero.
float MeshCollider::volume(const Vector3& scale) const {
    if (!mesh_ || mesh_->vertices.empty()) return 0;
    Vector3 mn = Vector3::scale(mesh_->vertices[0], scale), mx = mn;
    for (const Vector3& v : mesh_->vertices) {
        mn = Vector3::min(mn, Vector3::scale(v, scale));
        mx = Vector3::max(mx, Vector3::scale(v, scale));
    }
    const Vector3 s = mx - mn;
    return std::max(s.x, 1e-4f) * std::max(s.y, 1e-4f) * std::max(s.z, 1e-4f);
}

Vector3 MeshCollider::closestPointOnShape(const Vector3& position) const {
    return Collider::closestPointOnShape(position);
}

}  // namespace engine

PP_TYPE_IMPL(engine::Collider)
PP_TYPE_IMPL(engine::BoxCollider)
PP_TYPE_IMPL(engine::SphereCollider)
PP_TYPE_IMPL(engine::CapsuleCollider)
PP_TYPE_IMPL(engine::MeshCollider)
