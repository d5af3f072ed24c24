// Contact records and the hooks through which components hear about contacts.
//
// After each physics step the engine compares the touching collider pairs with those of the step
// before and calls, on every component of both objects that derives from CollisionListener (and on
// the components of a collider's body object when that is another object), onCollisionEnter / Stay /
// Exit for solid contacts and onTriggerEnter / Stay / Exit when either collider is a trigger. Stay
// repeats every physics step while the contact lasts. Hooks are called whether or not the component is
// enabled (a component can enable itself in response), each as a guarded call.
//
// Which pairs report: solid contacts need at least one non-kinematic body; trigger contacts need a body
// on at least one side (kinematic bodies count). Disabling or destroying a collider, its object or its
// body while it touches something sends the exit events at once, while both colliders can still be
// read, so a count of contacts kept from these hooks never stays held.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this one.
    Vector3 normal;
    // Negative while the surfaces overlap.
    float separation = 0;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// One side's view of a solid contact: `collider` is the other party.
class Collision {
  public:
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // the other collider's body, none when it is static
    Handle<Collider> thisCollider;
    // The other party's velocity minus this one's, taken before the step that found the contact.
    Vector3 relativeVelocity;
    // Sum of the impulses the solver applied at the contact points in the step, towards this side.
    Vector3 impulse;
    // Touching points of the pair in the step; the first is the one the pair was found with. Empty on
    // exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return int(contacts.size()); }
    // Throws std::out_of_range for an index outside the contacts.
    const ContactPoint& getContact(int index) const { return contacts.at(size_t(index)); }
    // The other collider's object and transform (nullptr once it is destroyed).
    GameObject* gameObject() const;
    Transform* transform() const;
};

// Mixed into components that want contact events (see the header comment).
class CollisionListener {
  public:
    virtual ~CollisionListener() = default;
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
};

// Mixed into components that want to hear when a joint on their object breaks.
class JointBreakListener {
  public:
    virtual ~JointBreakListener() = default;
    virtual void onJointBreak(float breakForce) = 0;
};

}  // namespace engine
