/*
 * Answers ray, sphere-cast, overlap and penetration queries, and forwards the static Physics calls
 * to the current PhysicsWorld. A world query first brings the world up to date, then collects
 * candidates from the broadphase, turns them into filtered colliders in serial order, and tests
 * each shape exactly. The candidate lists queryObjects_ and queryColliders_ belong to the world
 * and are refilled by each query, so no query may start while another is still looping over them.
 * Distances come out in world units because directions are normalised first.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_ray.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

using detail::fromBt;
using detail::PhysicsWorld;
using detail::rayAgainstShape;
using detail::ShapeRay;
using detail::toBt;

namespace {

// Layers index the bits of a 32-bit mask, so -1 and 32 are both refused. Callers check two layers
// with ||, so only the first bad one is logged.
bool validLayer(int layer) {
    if (layer >= 0 && layer < 32) return true;
    Log::error("Physics layers are 0..31; got " + std::to_string(layer));
    return false;
}

// UseGlobal defers to the world's setting; a value other than these two leaves triggers out.
bool hitsTriggers(QueryTriggerInteraction q, const PhysicsWorld& w) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

// Ray against a box: the part of the line inside it.
bool slab(const Vector3& o, const Vector3& d, const btVector3& mn, const btVector3& mx, float& t0,
          float& t1) {
    // Starts with the whole line and cuts it down axis by axis. From x = 0 along +x, a box
    // spanning 2..5 gives t0 = 2 and t1 = 5. t0 is negative when the origin is inside the box, and
    // both are when the box lies behind, so callers must check the range themselves.
    t0 = -std::numeric_limits<float>::infinity();
    t1 = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float oi = o[i], di = d[i];
        // The line runs parallel to these two faces, and dividing by di would blow up. It either
        // lies between them for its whole length, which adds no bound, or misses the box.
        if (std::fabs(di) < 1e-12f) {
            if (oi < mn[i] || oi > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - oi) / di, b = (mx[i] - oi) / di;
        // A negative direction meets the far face first: from 10 along -1, a box of 2..5 gives a =
        // 8 and b = 5, swapped to 5..8.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// Only gathers candidates; the exact tests run after the tree walk. The caller must fill in the
// inherited direction, sign and length fields before passing this to rayTest, because the
// broadphase reads them.
struct CollectRay : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>& out;
    // Starts the list afresh (it is the world's scratch list).
    explicit CollectRay(std::vector<const btCollisionObject*>& o) : out(o) { out.clear(); }
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Bounding boxes alone decide here, so the list can hold objects whose shapes do not touch the
// query shape.
struct CollectAabb : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>& out;
    explicit CollectAabb(std::vector<const btCollisionObject*>& o) : out(o) { out.clear(); }
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Keeps the nearest hit of one shape. The caller must set `basis` to the shape's rotation, since
// Bullet may report the normal in the shape's local space.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    btMatrix3x3 basis;
    btVector3 normal{0, 0, 0};
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            // hasHit() tests this pointer, so without it a found hit would count as a miss.
            m_collisionObject = r.m_collisionObject;
            normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
        }
        return r.m_hitFraction;
    }
};

// The counterpart of ClosestRay for a swept shape, with its own `hit` flag; `basis` must likewise
// be set before the cast.
struct ClosestConvex : btCollisionWorld::ConvexResultCallback {
    btMatrix3x3 basis;
    btVector3 normal{0, 0, 0};
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
            hit = true;
        }
        return r.m_hitFraction;
    }
};

// Contact distances are negative when shapes penetrate, so the smallest is the deepest: -0.3 beats
// -0.1. `a` must be set first, as it decides which way the normal points.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* a = nullptr;
    float best = std::numeric_limits<float>::infinity();
    btVector3 normal{0, 0, 0};
    bool any = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float d = cp.getDistance();
        if (d < best) {
            best = d;
            // Bullet may hand over the pair in swapped order. Flipping the normal in that case
            // keeps it pointing from the other object towards `a`.
            normal = w0->getCollisionObject() == a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            any = true;
        }
        return 0;
    }
};

// The colliders a Bullet object stands for.
void appendColliders(const btCollisionObject* o, std::vector<Collider*>& out) {
    auto* info = static_cast<const detail::ObjectInfo*>(o->getUserPointer());
    // An object without a user pointer stands for no collider and adds nothing.
    if (!info) return;
    if (info->collider) {
        out.push_back(info->collider);
    } else if (info->body) {
        // A body's object yields all the colliders it is made of, including ones far from the
        // query; the exact test per collider drops those.
        for (Collider* c : info->body->state().parts)
            out.push_back(c);
    }
}

// The colliders of `objects` in the layer mask (and not triggers unless asked), in serial order, into
// `out`. Both lists are the world's scratch space, so a query allocates nothing once they have grown.
void filterInto(std::vector<const btCollisionObject*>& objects, int layerMask, bool triggers,
                std::vector<Collider*>& out) {
    // Sorting by address only brings duplicates together for unique(). That order can differ
    // between runs, which is why the colliders are sorted again by serial below.
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    out.clear();
    for (const btCollisionObject* o : objects)
        appendColliders(o, out);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](Collider* c) {
                                 // Layer 3 passes a mask of 8, because 8 >> 3 leaves bit 0 set. A
                                 // mask of -1 passes all 32 layers.
                                 return !((uint32_t(layerMask) >> c->gameObject().layer()) & 1u) ||
                                        (c->isTrigger() && !triggers);
                             }),
              out.end());
    // Gives queries a repeatable order, and settles ties: of two hits at the same distance, the
    // collider with the lower serial comes first.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->state().serial < b->state().serial; });
}

// A collider either has a Bullet object of its own or shares its body's. The result is null when
// it has neither, and callers skip it then.
const btCollisionObject* bulletObjectOf(const Collider& c) {
    const auto& st = c.state();
    if (st.object) return st.object.get();
    return st.body ? st.body->state().body.get() : nullptr;
}

// Relies on closestPoint() returning the point itself when it is inside. The tolerance is squared,
// so a point within about 0.00001 outside the surface also counts as inside.
bool inside(const Collider& c, const Vector3& p) {
    return (c.closestPoint(p) - p).sqrMagnitude() < 1e-10f;
}

// Places the shape as if its object stood at the given pose, while the scale still comes from the
// real transform. A centre of (1, 0, 0) at scale 2, with position (5, 0, 0) and no rotation, puts
// the shape at (7, 0, 0).
btTransform queryPose(const Collider& c, const Vector3& position, const Quaternion& rotation) {
    const Vector3 ls = c.transform().lossyScale();
    const Vector3 offset = Vector3::scale(c.localCenter(), ls);
    return btTransform(toBt(rotation), toBt(position + rotation * offset));
}

std::unique_ptr<btBoxShape> makeBox(const Vector3& halfExtents) {
    // Negative half extents are taken by their size, so a mirrored box still works.
    const btVector3 half =
        toBt(Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)));
    auto box = std::make_unique<btBoxShape>(half);
    const float smallest = std::min(half.x(), std::min(half.y(), half.z()));
    // Keeps the collision margin small against thin boxes: a smallest half extent of 0.1 gives
    // 0.02, and from 0.2 upwards it stays at 0.04. A flat box gets 0.
    box->setMargin(std::max(0.0f, std::min(0.04f, smallest * 0.2f)));
    return box;
}

}  // namespace

// --- world queries -------------------------------------------------------------------------------

namespace detail {

// `dir` must have unit length, as the slab values are compared with maxDistance as distances.
// `hit` is written only when the result is true.
bool PhysicsWorld::rayTestCollider(Collider& c, const Vector3& origin, const Vector3& dir, float maxDistance,
                                   RaycastHit& hit) {
    auto& st = c.state();
    const btCollisionObject* obj = bulletObjectOf(c);
    if (!st.shape || !obj) return false;
    const btTransform pose = colliderPose(c);
    btVector3 mn, mx;
    st.shape->getAabb(pose, mn, mx);
    float t0, t1;
    if (!slab(origin, dir, mn, mx, t0, t1)) return false;
    // An origin inside the bounds gives a negative t0; clamping makes the ray start at the origin.
    // The t1 test drops boxes that lie wholly behind it.
    t0 = std::max(t0, 0.0f);
    if (t0 > maxDistance || t1 < 0) return false;
    // A ray that starts inside a convex collider does not see it; meshes are hit from the front only.
    if (st.shape->isConvex() && inside(c, origin)) return false;
    float distance = 0;
    btVector3 normal;
    // A formula's answer, hit or miss, is final; only shapes without one pay for Bullet's general
    // cast.
    switch (rayAgainstShape(*st.shape, pose, toBt(origin), toBt(dir), distance, normal)) {
        case ShapeRay::Miss:
            return false;
        case ShapeRay::Hit:
            break;
        case ShapeRay::NoFormula: {
            // Bullet's cast, over the part of the ray inside the bounds (and a little more).
            const float from = std::max(0.0f, t0 - 0.05f);
            const float to = t1 + 0.05f;
            ClosestRay cb;
            cb.basis = pose.getBasis();
            // The first flag makes triangles ignore rays from behind, which gives the front-only
            // rule for meshes; the second selects Bullet's GJK cast for convex shapes.
            cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                         btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            const btVector3 p0 = toBt(origin + dir * from), p1 = toBt(origin + dir * to);
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), p0),
                                            btTransform(btQuaternion::getIdentity(), p1),
                                            const_cast<btCollisionObject*>(obj), st.shape.get(), pose, cb);
            if (!cb.hasHit()) return false;
            // Turns the fraction back into a distance along the full ray: with bounds at 2..5 the
            // cast runs from 1.95 to 5.05, so a fraction of 0.5 means 1.95 + 1.55 = 3.5.
            distance = from + cb.m_closestHitFraction * (to - from);
            // A zero normal cannot be normalised and is passed on as it is.
            normal = cb.normal.length2() > 0 ? cb.normal.normalized() : cb.normal;
            break;
        }
    }
    // Needed because the cast runs to the far side of the bounds, which may lie beyond
    // maxDistance. A hit at 3.5 is refused when the limit is 3.
    if (distance > maxDistance) return false;
    hit.distance = distance;
    hit.point = origin + dir * distance;
    hit.normal = fromBt(normal);
    hit.collider = &c;
    hit.rigidbody = st.body;
    return true;
}

// `nearest` and `all` may each be null, and the result tells whether anything was hit. `all` is
// appended to and then sorted as a whole.
bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) {
    // Both calls must come before the broadphase is read, because its boxes decide which colliders
    // are tested at all.
    syncIfAuto();
    flushPendingInserts();
    const Vector3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused too, along with zero and negative
    // ones.
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    // An unbounded ray ends where it leaves the bounds of everything in the world.
    btVector3 wmn, wmx;
    broadphase_->getBroadphaseAabb(wmn, wmx);
    float t0, t1;
    if (!slab(origin, dir, wmn, wmx, t0, t1) || t1 < 0) return false;
    // The default distance may be unbounded, and an infinite end point would spoil the arithmetic
    // below. If the ray leaves the world bounds at 40, it is cut at 41; hits are still checked
    // against the real maxDistance.
    const float length = std::min(maxDistance, t1 + 1.0f);
    CollectRay cb(queryObjects_);
    const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    const btVector3 rayDir = (to - from).normalized();
    // A zero component gets a huge finite inverse in place of infinity, since infinity times zero
    // in the box test would give NaN.
    cb.m_rayDirectionInverse = btVector3(rayDir[0] == 0 ? BT_LARGE_FLOAT : 1 / rayDir[0],
                                         rayDir[1] == 0 ? BT_LARGE_FLOAT : 1 / rayDir[1],
                                         rayDir[2] == 0 ? BT_LARGE_FLOAT : 1 / rayDir[2]);
    // The signs tell the tree test which corner of a box the ray meets first on each axis.
    cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0;
    cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0;
    cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0;
    // With rayDir of unit length, this dot product is the length of the ray, beyond which boxes
    // are ignored.
    cb.m_lambda_max = rayDir.dot(to - from);
    broadphase_->rayTest(from, to, cb);
    bool any = false;
    filterInto(queryObjects_, layerMask, hitsTriggers(triggers, *this), queryColliders_);
    for (Collider* c : queryColliders_) {
        RaycastHit h;
        if (!rayTestCollider(*c, origin, dir, maxDistance, h)) continue;
        if (all) all->push_back(h);
        // The strict comparison keeps the first of equally distant hits, which is the one with the
        // lower serial.
        if (nearest && (!any || h.distance < nearest->distance)) *nearest = h;
        any = true;
    }
    // A stable sort keeps serial order among equal distances, so the first entry agrees with what
    // `nearest` would hold.
    if (all)
        std::stable_sort(all->begin(), all->end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return any;
}

// Finds only the nearest hit. `hit` doubles as the best result so far and is read only once `any`
// is true, so its initial content does not matter.
bool PhysicsWorld::sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                              RaycastHit& hit) {
    syncIfAuto();
    flushPendingInserts();
    const Vector3 dir = direction.normalized();
    // A radius of 0 is accepted; negative and NaN radii are refused.
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0) || !(radius >= 0)) return false;
    btVector3 wmn, wmx;
    broadphase_->getBroadphaseAabb(wmn, wmx);
    // Instead of sweeping a sphere against a box, the path of its centre is tested against the box
    // grown by the radius: with radius 0.5, a box of 2..5 becomes 1.5..5.5.
    const btVector3 grow(radius, radius, radius);
    float t0, t1;
    if (!slab(origin, dir, wmn - grow, wmx + grow, t0, t1) || t1 < 0) return false;
    const float length = std::min(maxDistance, t1 + 1.0f);
    CollectRay cb(queryObjects_);
    const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    const btVector3 rayDir = (to - from).normalized();
    cb.m_rayDirectionInverse = btVector3(rayDir[0] == 0 ? BT_LARGE_FLOAT : 1 / rayDir[0],
                                         rayDir[1] == 0 ? BT_LARGE_FLOAT : 1 / rayDir[1],
                                         rayDir[2] == 0 ? BT_LARGE_FLOAT : 1 / rayDir[2]);
    cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0;
    cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0;
    cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0;
    cb.m_lambda_max = rayDir.dot(to - from);
    // The tree walk grows its boxes the same way; without that, colliders the sphere only grazes
    // would never become candidates.
    broadphase_->rayTest(from, to, cb, -grow, grow);
    btSphereShape sphere(radius);
    bool any = false;
    filterInto(queryObjects_, layerMask, hitsTriggers(triggers, *this), queryColliders_);
    for (Collider* c : queryColliders_) {
        auto& st = c->state();
        const btCollisionObject* obj = bulletObjectOf(*c);
        if (!st.shape || !obj) continue;
        const btTransform pose = colliderPose(*c);
        btVector3 mn, mx;
        st.shape->getAabb(pose, mn, mx);
        float a, b;
        if (!slab(origin, dir, mn - grow, mx + grow, a, b)) continue;
        a = std::max(a, 0.0f);
        if (a > maxDistance || b < 0) continue;
        // Colliders the sphere already overlaps where it starts are not reported.
        btVector3 n;
        float depth;
        // A depth of exactly 0 counts as overlapping. A negative depth means a contact was
        // reported across a gap, so that collider is still cast against.
        if (shapeContact(sphere, btTransform(btQuaternion::getIdentity(), from), *st.shape, pose, n, depth) &&
            depth >= 0)
            continue;
        const float s0 = std::max(0.0f, a - 0.05f), s1 = b + 0.05f;
        ClosestConvex cc;
        cc.basis = pose.getBasis();
        btCollisionWorld::objectQuerySingle(&sphere,
                                            btTransform(btQuaternion::getIdentity(), toBt(origin + dir * s0)),
                                            btTransform(btQuaternion::getIdentity(), toBt(origin + dir * s1)),
                                            const_cast<btCollisionObject*>(obj), st.shape.get(), pose, cc, 0);
        if (!cc.hit) continue;
        const float distance = s0 + cc.m_closestHitFraction * (s1 - s0);
        // The cast can run past maxDistance, hence the first test. The second keeps the earlier
        // collider on a tie.
        if (distance > maxDistance || (any && distance >= hit.distance)) continue;
        Vector3 normal = fromBt(cc.normal.length2() > 0 ? cc.normal.normalized() : cc.normal);
        // The reported normal is made to face against the motion, whichever side Bullet gave.
        if (Vector3::dot(normal, dir) > 0) normal = -normal;
        hit.distance = distance;
        hit.normal = normal;
        // The sphere's centre stops at origin + dir * distance, and the surface lies one radius
        // from it against the normal. Moving along +x from 0 with distance 3, normal -x and radius
        // 0.5, the centre is at 3 and the point at 3.5.
        hit.point = origin + dir * distance - normal * radius;
        hit.collider = c;
        hit.rigidbody = st.body;
        any = true;
    }
    return any;
}

// Returns its own vector, not the scratch list, so the result survives the next query. The
// colliders come in serial order.
std::vector<Collider*> PhysicsWorld::overlap(btConvexShape& shape, const btTransform& pose, int layerMask,
                                             QueryTriggerInteraction triggers) {
    syncIfAuto();
    flushPendingInserts();
    btVector3 mn, mx;
    shape.getAabb(pose, mn, mx);
    CollectAabb cb(queryObjects_);
    broadphase_->aabbTest(mn, mx, cb);
    std::vector<Collider*> out;
    filterInto(queryObjects_, layerMask, hitsTriggers(triggers, *this), queryColliders_);
    for (Collider* c : queryColliders_) {
        if (!c->state().shape) continue;
        btVector3 n;
        float depth;
        // The bounding-box pass lets near misses through. Shapes that just touch (depth 0) are
        // included here, unlike in computePenetration().
        if (shapeContact(shape, pose, *c->state().shape, colliderPose(*c), n, depth) && depth >= 0)
            out.push_back(c);
    }
    return out;
}

// Tests two shapes at arbitrary poses through temporary objects that are never added to the world,
// so the simulation is not disturbed. The normal points from b to a, and depth is the negated
// distance: -0.2 becomes 0.2. True only means a contact was reported, so callers check the sign of
// depth as well. On false, neither output is written.
bool PhysicsWorld::shapeContact(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                                const btTransform& tb, btVector3& normalBToA, float& depth) {
    btCollisionObject oa, ob;
    oa.setCollisionShape(const_cast<btCollisionShape*>(&a));
    oa.setWorldTransform(ta);
    ob.setCollisionShape(const_cast<btCollisionShape*>(&b));
    ob.setWorldTransform(tb);
    DeepestContact cb;
    cb.a = &oa;
    world_->contactPairTest(&oa, &ob, cb);
    if (!cb.any) return false;
    normalBToA = cb.normal;
    depth = -cb.best;
    return true;
}

}  // namespace detail

// --- Physics -------------------------------------------------------------------------------------

Vector3 Physics::gravity() {
    return PhysicsWorld::current()->gravity();
}
void Physics::setGravity(const Vector3& g) {
    PhysicsWorld::current()->setGravity(g);
}

void Physics::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!validLayer(layer1) || !validLayer(layer2)) return;
    PhysicsWorld::current()->ignoreLayerCollision(layer1, layer2, ignore);
}

// Returns the opposite of layersCollide(); an invalid layer is logged and reads as not ignored.
bool Physics::getIgnoreLayerCollision(int layer1, int layer2) {
    if (!validLayer(layer1) || !validLayer(layer2)) return false;
    return !PhysicsWorld::current()->layersCollide(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::current()->queriesHitTriggers;
}
void Physics::setQueriesHitTriggers(bool hit) {
    PhysicsWorld::current()->queriesHitTriggers = hit;
}
bool Physics::autoSyncTransforms() {
    return PhysicsWorld::current()->autoSync();
}
void Physics::setAutoSyncTransforms(bool on) {
    PhysicsWorld::current()->setAutoSync(on);
}
void Physics::syncTransforms() {
    PhysicsWorld::current()->syncTransforms();
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // The world fills a local result, so the caller's `hit` keeps its old content when nothing is
    // struck.
    RaycastHit found;
    if (!PhysicsWorld::current()->raycast(origin, direction, maxDistance, layerMask, triggers, &found,
                                          nullptr))
        return false;
    hit = found;
    return true;
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // Starting from an empty list matters, since the world appends to it and sorts whatever it
    // holds. No hit gives an empty vector.
    std::vector<RaycastHit> hits;
    PhysicsWorld::current()->raycast(origin, direction, maxDistance, layerMask, triggers, nullptr, &hits);
    return hits;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return raycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // A local again, copied out only on success.
    RaycastHit found;
    if (!PhysicsWorld::current()->sphereCast(origin, radius, direction, maxDistance, layerMask, triggers,
                                             found))
        return false;
    hit = found;
    return true;
}

std::vector<Collider*> Physics::overlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // The shape lives on the stack for this one call, and a negative radius is taken by its size.
    btSphereShape sphere(std::fabs(radius));
    return PhysicsWorld::current()->overlap(sphere, btTransform(btQuaternion::getIdentity(), toBt(position)),
                                            layerMask, triggers);
}

std::vector<Collider*> Physics::overlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    auto box = makeBox(halfExtents);
    // The orientation is normalised because Bullet's rotation expects a unit quaternion.
    return PhysicsWorld::current()->overlap(*box, btTransform(toBt(orientation.normalized()), toBt(center)),
                                            layerMask, triggers);
}

bool Physics::computePenetration(const Collider& colliderA, const Vector3& positionA,
                                 const Quaternion& rotationA, const Collider& colliderB,
                                 const Vector3& positionB, const Quaternion& rotationB, Vector3& direction,
                                 float& distance) {
    // Cleared before the checks, so a false result always comes with a zero direction and
    // distance.
    direction = Vector3::zero();
    distance = 0;
    const auto& sa = colliderA.state();
    const auto& sb = colliderB.state();
    // Both colliders must be in a world and have a built shape; their poses there are ignored in
    // favour of the given ones.
    if (!sa.world || !sb.world || !sa.shape || !sb.shape) return false;
    btVector3 n;
    float depth;
    // A goes first, so the normal points from B to A and moving A by direction * distance pushes
    // it out: a depth of 0.2 with normal (0, 1, 0) lifts it by 0.2. Mere touching returns false,
    // as there is nothing to push apart.
    if (!sa.world->shapeContact(*sa.shape, queryPose(colliderA, positionA, rotationA.normalized()), *sb.shape,
                                queryPose(colliderB, positionB, rotationB.normalized()), n, depth) ||
        depth <= 0)
        return false;
    direction = fromBt(n.length2() > 0 ? n.normalized() : n);
    distance = depth;
    return true;
}

}  // namespace engine
