// The physics world of one Engine: Bullet objects of the bodies, colliders and joints, the fixed-step
// synchronisation with transforms, contact tracking and queries. Internal to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/slot_list.h"

class btGeneric6DofSpring2Constraint;

namespace engine {
class Engine;
}

namespace engine::detail {

inline btVector3 toBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion toBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vector3 fromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion fromBt(const btQuaternion& q) {
    return Quaternion{q.x(), q.y(), q.z(), q.w()};
}

// What a Bullet collision object stands for; its user pointer.
struct ObjectInfo {
    Rigidbody* body = nullptr;     // the object of a body
    Collider* collider = nullptr;  // a collider with an object of its own (static or trigger)
    bool trigger = false;
    uint32_t layerBits = 0;    // layers of the colliders it holds
    uint32_t collideMask = 0;  // layers those collide with
};

struct BodyState {
    std::shared_ptr<PhysicsWorld> world;  // set while in the world
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> ownShape;  // compound or empty shape, when not a part's own
    ObjectInfo info;
    std::vector<Collider*> parts;  // solid colliders of the shape, by serial
    Vector3 centerOfMass;          // local, in effect
    Vector3 explicitCenterOfMass;
    bool centerOfMassSet = false;
    Vector3 inertia = Vector3::one();
    uint64_t version = ~uint64_t(0);
    uint32_t serial = 0;
    size_t slot = 0;  // in the world's body list
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 pendingAngularAcceleration;
    Vector3 preStepVelocity;
    bool wasActive = false;
    float dampingDt = -1, dampingDrag = -1, dampingAngularDrag = -1;
};

struct ColliderState {
    std::shared_ptr<PhysicsWorld> world;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static or trigger
    ObjectInfo info;
    Rigidbody* body = nullptr;
    Vector3 scale;
    Vector3 localPosition;  // relative to the body's transform frame, for parts
    Quaternion localRotation;
    uint64_t version = ~uint64_t(0);
    int layer = 0;
    uint32_t serial = 0;
    size_t slot = 0;  // in the world's collider list
    bool convexStandIn = false;
    bool pendingInsert = false;  // own object made, not yet in Bullet's broadphase (see flushPendingInserts)
};

struct JointState {
    std::shared_ptr<PhysicsWorld> world;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    std::unique_ptr<btJointFeedback> feedback;
    Rigidbody* builtBody = nullptr;
    Rigidbody* builtConnected = nullptr;
    ObjectId builtConnectedId;
    bool needsBuild = true;
    bool paramsDirty = true;
    bool broken = false;
    uint32_t serial = 0;
};

class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
  public:
    // The world of the current engine, made on first use.
    static std::shared_ptr<PhysicsWorld> current();
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& bullet() { return *world_; }

    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    // Kinematic flag, mass, gravity, constraints or centre of mass changed.
    void bodyChanged(Rigidbody& rb);
    void teleportBody(Rigidbody& rb);

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    // Shape or trigger flag changed; contacts carry on unless keepContacts is false.
    void colliderChanged(Collider& c, bool keepContacts);

    void addJoint(Joint& j);
    void removeJoint(Joint& j);

    // One fixed step of dt seconds.
    void step(float dt);
    void syncTransforms();
    void syncIfAuto() {
        if (autoSync_) syncTransforms();
    }

    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& g);
    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const { return (layerMatrix_[a] >> b) & 1u; }
    uint32_t layerMask(int layer) const { return layerMatrix_[layer]; }
    bool queriesHitTriggers = true;
    bool autoSync() const { return autoSync_; }
    void setAutoSync(bool on) { autoSync_ = on; }

    // Queries (see physics.h).
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* nearest, std::vector<RaycastHit>* all);
    bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit);
    std::vector<Collider*> overlap(btConvexShape& shape, const btTransform& pose, int layerMask,
                                   QueryTriggerInteraction triggers);
    bool rayTestCollider(Collider& c, const Vector3& origin, const Vector3& dir, float maxDistance,
                         RaycastHit& hit);
    // Deepest contact of two shapes at poses: normal from b towards a, depth > 0 when overlapping.
    bool shapeContact(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                      const btTransform& tb, btVector3& normalBToA, float& depth);
    // World pose of a collider's shape as the world holds it.
    btTransform colliderPose(const Collider& c) const;

    static btTransform transformPose(const Transform& t, const Vector3& localCenter);

    // Puts the own objects of colliders attached since the last call into Bullet, in the order they were
    // attached. An object enters Bullet's broadphase at the pose it holds then: attach gives it the
    // collider's pose, a sync since then the pose the collider has moved to. Run before anything else is
    // added to or removed from Bullet (so its object list keeps the order of attachment), at the end of
    // every sync and before every query: everything Bullet sees is as if each object had entered when it
    // was attached. Colliders enabled in a row and moved before the next sync (a board laid out from a
    // pool) thus enter the broadphase once, where they stay, instead of each being tested against every
    // other one at the spot where they were enabled and then moved.
    void flushPendingInserts();

  private:
    struct PairPoint {
        btVector3 onA, onB, normalBToA;
        float distance;
        float impulse;
    };
    struct Pair {
        Collider* a = nullptr;  // the lower serial
        Collider* b = nullptr;
        ObjectId idA, idB;
        bool trigger = false;
        std::vector<PairPoint> points;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct PendingEvent {
        uint64_t key;
        EventKind kind;
    };

    // Puts the collider into the world: into its body's shape (rebuilt at once unless the caller
    // rebuilds it later), or as an object of its own.
    void attachCollider(Collider& c, bool rebuildNow = true);
    // The colliders in the world on rb's object and below whose state matches `belongs`, in serial order
    // (a walk of rb's own subtree, not of every collider).
    template <class Belongs>
    std::vector<Collider*> collidersBelow(Rigidbody& rb, Belongs belongs) const;
    void compactLists();
    void detachCollider(Collider& c, bool endPairs);
    Rigidbody* ownerBody(const Collider& c) const;
    void rebuildBody(Rigidbody& rb);
    void applyBodySettings(Rigidbody& rb);
    void refreshBodyInfo(Rigidbody& rb);
    void addBodyToBullet(Rigidbody& rb);
    void removeBodyFromBullet(Rigidbody& rb);
    btTransform bodyPoseFromTransform(const Rigidbody& rb) const;
    void readdObject(btCollisionObject& o);
    void syncBodiesIn(float dt);
    void syncColliders();
    void writeBack();
    void prepareJoints();
    void buildJoint(Joint& j);
    void destroyConstraint(Joint& j);
    void applyJointParams(Joint& j);
    void updateSoftJoint(ConfigurableJoint& j);
    void checkBrokenJoints();
    void collectContacts();
    static bool hasListeners(const Collider& c);
    void deliver(uint64_t key, EventKind kind, const Pair& pair);
    void deliverSide(EventKind kind, Collider& self, Collider& other, const Pair& pair, bool selfIsA);
    // Ends the contacts of a collider leaving the world, with exit events.
    void endContacts(Collider& c);
    Collider* colliderOf(const btCollisionObject* o, int childIndex) const;
    void bodyJointsChanged(Rigidbody& rb);

    Engine* engine_;
    int handlerId_ = 0;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    Vector3 gravity_{0, -9.81f, 0};
    uint32_t layerMatrix_[32];
    bool autoSync_ = false;
    uint32_t nextSerial_ = 1;
    // In the order added (serial order).
    SlotList<Rigidbody> bodies_;
    SlotList<Collider> colliders_;
    std::vector<Joint*> joints_;
    // Colliders whose own object waits for flushPendingInserts, in attachment order.
    std::vector<Collider*> pendingInserts_;
    // Scratch lists of the queries (no query runs inside another).
    std::vector<const btCollisionObject*> queryObjects_;
    std::vector<Collider*> queryColliders_;
    std::unordered_map<uint64_t, Pair> pairs_;    // touching after the last step
    std::unordered_map<uint64_t, Pair> current_;  // being gathered
    bool stepping_ = false;

    friend struct FilterCallback;
};

}  // namespace engine::detail
