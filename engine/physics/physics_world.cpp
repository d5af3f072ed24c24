/*
 * Keeps a Bullet world in step with an engine's bodies, colliders and joints, and carries the
 * results back to game objects. A step pushes moved transforms and move targets into Bullet,
 * prepares joints, simulates, writes body poses to their transforms, then breaks overloaded joints
 * and reports contacts. Each component's state struct holds its Bullet objects; a collider either
 * lends its shape to the body that owns it or has a collision object of its own. Stored transform
 * versions tell moves made by game code from poses the world wrote itself. Serial numbers given at
 * registration fix the order of shapes and events, so neither depends on pointers or hashing. New
 * collider objects wait in a queue that is flushed before bodies enter or leave Bullet.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/dynamics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/phase_order.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine::detail {

namespace {

// Points of a solid pair within this distance count as touching (resting contacts hover around 0).
constexpr float kContactOffset = 0.01f;
// Joint angles arrive in degrees and Bullet takes radians: 90 becomes about 1.5708.
constexpr float kDegToRad = 0.017453292519943295f;

// The engine's physics world, stepped once per fixed step. Components hold the world too, so it lives
// until the last of them has left it.
struct PhysicsSubsystem final : Subsystem {
    std::shared_ptr<PhysicsWorld> world;
    explicit PhysicsSubsystem(Engine& engine) : world(std::make_shared<PhysicsWorld>(engine)) {
        // The handler captures a plain pointer, so it adds no ownership; the member above holds
        // the world for as long as the subsystem lives.
        PhysicsWorld* raw = world.get();
        phaseHandler(
            engine, FramePhase::Physics, [raw] { raw->step(Time::fixedDeltaTime()); },
            phase_order::kPhysicsWorld);
    }
};

// Goes back from a Bullet shape to its collider through the user pointer that attachCollider sets.
// The compound and empty shapes made in rebuildBody carry none and give nullptr.
Collider* shapeCollider(const btCollisionShape* s) {
    return s ? static_cast<Collider*>(s->getUserPointer()) : nullptr;
}

// Per-child layer filtering inside compound shapes (bodies with several colliders).
bool childPairCallback(const btCollisionShape* a, const btCollisionShape* b) {
    // A body's mask is the union over its colliders, so two bodies can pass the broadphase
    // although only some of their colliders may meet. Returning false here drops the single child
    // pair whose layers ignore each other.
    Collider* ca = shapeCollider(a);
    Collider* cb = shapeCollider(b);
    if (!ca || !cb) return true;
    // Bound by reference, so this frequent call does not touch the shared pointer's count.
    auto& w = ca->state().world;
    return !w || w->layersCollide(ca->state().layer, cb->state().layer);
}

// Materials per collider: Bullet holds one friction per object, so combine at each new contact point.
bool contactAddedCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                          const btCollisionObjectWrapper* w1, int, int) {
    // When either shape has no collider behind it, the point keeps the values Bullet combined from
    // the two objects. Bullet has a single coefficient per contact, and it is filled from the
    // dynamic friction.
    Collider* a = shapeCollider(w0->getCollisionShape());
    Collider* b = shapeCollider(w1->getCollisionShape());
    if (!a || !b) return true;
    const PhysicMaterial& ma = a->material();
    const PhysicMaterial& mb = b->material();
    cp.m_combinedFriction = PhysicMaterial::combine(ma.dynamicFriction, mb.dynamicFriction,
                                                    ma.frictionCombine, mb.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
    return true;
}

void installGlobalCallbacks() {
    // These hooks are global to the process, not to a world. Each new world stores the same
    // functions again, which changes nothing for worlds that already exist.
    gContactAddedCallback = &contactAddedCallback;
    gCompoundChildShapePairCallback = &childPairCallback;
    gCompoundCompoundChildShapePairCallback = &childPairCallback;
}

// Drops the sign of mirrored scales, so shapes are built and compared by size alone.
Vector3 absVector(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Compares axis by axis, not by distance. A NaN component counts as different.
bool nearlyEqual(const Vector3& a, const Vector3& b, float eps) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}
bool nearlyEqual(const Quaternion& a, const Quaternion& b, float eps) {
    return std::fabs(std::fabs(Quaternion::dot(a, b)) - 1.0f) <= eps;
}

// Bullet multiplies velocity by (1 - damping)^dt per step, while drag is meant to multiply it by 1
// - drag * dt; this solves for the damping that gives the same factor. With drag 1 and dt 0.02,
// keep is 0.98 and the damping is 1 - 0.98^50, about 0.636, which Bullet turns back into 0.98.
float dampingFor(float drag, float dt) {
    // Written as negated tests so that NaN, like zero or a negative value, means no damping.
    if (!(drag > 0) || !(dt > 0)) return 0;
    const float keep = 1 - drag * dt;
    // A drag that would use up the whole velocity within one step gives full damping; pow must not
    // see a negative base.
    if (keep <= 0) return 1;
    return 1 - std::pow(keep, 1 / dt);
}

// Number of ancestors, 0 for a root. writeBack sorts by it to place parents before children.
int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent())
        ++d;
    return d;
}

}  // namespace

// Decides which Bullet object pairs are tested at all (see collision.h for which pairs report).
struct FilterCallback : btOverlapFilterCallback {
    // Bullet asks this when two bounding boxes start to overlap, and the answer lasts as long as
    // the pair does. A change of layer or body kind therefore needs the object to be removed and
    // added again, as readdObject does.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* a = static_cast<ObjectInfo*>(o0->getUserPointer());
        auto* b = static_cast<ObjectInfo*>(o1->getUserPointer());
        // Objects without an ObjectInfo are not ours and collide with nothing.
        if (!a || !b) return false;
        // A body's object names the body directly; a collider's own object leads to it through the
        // collider, which gives null for a static one.
        Rigidbody* ba = a->body ? a->body : a->collider->state().body;
        Rigidbody* bb = b->body ? b->body : b->collider->state().body;
        if (!ba && !bb) return false;
        // Keeps a body from meeting the triggers that belong to it.
        if (ba == bb) return false;
        // Only a body's own object can count as dynamic here. A trigger attached to a dynamic body
        // does not, but its trigger flag lets the pair through the next test.
        const bool dynA = a->body && !a->body->isKinematic();
        const bool dynB = b->body && !b->body->isKinematic();
        if (!a->trigger && !b->trigger && !dynA && !dynB) return false;
        // One direction is enough because the layer matrix is kept symmetric. A body without solid
        // colliders has empty masks and meets nothing.
        return (a->collideMask & b->layerBits) != 0;
    }
};

// --- world lifetime ------------------------------------------------------------------------------

std::shared_ptr<PhysicsWorld> PhysicsWorld::current() {
    return Engine::current().subsystem<PhysicsSubsystem>().world;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {
    installGlobalCallbacks();
    // All bits set: at first every layer collides with every other and with itself.
    for (auto& m : layerMatrix_)
        m = 0xFFFFFFFFu;
    // Bullet keeps plain pointers to these parts, so they are made before the world and have to
    // outlive it.
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<FilterCallback>();
    // Installed while the world is still empty, so no pair can form without passing the filter.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components still registered keep the world alive, so by now every object has left Bullet.
    for (int i = world_->getNumConstraints() - 1; i >= 0; --i)
        world_->removeConstraint(world_->getConstraint(i));
    // Constraints go first because they refer to bodies. Both loops count down because each
    // removal shrinks the array being read.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

// --- settings ------------------------------------------------------------------------------------

void PhysicsWorld::setGravity(const Vector3& g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Bullet hands a new world gravity only to bodies that are awake. This loop sets it on the
    // sleeping ones too and wakes them, or they would go on resting under the old gravity.
    for (Rigidbody* rb : bodies_) {
        if (rb->useGravity() && !rb->isKinematic()) {
            rb->state().body->setGravity(toBt(g));
            rb->state().body->activate(true);
        }
    }
}

// Both layers serve as array index and shift count without a check, so callers must pass 0 to 31.
void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (ignore) {
        // Both rows change together: ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
        // The filter tests one direction only and relies on this.
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
    // Pairs already found were filtered with the old matrix: put every object through the filter again.
    for (Rigidbody* rb : bodies_)
        refreshBodyInfo(*rb);
    for (Collider* c : colliders_) {
        auto& st = c->state();
        if (st.object) {
            // Only colliders with an object of their own have a mask here; parts are covered by
            // their body's mask.
            st.info.collideMask = layerMatrix_[st.layer];
            readdObject(*st.object);
        }
    }
    for (Rigidbody* rb : bodies_)
        if (rb->state().body->getBroadphaseHandle()) readdObject(*rb->state().body);
}

void PhysicsWorld::readdObject(btCollisionObject& o) {
    // A queued object has no broadphase handle yet and would be passed over by the next test.
    flushPendingInserts();
    if (!o.getBroadphaseHandle()) return;
    // Rigid bodies have their own add and remove calls, which also maintain Bullet's list of
    // moving bodies.
    if (auto* body = btRigidBody::upcast(&o)) {
        world_->removeRigidBody(body);
        world_->addRigidBody(body);
    } else {
        world_->removeCollisionObject(&o);
        world_->addCollisionObject(&o);
    }
}

// --- bodies --------------------------------------------------------------------------------------

btTransform PhysicsWorld::transformPose(const Transform& t, const Vector3& localCenter) {
    // Bullet transforms carry no scale. It shows here only in where the centre lands; the size is
    // built into the shape.
    return btTransform(toBt(t.rotation()), toBt(t.transformPoint(localCenter)));
}

// Bullet places a body by its centre of mass, a transform by its origin. With position (5, 0, 0),
// no rotation and a centre of mass of (0, 1, 0), the Bullet origin is (5, 1, 0). The offset is in
// metres along the body's axes, free of scale; writeBack undoes it.
btTransform PhysicsWorld::bodyPoseFromTransform(const Rigidbody& rb) const {
    const Transform& t = rb.transform();
    const Quaternion rot = t.rotation();
    return btTransform(toBt(rot), toBt(t.position() + rot * rb.state().centerOfMass));
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    auto& st = rb.state();
    if (st.world) return;
    // Must be set before the search below: ownerBody recognises only bodies that have a world, so
    // without it no collider would be found for this body.
    st.world = shared_from_this();
    st.serial = nextSerial_++;
    compactLists();
    bodies_.add(&rb, st.slot);
    // Colliders below that now belong to this body move into its shape.
    const std::vector<Collider*> moving =
        collidersBelow(rb, [&](const Collider& c) { return ownerBody(c) == &rb; });
    // Takes each collider from its former body, or drops its own object, and ends its contacts.
    // Exit hooks, and so game code, can run here.
    for (Collider* c : moving)
        detachCollider(*c, true);
    // The solid ones make up the body's shape before it enters Bullet, so it enters once (each removal
    // from Bullet searches its list of moving bodies); triggers get objects of their own after it.
    for (Collider* c : moving)
        if (!c->isTrigger()) attachCollider(*c, false);
    rebuildBody(rb);
    addBodyToBullet(rb);
    for (Collider* c : moving)
        if (c->isTrigger()) attachCollider(*c);
    teleportBody(rb);
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    // Keeps the world alive to the end of the call, since resetting st.world may give up the last
    // other reference.
    auto self = shared_from_this();
    auto& st = rb.state();
    if (!st.world) return;
    // Goes by the current attachment, not by the hierarchy, so it finds exactly what has to be let
    // go, triggers included.
    const std::vector<Collider*> moving =
        collidersBelow(rb, [&](const Collider& c) { return c.state().body == &rb; });
    for (Collider* c : moving)
        detachCollider(*c, true);
    // Constraints refer to the Bullet body, so they are destroyed before it leaves the world.
    bodyJointsChanged(rb);
    removeBodyFromBullet(rb);
    bodies_.remove(st.slot);
    // Cleared before the colliders are attached again, so that ownerBody passes over this body and
    // finds the next one above. Colliders that an exit hook removed meanwhile have no world and
    // stay out.
    st.world.reset();
    st.parts.clear();
    // Its colliders fall to the next body above, or become static.
    for (Collider* c : moving)
        if (c->state().world) attachCollider(*c);
}

// Drops the constraints built on this body and marks them; prepareJoints builds them anew at the
// next step. It compares the bodies a joint was built with, which can differ from the one it names
// now.
void PhysicsWorld::bodyJointsChanged(Rigidbody& rb) {
    for (Joint* j : joints_) {
        auto& js = j->state();
        if (js.constraint && (js.builtBody == &rb || js.builtConnected == &rb)) {
            destroyConstraint(*j);
            js.needsBuild = true;
        }
    }
}

// Queued collider objects go in first, so the order of objects in Bullet follows the order in
// which they were attached.
void PhysicsWorld::addBodyToBullet(Rigidbody& rb) {
    flushPendingInserts();
    btRigidBody* b = rb.state().body.get();
    if (!b->getBroadphaseHandle()) world_->addRigidBody(b);
}

void PhysicsWorld::removeBodyFromBullet(Rigidbody& rb) {
    flushPendingInserts();
    btRigidBody* b = rb.state().body.get();
    if (b->getBroadphaseHandle()) world_->removeRigidBody(b);
}

// Gathers the layers of the solid colliders into one mask pair for the broadphase. Parts on layers
// 3 and 5 give layerBits 0x28 and the union of both matrix rows; childPairCallback then decides
// per collider.
void PhysicsWorld::refreshBodyInfo(Rigidbody& rb) {
    auto& st = rb.state();
    st.info.body = &rb;
    st.info.trigger = false;
    st.info.layerBits = 0;
    st.info.collideMask = 0;
    for (Collider* p : st.parts) {
        st.info.layerBits |= 1u << p->state().layer;
        st.info.collideMask |= layerMatrix_[p->state().layer];
    }
    // The way back from a Bullet object to the engine, used by the filter and by colliderOf. The
    // info's collider stays unset, which marks the object as a body.
    st.body->setUserPointer(&st.info);
}

// Derives shape, centre of mass and inertia anew from the parts, then reads the pose from the
// transform. Velocities are left alone. The shapes of all parts must exist by now.
void PhysicsWorld::rebuildBody(Rigidbody& rb) {
    flushPendingInserts();
    auto& st = rb.state();
    btRigidBody* b = st.body.get();
    const bool inBullet = b->getBroadphaseHandle() != nullptr;
    // Leaving Bullet discards the cached pairs and contacts, which refer to the old shape and its
    // child numbers.
    if (inBullet) world_->removeRigidBody(b);
    // The position in parts becomes the child index in the compound, which colliderOf uses to find
    // the collider. Sorting by serial also makes the result independent of the order of
    // attachment.
    std::sort(st.parts.begin(), st.parts.end(),
              [](Collider* x, Collider* y) { return x->state().serial < y->state().serial; });

    const Transform& t = rb.transform();
    const Vector3 bodyPos = t.position();
    const Quaternion inv = Quaternion::inverse(t.rotation());
    Vector3 weighted;
    float volumeSum = 0;
    std::vector<float> volumes;
    for (Collider* p : st.parts) {
        auto& ps = p->state();
        const Transform& pt = p->transform();
        // Position in metres along the body's axes. Scale is already applied by transformPoint and
        // is not divided out again.
        ps.localPosition = inv * (pt.transformPoint(p->localCenter()) - bodyPos);
        ps.localRotation = (inv * pt.rotation()).normalized();
        // The floor lets flat or empty colliders take part and keeps volumeSum above zero whenever
        // there are parts.
        const float v = std::max(p->volume(ps.scale), 1e-9f);
        volumes.push_back(v);
        weighted += ps.localPosition * v;
        volumeSum += v;
    }
    // An explicit centre wins. Otherwise it is the volume-weighted mean: volumes 1 and 3 at x = 0
    // and x = 4 give x = 3.
    st.centerOfMass = st.centerOfMassSet ? st.explicitCenterOfMass
                      : volumeSum > 0    ? weighted / volumeSum
                                         : Vector3::zero();

    std::unique_ptr<btCollisionShape> old = std::move(st.ownShape);
    btCollisionShape* shape = nullptr;
    // A lone collider centred on the centre of mass and not turned against the body needs no
    // compound: Bullet uses its shape directly. colliderPose recognises this case by comparing the
    // shape pointers.
    if (st.parts.size() == 1 && nearlyEqual(st.parts[0]->state().localPosition, st.centerOfMass, 1e-6f) &&
        nearlyEqual(st.parts[0]->state().localRotation, Quaternion::identity(), 1e-7f)) {
        shape = st.parts[0]->state().shape.get();
    } else if (st.parts.empty()) {
        // Bullet takes a rigid body into the collision world only if it has a shape, so a body
        // without solid colliders gets an empty one.
        st.ownShape = std::make_unique<btEmptyShape>();
        shape = st.ownShape.get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, int(st.parts.size()));
        for (Collider* p : st.parts) {
            auto& ps = p->state();
            // Child poses are relative to the centre of mass, because that is the origin of the
            // Bullet body.
            compound->addChildShape(
                btTransform(toBt(ps.localRotation), toBt(ps.localPosition - st.centerOfMass)),
                ps.shape.get());
        }
        st.ownShape = std::move(compound);
        shape = st.ownShape.get();
    }

    // Inertia: each collider's own about its centre, moved to the body's axes and centre of mass.
    if (st.parts.empty() || rb.isKinematic()) {
        // Without colliders there is no form to derive inertia from; a value equal to the mass on
        // each axis still lets torques turn the body. A kinematic body passes zero to Bullet in
        // any case.
        st.inertia = Vector3::one() * rb.mass();
    } else {
        btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (size_t i = 0; i < st.parts.size(); ++i) {
            auto& ps = st.parts[i]->state();
            // Even density over all parts: mass 8 over volumes 1 and 3 splits into 2 and 6.
            const float m = rb.mass() * volumes[i] / volumeSum;
            btVector3 local(0, 0, 0);
            // While bodyChanged swaps shapes one at a time, a mesh can still be among the parts,
            // and Bullet's mesh shapes do not support this calculation. Such a part then adds only
            // its offset term.
            if (ps.shape->isConvex()) ps.shape->calculateLocalInertia(m, local);
            const btMatrix3x3 r(toBt(ps.localRotation));
            btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
            // Turns the collider's principal inertia into the body's axes.
            btMatrix3x3 rotated = r * diag * r.transpose();
            const btVector3 d = toBt(ps.localPosition - st.centerOfMass);
            const float dd = d.dot(d);
            // Parallel axis term for a part away from the centre of mass: m = 2 at (3, 0, 0) adds
            // 0 about x and 18 about y and z.
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    rotated[row][col] += m * ((row == col ? dd : 0) - d[row] * d[col]);
            sum =
                btMatrix3x3(sum[0][0] + rotated[0][0], sum[0][1] + rotated[0][1], sum[0][2] + rotated[0][2],
                            sum[1][0] + rotated[1][0], sum[1][1] + rotated[1][1], sum[1][2] + rotated[1][2],
                            sum[2][0] + rotated[2][0], sum[2][1] + rotated[2][1], sum[2][2] + rotated[2][2]);
        }
        // Bullet takes one value per body axis, so the terms off the diagonal are left out. The
        // floor keeps the inverse finite.
        st.inertia =
            Vector3(std::max(sum[0][0], 1e-7f), std::max(sum[1][1], 1e-7f), std::max(sum[2][2], 1e-7f));
    }

    b->setCollisionShape(shape);
    applyBodySettings(rb);
    const btTransform pose = bodyPoseFromTransform(rb);
    b->setWorldTransform(pose);
    // With both transforms equal, Bullet sees no movement since the last step and derives no
    // velocity for a kinematic body.
    b->setInterpolationWorldTransform(pose);
    st.version = t.version();
    refreshBodyInfo(rb);
    // A registered body is in Bullet when this returns, even if it was not before.
    if (inBullet || st.world) world_->addRigidBody(b);
    // `old` goes only now that the body no longer refers to it.
}

void PhysicsWorld::applyBodySettings(Rigidbody& rb) {
    auto& st = rb.state();
    btRigidBody* b = st.body.get();
    if (rb.isKinematic()) {
        // Bullet reads mass 0 as immovable: contacts and forces do not push a kinematic body.
        b->setMassProps(0, btVector3(0, 0, 0));
        // Bullet marks mass-0 bodies static; a kinematic body must stay in the moving list.
        b->setCollisionFlags((b->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // A kinematic body gets its motion from outside, so Bullet must not put it to sleep on its
        // own.
        b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b->setMassProps(rb.mass(), toBt(st.inertia));
        b->setCollisionFlags((b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                         btCollisionObject::CF_STATIC_OBJECT)) |
                             btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // A body that was kinematic still has deactivation disabled. The ordinary state setter
        // refuses to leave that state, so it has to be forced, or the body could never sleep
        // again.
        if (b->getActivationState() == DISABLE_DEACTIVATION || b->getActivationState() == ISLAND_SLEEPING)
            b->forceActivationState(ACTIVE_TAG);
        b->activate(true);
    }
    b->updateInertiaTensor();
    // The flag matters besides the value: without it Bullet would put world gravity back whenever
    // the body is added or the world's gravity changes.
    if (rb.useGravity()) {
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(toBt(gravity_));
    } else {
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    const RigidbodyConstraints c = rb.constraints();
    // A factor of 0 cancels velocity changes on that axis: FreezePositionX alone gives (0, 1, 1).
    b->setLinearFactor(btVector3(hasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                 hasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                 hasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    b->setAngularFactor(btVector3(hasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  hasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  hasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    b->setSleepingThresholds(0.1f, 0.1f);
    // Used only where contactAddedCallback does not put in values from the materials.
    b->setFriction(0.6f);
    b->setRestitution(0);
    // No step length equals -1, so the next syncBodiesIn computes the damping again.
    st.dampingDt = -1;
}

void PhysicsWorld::bodyChanged(Rigidbody& rb) {
    auto& st = rb.state();
    if (!st.world) return;
    // The kinematic flag decides between mesh and convex stand-in shapes and which pairs are tested.
    std::vector<Collider*> parts = st.parts;
    // A mesh needs its hull exactly when the body is not kinematic, so a shape is out of date when
    // both flags are equal: a hull on a kinematic body, or the mesh itself on a dynamic one.
    bool shapesDiffer = false;
    for (Collider* p : parts)
        if (!p->isConvex() && p->state().convexStandIn == rb.isKinematic()) shapesDiffer = true;
    if (shapesDiffer) {
        // Contacts are kept through the swap, so listeners do not see an exit and a new enter. The
        // loops use a copy because both calls edit st.parts.
        for (Collider* p : parts)
            detachCollider(*p, false);
        for (Collider* p : parts)
            attachCollider(*p, false);
    }
    rebuildBody(rb);
    // Joint frames are stored relative to the centre of mass, which the rebuild may have moved.
    bodyJointsChanged(rb);
}

// Puts the body where its transform is, without a velocity from the jump; the velocity of a
// dynamic body stays as it was.
void PhysicsWorld::teleportBody(Rigidbody& rb) {
    auto& st = rb.state();
    btRigidBody* b = st.body.get();
    const btTransform pose = bodyPoseFromTransform(rb);
    b->setWorldTransform(pose);
    b->setInterpolationWorldTransform(pose);
    if (!rb.isKinematic()) b->activate(true);
    // Refreshes the bounds at once, so queries before the next step find the body at its new
    // place.
    if (b->getBroadphaseHandle()) world_->updateSingleAabb(b);
    // Remembers this version, so the same move is not applied again.
    st.version = rb.transform().version();
}

// --- colliders -----------------------------------------------------------------------------------

template <class Belongs>
std::vector<Collider*> PhysicsWorld::collidersBelow(Rigidbody& rb, Belongs belongs) const {
    // Walks the body's object and what lies below it, and takes only colliders registered in this
    // very world that the caller's test accepts.
    std::vector<Collider*> found;
    rb.gameObject().visitUntil([&](GameObject& g) {
        for (auto& component : g.components())
            if (auto* c = GameObject::componentAs<Collider>(component.get());
                c && c->state().world.get() == this && belongs(*c))
                found.push_back(c);
        return true;
    });
    // The world's list is in serial order; so is this.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->state().serial < b->state().serial; });
    return found;
}

void PhysicsWorld::compactLists() {
    // Compacting gives entries new slots, so it waits while Bullet is inside its step.
    if (stepping_) return;
    bodies_.compact([](Rigidbody& rb) -> size_t& { return rb.state().slot; });
    colliders_.compact([](Collider& c) -> size_t& { return c.state().slot; });
}

// The nearest registered body on the collider's object or above it. A body without a world is
// passed over, so a collider falls through to the next one up.
Rigidbody* PhysicsWorld::ownerBody(const Collider& c) const {
    for (const GameObject* g = &c.gameObject(); g; g = g->parentObject())
        if (Rigidbody* rb = g->getComponent<Rigidbody>(); rb && rb->state().world) return rb;
    return nullptr;
}

void PhysicsWorld::addCollider(Collider& c) {
    auto& st = c.state();
    if (st.world) return;
    st.world = shared_from_this();
    st.serial = nextSerial_++;
    compactLists();
    colliders_.add(&c, st.slot);
    attachCollider(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    auto self = shared_from_this();
    auto& st = c.state();
    if (!st.world) return;
    // Runs while st.world is still set: exit hooks see the collider registered, and its body is
    // rebuilt without it.
    detachCollider(c, true);
    colliders_.remove(st.slot);
    // Freed only after detachCollider, because until then the body's shape may refer to it.
    st.shape.reset();
    st.world.reset();
}

// A solid collider under a body becomes one of the body's parts; a trigger, or a collider without
// a body, gets its own collision object. The collider must be detached. The scale, layer and
// version noted here are what syncColliders compares against later.
void PhysicsWorld::attachCollider(Collider& c, bool rebuildNow) {
    auto& st = c.state();
    Rigidbody* rb = ownerBody(c);
    const Transform& t = c.transform();
    st.body = rb;
    st.scale = absVector(t.lossyScale());
    st.layer = c.gameObject().layer();
    st.version = t.version();
    const bool part = rb && !c.isTrigger();
    // Bullet has no moving concave meshes, so parts of a dynamic body must be convex. A kinematic
    // body may keep the mesh.
    const bool convexOnly = part && !rb->isKinematic();
    st.convexStandIn = convexOnly && !c.isConvex();
    if (st.convexStandIn)
        Log::error(
            "A mesh collider that is not convex cannot move with a non-kinematic body; its convex hull is "
            "used",
            &c);
    st.shape = c.createShape(st.scale, convexOnly);
    st.shape->setUserPointer(&c);
    st.info = ObjectInfo{};
    if (part) {
        rb->state().parts.push_back(&c);
        // Callers that attach several parts pass false and rebuild once at the end. Until then the
        // body's Bullet shape does not contain the new part.
        if (rebuildNow) rebuildBody(*rb);
        return;
    }
    st.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *st.object;
    o.setCollisionShape(st.shape.get());
    o.setWorldTransform(transformPose(t, c.localCenter()));
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // An own object under a body is a trigger that has to follow it. As a kinematic object it is
    // moved by syncColliders, not by the solver.
    flags |= rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Contacts are still found, which trigger events need, but the solver does not act on them.
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Bullet skips pairs in which both objects sleep. A trigger that stays awake goes on reporting
    // a body that has come to rest inside it.
    if (c.isTrigger() || rb) o.forceActivationState(DISABLE_DEACTIVATION);
    o.setFriction(0.6f);
    st.info.collider = &c;
    st.info.trigger = c.isTrigger();
    st.info.layerBits = 1u << st.layer;
    st.info.collideMask = layerMatrix_[st.layer];
    o.setUserPointer(&st.info);
    // The object enters Bullet at the next flush, not here.
    st.pendingInsert = true;
    pendingInserts_.push_back(&c);
}

void PhysicsWorld::flushPendingInserts() {
    for (Collider* c : pendingInserts_) {
        auto& st = c->state();
        if (!st.pendingInsert) continue;
        // Cleared before insertion, so each queued collider is handled once.
        st.pendingInsert = false;
        if (st.object && !st.object->getBroadphaseHandle()) world_->addCollisionObject(st.object.get());
    }
    pendingInserts_.clear();
}

void PhysicsWorld::detachCollider(Collider& c, bool endPairs) {
    auto& st = c.state();
    // Comes first, while the body and the object are still set, so exit hooks can find the
    // collider's rigidbody.
    if (endPairs) endContacts(c);
    // Empties the queue, so no pointer to a collider that is about to leave stays behind in it.
    flushPendingInserts();
    if (st.object) {
        if (st.object->getBroadphaseHandle()) world_->removeCollisionObject(st.object.get());
        st.object.reset();
    } else if (st.body) {
        auto& parts = st.body->state().parts;
        // Taken out of the list before the rebuild, which reads parts to make the new shape.
        parts.erase(std::remove(parts.begin(), parts.end(), &c), parts.end());
        std::unique_ptr<btCollisionShape> keep = std::move(st.shape);  // the body may still refer to it
        if (st.body->state().world) rebuildBody(*st.body);
        st.shape = std::move(keep);
    }
    st.body = nullptr;
}

// With keepContacts the pair records survive, so a pair still touching after the next step is
// reported as a stay.
void PhysicsWorld::colliderChanged(Collider& c, bool keepContacts) {
    if (!c.state().world) return;
    detachCollider(c, !keepContacts);
    attachCollider(c);
}

void PhysicsWorld::syncColliders() {
    // Goes by index and reads slots() each time, because exit hooks called from detachCollider can
    // add or remove colliders during the loop. A removed one leaves a null entry.
    for (size_t i = 0; i < colliders_.slots(); ++i) {
        if (!colliders_.at(i)) continue;
        Collider& c = *colliders_.at(i);
        auto& st = c.state();
        const Transform& t = c.transform();
        const int layer = c.gameObject().layer();
        // Checked ahead of the version, because a new layer is not a move. The stored layer is
        // updated first, since refreshBodyInfo reads it.
        if (layer != st.layer) {
            st.layer = layer;
            if (st.object) {
                st.info.layerBits = 1u << layer;
                st.info.collideMask = layerMatrix_[layer];
                readdObject(*st.object);
            } else if (st.body) {
                refreshBodyInfo(*st.body);
                readdObject(*st.body->state().body);
            }
        }
        const uint64_t v = t.version();
        // The usual way out: nothing has moved since the last look.
        if (v == st.version) continue;
        st.version = v;
        const bool wantPart = !c.isTrigger();
        Rigidbody* owner = ownerBody(c);
        // The collider was moved under another body, or away from one. Contacts end, as the pair
        // now belongs to a different body.
        if (owner != st.body) {
            detachCollider(c, true);
            attachCollider(c);
            continue;
        }
        // Scale is part of the shape, so a new size needs a new shape, not just a new pose.
        if (!nearlyEqual(absVector(t.lossyScale()), st.scale, 1e-6f)) {
            colliderChanged(c, true);
            continue;
        }
        // A moving body changes the version of its children too, though their place within the
        // body stays the same. If both moved 3 m, lp is unchanged and nothing happens; only a
        // shift or turn against the body costs a rebuild. The tolerances absorb rounding.
        if (st.body && wantPart) {
            const Transform& bt = st.body->transform();
            const Quaternion inv = Quaternion::inverse(bt.rotation());
            const Vector3 lp = inv * (t.transformPoint(c.localCenter()) - bt.position());
            const Quaternion lr = (inv * t.rotation()).normalized();
            if (!nearlyEqual(lp, st.localPosition, 1e-5f) || !nearlyEqual(lr, st.localRotation, 1e-6f))
                rebuildBody(*st.body);
        } else if (st.object) {
            // Own objects do not follow a body inside Bullet, so their pose is set here, along
            // with the bounds that queries use.
            st.object->setWorldTransform(transformPose(t, c.localCenter()));
            if (st.object->getBroadphaseHandle()) world_->updateSingleAabb(st.object.get());
        }
    }
    flushPendingInserts();
}

// Gives the pose Bullet last had, which can lag behind the transform until the next sync.
btTransform PhysicsWorld::colliderPose(const Collider& c) const {
    const auto& st = c.state();
    if (st.object) return st.object->getWorldTransform();
    if (st.body) {
        const auto& bs = st.body->state();
        const btTransform& bodyPose = bs.body->getWorldTransform();
        // The collider's shape is used as it is, which rebuildBody allows only when its pose
        // matches the body's.
        if (bs.body->getCollisionShape() == st.shape.get()) return bodyPose;
        return bodyPose * btTransform(toBt(st.localRotation), toBt(st.localPosition - bs.centerOfMass));
    }
    return transformPose(c.transform(), c.localCenter());
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* o, int childIndex) const {
    auto* info = static_cast<const ObjectInfo*>(o->getUserPointer());
    if (!info) return nullptr;
    if (info->collider) return info->collider;
    if (!info->body) return nullptr;
    const auto& parts = info->body->state().parts;
    // With a single part the index is not needed, and it may be -1 or number something other than
    // a child.
    if (parts.size() == 1) return parts[0];
    // Valid because rebuildBody adds the children in the order of parts.
    if (childIndex >= 0 && size_t(childIndex) < parts.size()) return parts[size_t(childIndex)];
    return nullptr;
}

// --- stepping ------------------------------------------------------------------------------------

void PhysicsWorld::syncTransforms() {
    // Takes in transforms only. Move targets, damping and pending acceleration stay for
    // syncBodiesIn at the next step.
    for (Rigidbody* rb : bodies_)
        if (rb->transform().version() != rb->state().version) teleportBody(*rb);
    syncColliders();
}

void PhysicsWorld::syncBodiesIn(float dt) {
    for (Rigidbody* rb : bodies_) {
        auto& st = rb->state();
        btRigidBody* b = st.body.get();
        // Comes before the move targets, so a target for position or rotation alone is completed
        // from the new pose.
        if (rb->transform().version() != st.version) teleportBody(*rb);
        if (st.hasMovePosition || st.hasMoveRotation) {
            const btTransform& now = b->getWorldTransform();
            // A missing half is taken from the current pose. The position is the transform's, not
            // the centre of mass: with that centre at (0, 1, 0), a half turn about z moves the
            // Bullet origin from (0, 1, 0) to (0, -1, 0), and the object turns about its own
            // origin.
            const Quaternion rot = st.hasMoveRotation ? st.moveRotation : fromBt(now.getRotation());
            const Vector3 pos = st.hasMovePosition
                                    ? st.movePosition
                                    : fromBt(now.getOrigin()) - fromBt(now.getRotation()) * st.centerOfMass;
            const btTransform target(toBt(rot), toBt(pos + rot * st.centerOfMass));
            b->setWorldTransform(target);
            // A kinematic body keeps its old interpolation transform, and from the difference
            // Bullet derives the velocity with which it pushes others. A dynamic body gets both,
            // so it jumps and keeps its own velocity.
            if (!rb->isKinematic()) {
                b->setInterpolationWorldTransform(target);
                b->activate(true);
            }
        }
        // The damping depends on the step length as well as on drag, so it is computed again only
        // when one of the three has changed.
        if (st.dampingDt != dt || st.dampingDrag != rb->drag() ||
            st.dampingAngularDrag != rb->angularDrag()) {
            b->setDamping(dampingFor(rb->drag(), dt), dampingFor(rb->angularDrag(), dt));
            st.dampingDt = dt;
            st.dampingDrag = rb->drag();
            st.dampingAngularDrag = rb->angularDrag();
        }
        // Applied as acceleration times dt: 10 rad/s² over 0.02 s adds 0.2 rad/s. The angular
        // factor holds back frozen axes, and a kinematic body just discards it.
        if (st.pendingAngularAcceleration.sqrMagnitude() > 0) {
            if (!rb->isKinematic()) {
                b->setAngularVelocity(b->getAngularVelocity() +
                                      toBt(st.pendingAngularAcceleration * dt) * b->getAngularFactor());
                b->activate(true);
            }
            st.pendingAngularAcceleration = Vector3::zero();
        }
        // Kept for contact events: after the step the solver has already changed the velocity.
        st.preStepVelocity = fromBt(b->getLinearVelocity());
        // A body that falls asleep during the step has still moved, and writeBack must store its
        // last pose.
        st.wasActive = b->isActive();
    }
}

void PhysicsWorld::writeBack() {
    std::vector<Rigidbody*> moved;
    bool nested = false;
    for (Rigidbody* rb : bodies_) {
        auto& st = rb->state();
        if (rb->isKinematic()) {
            // Without a target, the transform of a kinematic body already holds its pose.
            if (st.hasMovePosition || st.hasMoveRotation) moved.push_back(rb);
        } else if (st.wasActive || st.body->isActive()) {
            moved.push_back(rb);
        } else {
            continue;
        }
        nested = nested || rb->transform().parent() != nullptr;
    }
    // Parents first, so a child body's world pose is set under its parent's final pose.
    if (nested)
        std::stable_sort(moved.begin(), moved.end(), [](Rigidbody* a, Rigidbody* b) {
            return depthOf(a->transform()) < depthOf(b->transform());
        });
    for (Rigidbody* rb : moved) {
        auto& st = rb->state();
        const btTransform& pose = st.body->getWorldTransform();
        const Quaternion rot = fromBt(pose.getRotation());
        // Reverses bodyPoseFromTransform: the origin is the centre of mass less its rotated
        // offset.
        rb->transform().setPositionAndRotation(fromBt(pose.getOrigin()) - rot * st.centerOfMass, rot);
        st.hasMovePosition = st.hasMoveRotation = false;
    }
    // A second pass, because setting a parent's pose also changes the versions of transforms below
    // it. Read earlier, they would be out of date and the world's own writes would look like moves
    // by game code.
    for (Rigidbody* rb : moved) {
        auto& st = rb->state();
        st.version = rb->transform().version();
        for (Collider* p : st.parts)
            p->state().version = p->transform().version();
    }
    for (Rigidbody* rb : bodies_)
        rb->state().hasMovePosition = rb->state().hasMoveRotation = false;
}

void PhysicsWorld::step(float dt) {
    // Hooks called during the step may remove the last components, so the world holds on to itself
    // until the end.
    auto self = shared_from_this();
    syncBodiesIn(dt);
    syncColliders();
    // Joint frames are computed from body poses, so the bodies have to be in place first.
    prepareJoints();
    stepping_ = true;
    // With 0 as the sub-step limit, Bullet advances exactly once by the dt given.
    world_->stepSimulation(dt, 0);
    stepping_ = false;
    writeBack();
    // Moves triggers and other own objects to where the bodies have just arrived.
    syncColliders();
    checkBrokenJoints();
    // Last, so contact hooks see final poses, and what they change is taken in by the next step.
    collectContacts();
}

// --- contacts ------------------------------------------------------------------------------------

void PhysicsWorld::collectContacts() {
    // Gathers the pairs touching now into current_, compares them with the previous pairs in
    // pairs_ to tell enter, stay and exit, and delivers the events in key order.
    current_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* pm = dispatcher_->getManifoldByIndexInternal(m);
        const int n = pm->getNumContacts();
        if (n == 0) continue;
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& p = pm->getContactPoint(k);
            Collider* c0 = colliderOf(pm->getBody0(), p.m_index0);
            Collider* c1 = colliderOf(pm->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            // Bullet also keeps points that are close but not touching. At a gap of 0.005 a solid
            // pair counts and a trigger pair does not, as it needs real contact.
            if (p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            PairPoint pt{p.getPositionWorldOnA(), p.getPositionWorldOnB(), p.m_normalWorldOnB,
                         p.getDistance(), p.getAppliedImpulse()};
            // The lower serial always comes first, whichever way round Bullet lists the pair. The
            // points swap with the colliders and the normal turns, so it still runs from b to a.
            if (c0->state().serial > c1->state().serial) {
                std::swap(c0, c1);
                std::swap(pt.onA, pt.onB);
                pt.normalBToA = -pt.normalBToA;
            }
            // Serials 3 and 7 give (3 << 32) | 7, so sorting by key sorts by the older collider
            // first.
            const uint64_t key = (uint64_t(c0->state().serial) << 32) | c1->state().serial;
            auto [it, added] = current_.try_emplace(key);
            Pair& pair = it->second;
            if (added) {
                Rigidbody* b0 = c0->state().body;
                Rigidbody* b1 = c1->state().body;
                // A trigger pair needs a body of some kind on either side, a solid pair one that
                // is not kinematic.
                const bool reports =
                    trigger ? (b0 || b1) : ((b0 && !b0->isKinematic()) || (b1 && !b1->isKinematic()));
                if (!reports) {
                    current_.erase(it);
                    continue;
                }
                pair.a = c0;
                pair.b = c1;
                // The ids let deliver check that both colliders still exist before it uses the
                // stored pointers.
                pair.idA = c0->id();
                pair.idB = c1->id();
                pair.trigger = trigger;
            }
            pair.points.push_back(pt);
        }
    }

    std::vector<PendingEvent> events;
    events.reserve(current_.size());
    for (auto& [key, pair] : current_)
        events.push_back({key, pairs_.count(key) ? EventKind::Stay : EventKind::Enter});
    for (auto& [key, pair] : pairs_)
        if (!current_.count(key)) events.push_back({key, EventKind::Exit});
    // The maps have no fixed order; sorting makes equal runs call the hooks in the same sequence.
    std::sort(events.begin(), events.end(),
              [](const PendingEvent& a, const PendingEvent& b) { return a.key < b.key; });
    std::unordered_map<uint64_t, Pair> ended;
    // After both swaps, ended holds the previous pairs and pairs_ the present ones. This must
    // precede the hooks: a collider removed by one of them looks for its contacts in pairs_.
    ended.swap(pairs_);
    pairs_.swap(current_);
    for (const PendingEvent& e : events) {
        if (e.kind == EventKind::Exit) {
            deliver(e.key, e.kind, ended[e.key]);
        } else {
            auto it = pairs_.find(e.key);
            if (it == pairs_.end()) continue;  // ended by a hook meanwhile
            // Saves copying the contact points when nobody would receive them.
            if (!hasListeners(*it->second.a) && !hasListeners(*it->second.b)) continue;
            Pair copy = it->second;  // hooks may change the map
            deliver(e.key, e.kind, copy);
        }
    }
    current_.swap(ended);  // keeps the buckets for the next step
}

void PhysicsWorld::endContacts(Collider& c) {
    // Takes the pairs out of pairs_ before a hook runs, since hooks may change that map. It also
    // keeps the pair from being ended twice.
    std::vector<std::pair<uint64_t, Pair>> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            ended.emplace_back(it->first, std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(ended.begin(), ended.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [key, pair] : ended)
        deliver(key, EventKind::Exit, pair);
}

// Looks at the same two objects as the gathering in deliverSide, the collider's and its body's.
// The two must agree, or events would be lost.
bool PhysicsWorld::hasListeners(const Collider& c) {
    auto any = [](const GameObject& go) {
        for (auto& comp : go.components())
            if (dynamic_cast<const CollisionListener*>(comp.get())) return true;
        return false;
    };
    const Rigidbody* body = c.state().body;
    return any(c.gameObject()) || (body && &body->gameObject() != &c.gameObject() && any(body->gameObject()));
}

void PhysicsWorld::deliver(uint64_t key, EventKind kind, const Pair& pair) {
    // Checked before each side, because hooks on the first may destroy a collider or end the pair.
    // An exit pair has already left pairs_, so for it only the ids count.
    auto stillThere = [&] {
        if (!Object::resolve(pair.idA) || !Object::resolve(pair.idB)) return false;
        return kind == EventKind::Exit || pairs_.count(key) > 0;
    };
    if (!stillThere()) return;
    deliverSide(kind, *pair.a, *pair.b, pair, true);
    if (!stillThere()) return;
    deliverSide(kind, *pair.b, *pair.a, pair, false);
}

void PhysicsWorld::deliverSide(EventKind kind, Collider& self, Collider& other, const Pair& pair,
                               bool selfIsA) {
    // Collected up front with their ids: a hook may destroy other listeners, so each is resolved
    // again just before its call.
    std::vector<std::pair<ObjectId, CollisionListener*>> listeners;
    auto gather = [&](GameObject& go) {
        for (CollisionListener* l : go.getComponents<CollisionListener>())
            if (auto* comp = dynamic_cast<Component*>(l)) listeners.emplace_back(comp->id(), l);
    };
    GameObject& go = self.gameObject();
    gather(go);
    Rigidbody* selfBody = self.state().body;
    // When collider and body share an object it is searched once, so a listener is not called
    // twice.
    if (selfBody && &selfBody->gameObject() != &go) gather(selfBody->gameObject());
    if (listeners.empty()) return;
    const ObjectId otherId = other.id();

    if (pair.trigger) {
        for (auto& [id, l] : listeners) {
            Object* target = Object::resolve(id);
            if (!target || !Object::resolve(otherId)) continue;
            guardedCall(target, [&, l = l] {
                switch (kind) {
                    case EventKind::Enter:
                        l->onTriggerEnter(other);
                        break;
                    case EventKind::Stay:
                        l->onTriggerStay(other);
                        break;
                    case EventKind::Exit:
                        l->onTriggerExit(other);
                        break;
                }
            });
        }
        return;
    }

    Collision col;
    col.collider = &other;
    col.rigidbody = other.state().body;
    col.thisCollider = &self;
    // Uses the velocities from before the step, as the solver has already taken out the speed of
    // impact. A static side counts as zero.
    const Vector3 vSelf = selfBody ? selfBody->state().preStepVelocity : Vector3::zero();
    Rigidbody* otherBody = other.state().body;
    const Vector3 vOther = otherBody ? otherBody->state().preStepVelocity : Vector3::zero();
    // The other side as seen from this one: falling at (0, -5, 0) onto static ground gives (0, 5,
    // 0).
    col.relativeVelocity = vOther - vSelf;
    // On exit the stored points belong to an earlier step, so contacts and impulse stay empty.
    if (kind != EventKind::Exit) {
        for (const PairPoint& p : pair.points) {
            // The normal given to a listener points from the other collider toward its own. The
            // stored one runs from b to a, so it is turned when self is b.
            const Vector3 n = fromBt(selfIsA ? p.normalBToA : -p.normalBToA);
            // Adds up the impulses along the normals; friction is not included.
            col.impulse += n * p.impulse;
            col.contacts.push_back(
                ContactPoint{fromBt((p.onA + p.onB) * 0.5f), n, p.distance, &self, &other});
        }
    }
    for (auto& [id, l] : listeners) {
        Object* target = Object::resolve(id);
        if (!target || !Object::resolve(otherId)) continue;
        guardedCall(target, [&, l = l] {
            switch (kind) {
                case EventKind::Enter:
                    l->onCollisionEnter(col);
                    break;
                case EventKind::Stay:
                    l->onCollisionStay(col);
                    break;
                case EventKind::Exit:
                    l->onCollisionExit(col);
                    break;
            }
        });
    }
}

// --- joints --------------------------------------------------------------------------------------

void PhysicsWorld::addJoint(Joint& j) {
    auto& st = j.state();
    if (st.world) return;
    st.world = shared_from_this();
    st.serial = nextSerial_++;
    // The constraint is not built here, as the bodies may not be registered yet; prepareJoints
    // tries at each step.
    st.needsBuild = true;
    st.paramsDirty = true;
    joints_.push_back(&j);
}

void PhysicsWorld::removeJoint(Joint& j) {
    auto self = shared_from_this();
    auto& st = j.state();
    if (!st.world) return;
    destroyConstraint(j);
    joints_.erase(std::find(joints_.begin(), joints_.end(), &j));
    st.world.reset();
}

void PhysicsWorld::destroyConstraint(Joint& j) {
    auto& st = j.state();
    if (!st.constraint) return;
    // Bullet holds a plain pointer to the constraint, so it leaves the world before it is freed.
    // The feedback is kept for the next build.
    world_->removeConstraint(st.constraint.get());
    st.constraint.reset();
    st.builtBody = st.builtConnected = nullptr;
}

void PhysicsWorld::prepareJoints() {
    for (Joint* j : std::vector<Joint*>(joints_)) {
        auto& st = j->state();
        // A broken joint is not built again, though its component may exist a little longer.
        if (st.broken) continue;
        Rigidbody* connected = j->connectedBody().get();
        const ObjectId connectedId = connected ? connected->id() : ObjectId{};
        // Compares ids, not pointers, because a new body could sit at the address of a destroyed
        // one. A body that is gone or replaced gives another id and leads to a new build.
        if (st.constraint && !(st.builtConnectedId == connectedId)) st.needsBuild = true;
        if (st.needsBuild) {
            destroyConstraint(*j);
            buildJoint(*j);
        }
        // Still waiting for a body to enter the world.
        if (!st.constraint) continue;
        // Reached with the flag set when only parameters changed; buildJoint applies them itself
        // and clears it.
        if (st.paramsDirty) applyJointParams(*j);
        // Soft limits and capped drives depend on the current displacement, so they are set afresh
        // for each step.
        if (auto* cj = dynamic_cast<ConfigurableJoint*>(j)) updateSoftJoint(*cj);
    }
}

namespace {
// Builds a right-angled frame in world space whose x axis is the joint axis and whose y axis lies
// as near the secondary axis as possible.
btMatrix3x3 jointBasis(const Transform& t, const Vector3& axis, const Vector3& secondary) {
    Vector3 x = t.transformDirection(axis).normalized();
    // After normalising, the squared length is about 1, or about 0 for a zero axis, which falls
    // back to the right axis.
    if (x.sqrMagnitude() < 0.5f) x = Vector3::right();
    Vector3 y = t.transformDirection(secondary);
    // Removes the part of y along x, which leaves it perpendicular.
    y = y - x * Vector3::dot(x, y);
    // Nothing is left when the secondary axis is parallel to the main one, so another
    // perpendicular is picked. Crossing with forward fails only for an axis along forward, where
    // right is used instead.
    if (y.sqrMagnitude() < 1e-8f) {
        y = Vector3::cross(Vector3::forward(), x);
        if (y.sqrMagnitude() < 1e-4f) y = Vector3::cross(x, Vector3::right());
    }
    y = y.normalized();
    const Vector3 z = Vector3::cross(x, y);
    // The constructor takes rows, so the three axes end up as columns.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}
}  // namespace

void PhysicsWorld::buildJoint(Joint& j) {
    auto& st = j.state();
    Rigidbody* own = j.gameObject().getComponent<Rigidbody>();
    // needsBuild stays set on these early returns, so the next step tries again.
    if (!own || !own->state().world) return;
    Rigidbody* connected = j.connectedBody().get();
    // A joint connected to its own body is treated as one connected to the world.
    if (connected == own) connected = nullptr;
    if (connected && !connected->state().world) return;  // waits until the connected body is in the world

    Vector3 secondary = Vector3::up();
    if (auto* cj = dynamic_cast<ConfigurableJoint*>(&j)) secondary = cj->secondaryAxis();
    if (auto* ch = dynamic_cast<CharacterJoint*>(&j)) secondary = ch->swingAxis();
    const Transform& t = j.transform();
    const btMatrix3x3 basis = jointBasis(t, j.axis(), secondary);
    const Vector3 worldAnchor = t.transformPoint(j.anchor());
    Vector3 connectedWorld;
    if (j.autoConfigureConnectedAnchor()) {
        // Both anchors start at the same world point, so the joint does not pull when built. The
        // result is stored in the connected body's space, or in world space without one.
        connectedWorld = worldAnchor;
        j.connectedAnchor_ =
            connected ? connected->transform().inverseTransformPoint(worldAnchor) : worldAnchor;
    } else {
        // A given anchor may lie elsewhere, and the joint then draws the two points together.
        connectedWorld =
            connected ? connected->transform().transformPoint(j.connectedAnchor()) : j.connectedAnchor();
    }
    btRigidBody& ownBody = *own->state().body;
    // Bullet's shared fixed body stands for the world; with the identity pose, frameA is a world
    // pose.
    btRigidBody& otherBody = connected ? *connected->state().body : btTypedConstraint::getFixedBody();
    const btTransform otherPose =
        connected ? otherBody.getCenterOfMassTransform() : btTransform::getIdentity();
    // Both frames use the same basis, so the pose at the time of building is angle zero for
    // limits, springs and motors. Each frame is relative to its body's centre of mass.
    const btTransform frameB =
        ownBody.getCenterOfMassTransform().inverse() * btTransform(basis, toBt(worldAnchor));
    const btTransform frameA = otherPose.inverse() * btTransform(basis, toBt(connectedWorld));
    // The joint's own body is body B; checkBrokenJoints reads the feedback of that side.
    st.constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(otherBody, ownBody, frameA, frameB, RO_XYZ);
    if (!st.feedback) st.feedback = std::make_unique<btJointFeedback>();
    st.constraint->setJointFeedback(st.feedback.get());
    st.constraint->enableFeedback(true);
    st.builtBody = own;
    st.builtConnected = connected;
    st.builtConnectedId = connected ? connected->id() : ObjectId{};
    st.needsBuild = false;
    applyJointParams(j);
    // Bullet's flag says whether to disable collision between the two bodies, hence the negation.
    world_->addConstraint(st.constraint.get(), !j.enableCollision());
    ownBody.activate(true);
    if (connected) otherBody.activate(true);
}

// Axes 0 to 2 are linear x, y, z and 3 to 5 angular x, y, z in the joint frame. Needs an existing
// constraint.
void PhysicsWorld::applyJointParams(Joint& j) {
    auto& st = j.state();
    btGeneric6DofSpring2Constraint& c = *st.constraint;
    st.paramsDirty = false;
    auto lock = [&](int i) { c.setLimit(i, 0, 0); };
    // Bullet takes a lower limit above the upper one as no limit at all.
    auto freeAxis = [&](int i) { c.setLimit(i, 1, -1); };
    // Clears what an earlier call set, so a spring or motor that has been switched off does not
    // linger.
    for (int i = 0; i < 6; ++i) {
        c.enableSpring(i, false);
        c.enableMotor(i, false);
        c.setBounce(i, 0);
    }
    if (auto* h = dynamic_cast<HingeJoint*>(&j)) {
        // A hinge leaves only axis 3 open, the turn about the joint axis.
        for (int i : {0, 1, 2, 4, 5})
            lock(i);
        if (h->useLimits()) {
            const JointLimits l = h->limits();
            // Bullet measures the angle the other way round.
            c.setLimit(3, -std::max(l.min, l.max) * kDegToRad, -std::min(l.min, l.max) * kDegToRad);
            c.setBounce(3, l.bounciness);
        } else {
            freeAxis(3);
        }
        if (h->useSpring()) {
            const JointSpring s = h->spring();
            c.enableSpring(3, true);
            c.setStiffness(3, s.spring);
            c.setDamping(3, s.damper);
            c.setEquilibriumPoint(3, -s.targetPosition * kDegToRad);
        }
        if (h->useMotor()) {
            const JointMotor m = h->motor();
            c.enableMotor(3, true);
            c.setTargetVelocity(3, -m.targetVelocity * kDegToRad);
            c.setMaxMotorForce(3, m.force);
        }
    } else if (auto* cj = dynamic_cast<ConfigurableJoint*>(&j)) {
        const SoftJointLimit ll = cj->linearLimit();
        // With a limit spring the axis has no hard stop; updateSoftJoint pulls it back once it is
        // past the limit.
        const bool soft = cj->linearLimitSpring().spring > 0;
        for (int i = 0; i < 3; ++i) {
            switch (cj->motion(i)) {
                case ConfigurableJointMotion::Locked:
                    lock(i);
                    break;
                case ConfigurableJointMotion::Free:
                    freeAxis(i);
                    break;
                case ConfigurableJointMotion::Limited:
                    if (soft) {
                        freeAxis(i);
                    } else {
                        c.setLimit(i, -std::fabs(ll.limit), std::fabs(ll.limit));
                        c.setBounce(i, ll.bounciness);
                    }
                    break;
            }
            const JointDrive& d = cj->drive(i);
            if (d.positionSpring > 0 || d.positionDamper > 0) {
                c.enableSpring(i, true);
                c.setStiffness(i, d.positionSpring);
                c.setDamping(i, d.positionDamper);
                c.setEquilibriumPoint(i, cj->targetPosition()[i]);
            }
        }
        // The x limits are separate low and high values, put in order here. For y and z a single
        // value spans both directions.
        const float angular[3][2] = {
            {std::min(cj->lowAngularXLimit().limit, cj->highAngularXLimit().limit),
             std::max(cj->lowAngularXLimit().limit, cj->highAngularXLimit().limit)},
            {-std::fabs(cj->angularYLimit().limit), std::fabs(cj->angularYLimit().limit)},
            {-std::fabs(cj->angularZLimit().limit), std::fabs(cj->angularZLimit().limit)}};
        const float bounce[3] = {cj->highAngularXLimit().bounciness, cj->angularYLimit().bounciness,
                                 cj->angularZLimit().bounciness};
        for (int i = 0; i < 3; ++i) {
            switch (cj->motion(3 + i)) {
                case ConfigurableJointMotion::Locked:
                    lock(3 + i);
                    break;
                case ConfigurableJointMotion::Free:
                    freeAxis(3 + i);
                    break;
                case ConfigurableJointMotion::Limited:
                    c.setLimit(3 + i, angular[i][0] * kDegToRad, angular[i][1] * kDegToRad);
                    c.setBounce(3 + i, bounce[i]);
                    break;
            }
        }
    } else if (auto* ch = dynamic_cast<CharacterJoint*>(&j)) {
        // Holds the anchors together; axis 3 is the twist and axes 4 and 5 the two swings, each
        // even about zero.
        for (int i = 0; i < 3; ++i)
            lock(i);
        const float lo = std::min(ch->lowTwistLimit().limit, ch->highTwistLimit().limit);
        const float hi = std::max(ch->lowTwistLimit().limit, ch->highTwistLimit().limit);
        c.setLimit(3, lo * kDegToRad, hi * kDegToRad);
        c.setLimit(4, -std::fabs(ch->swing1Limit().limit) * kDegToRad,
                   std::fabs(ch->swing1Limit().limit) * kDegToRad);
        c.setLimit(5, -std::fabs(ch->swing2Limit().limit) * kDegToRad,
                   std::fabs(ch->swing2Limit().limit) * kDegToRad);
    } else {
        // Any other joint type fixes all six axes and holds the bodies rigidly.
        for (int i = 0; i < 6; ++i)
            lock(i);
    }
}

// Imitates what the constraint lacks, a springy limit and a force cap on drives, by moving spring
// targets before each step.
void PhysicsWorld::updateSoftJoint(ConfigurableJoint& j) {
    btGeneric6DofSpring2Constraint& c = *j.state().constraint;
    const SoftJointLimitSpring spring = j.linearLimitSpring();
    bool anyDriveCap = false;
    for (int i = 0; i < 3; ++i) {
        const JointDrive& d = j.drive(i);
        if (d.positionSpring > 0 && d.maximumForce < std::numeric_limits<float>::max()) anyDriveCap = true;
    }
    const bool soft = spring.spring > 0;
    // Nothing here depends on the displacement, so the values from applyJointParams stand.
    if (!soft && !anyDriveCap) return;
    // Brings the constraint's view of the displacement up to the current body poses before it is
    // read.
    c.calculateTransforms();
    float disp[3];
    for (int i = 0; i < 3; ++i)
        disp[i] = c.getRelativePivotPosition(i);
    bool limited[3];
    float r2 = 0;
    for (int i = 0; i < 3; ++i) {
        // The limited axes share one distance, so the limit is round, not a box.
        limited[i] = soft && j.motion(i) == ConfigurableJointMotion::Limited;
        if (limited[i]) r2 += disp[i] * disp[i];
    }
    const float limit = std::fabs(j.linearLimit().limit);
    const float r = std::sqrt(r2);
    const bool beyond = r > limit;
    for (int i = 0; i < 3; ++i) {
        const JointDrive& d = j.drive(i);
        const bool drive = d.positionSpring > 0 || d.positionDamper > 0;
        if (limited[i] && beyond) {
            // Past the limit the limit spring pulls back to the limit surface.
            c.enableSpring(i, true);
            c.setStiffness(i, spring.spring);
            c.setDamping(i, spring.damper);
            // The target is the nearest point on the limit: with limit 1 and displacements 3 and 4
            // on two axes, r is 5 and the targets are 0.6 and 0.8.
            c.setEquilibriumPoint(i, r > 0 ? disp[i] * limit / r : 0);
            continue;
        }
        if (!drive) {
            // Back inside the limit, the limit spring set by an earlier step has to be switched
            // off.
            if (limited[i]) c.enableSpring(i, false);
            continue;
        }
        c.enableSpring(i, true);
        c.setStiffness(i, d.positionSpring);
        c.setDamping(i, d.positionDamper);
        float target = j.targetPosition()[i];
        if (d.positionSpring > 0 && d.maximumForce < std::numeric_limits<float>::max()) {
            // A drive never pulls harder than its maximum force: move its target closer.
            const float err = target - disp[i];
            // With spring 100, maximum force 50 and an error of 2, the pull would be 200; the
            // target moves to 0.5 from the current place, which gives 50.
            if (d.positionSpring * std::fabs(err) > d.maximumForce)
                target = disp[i] + std::copysign(d.maximumForce / d.positionSpring, err);
        }
        c.setEquilibriumPoint(i, target);
    }
}

void PhysicsWorld::checkBrokenJoints() {
    // Collected first, because the hooks below may add or remove joints while joints_ would be
    // read.
    std::vector<Joint*> broken;
    for (Joint* j : joints_) {
        auto& st = j->state();
        if (!st.constraint || !st.feedback) continue;
        const float force = st.feedback->m_appliedForceBodyB.length();
        const float torque = st.feedback->m_appliedTorqueBodyB.length();
        if (force > j->breakForce() || torque > j->breakTorque()) broken.push_back(j);
    }
    for (Joint* j : broken) {
        // A hook of an earlier joint in the list may have destroyed this one.
        if (!alive(j)) continue;
        const ObjectId id = j->id();
        // Read before the first hook, after which the joint may be gone. Listeners receive this
        // threshold, not the force measured.
        const float breakForce = j->breakForce();
        destroyConstraint(*j);
        // Set before the hooks run, so prepareJoints leaves the joint alone.
        j->state().broken = true;
        guardedCall(j, [&] { j->onJointBreak.invoke(breakForce); });
        if (!Object::resolve(id)) continue;
        std::vector<std::pair<ObjectId, JointBreakListener*>> listeners;
        for (JointBreakListener* l : j->gameObject().getComponents<JointBreakListener>())
            if (auto* comp = dynamic_cast<Component*>(l)) listeners.emplace_back(comp->id(), l);
        for (auto& [lid, l] : listeners)
            if (Object* target = Object::resolve(lid))
                guardedCall(target, [&, l = l] { l->onJointBreak(breakForce); });
        // The listeners may have destroyed the joint themselves, so it is looked up once more.
        if (Object::resolve(id)) destroy(j);
    }
}

}  // namespace engine::detail
