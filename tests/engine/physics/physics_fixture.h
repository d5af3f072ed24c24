// Shared set-up for the physics tests: an engine stepped one fixed step at a time and small builders.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine::testing {

// GoogleTest builds the fixture anew for each test, so each one gets its own Engine member. The
// static Physics calls in the tests take no engine argument and answer for that engine until
// another one is constructed.
class PhysicsTest : public ::testing::Test {
  protected:
    // Declared as a plain member, so it exists before a test body creates its first object and
    // outlives the raw pointers the builders return.
    Engine engine;

    // Exactly n fixed steps (one per frame).
    void steps(int n = 1) {
        // A count of zero or less runs no step.
        for (int i = 0; i < n; ++i)
            engine.step(Time::fixedDeltaTime());
    }
    float dt() const { return Time::fixedDeltaTime(); }

    // The size is the full edge length, so a unit box at z = 5 has its near face at z = 4.5. With
    // no Rigidbody added, the collider stays static.
    GameObject* staticBox(const std::string& name, Vector3 position, Vector3 size = Vector3::one()) {
        GameObject* go = GameObject::create(name);
        go->transform().setPosition(position);
        go->addComponent<BoxCollider>()->setSize(size);
        return go;
    }
    // The centre at -0.5 with a height of 1 puts the top face at y = 0, so a unit box resting on
    // it is centred at y = 0.5.
    GameObject* ground() { return staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
    Rigidbody* dynamicBox(const std::string& name, Vector3 position, Vector3 size = Vector3::one(),
                          float mass = 1) {
        GameObject* go = staticBox(name, position, size);
        auto* rb = go->addComponent<Rigidbody>();
        rb->setMass(mass);
        return rb;
    }
    // With gravity and angular drag off, a test can check a velocity change against a plain
    // formula.
    Rigidbody* floatingBody(const std::string& name, Vector3 position) {
        Rigidbody* rb = dynamicBox(name, position);
        rb->setUseGravity(false);
        rb->setAngularDrag(0);
        return rb;
    }
};

// Writes each contact hook it receives as "<kind>:<other object's name>".
class ContactRecorder : public Behaviour, public CollisionListener {
    PP_TYPE_INLINE(ContactRecorder, Behaviour)
  public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    void onCollisionEnter(const Collision& c) override { record("CollisionEnter", c); }
    void onCollisionStay(const Collision& c) override { record("CollisionStay", c); }
    void onCollisionExit(const Collision& c) override { record("CollisionExit", c); }
    void onTriggerEnter(Collider& c) override { events.push_back("TriggerEnter:" + c.gameObject().name()); }
    void onTriggerStay(Collider& c) override { events.push_back("TriggerStay:" + c.gameObject().name()); }
    void onTriggerExit(Collider& c) override { events.push_back("TriggerExit:" + c.gameObject().name()); }
    // Matches the whole string, so the caller passes kind and name together, as in
    // "CollisionEnter:Ground".
    size_t count(const std::string& e) const { return size_t(std::count(events.begin(), events.end(), e)); }
    // Events with consecutive repeats folded: "a, b, b, c" reads "a, b, c".
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }

  private:
    // Only the collision hooks come through here; the trigger hooks write to events alone. Once
    // both kinds have fired, an index into events no longer matches the same index in collisions.
    // A contact without a game object is written with "?" as its name.
    void record(const char* kind, const Collision& c) {
        events.push_back(std::string(kind) + ":" + (c.gameObject() ? c.gameObject()->name() : "?"));
        collisions.push_back(c);
    }
};

}  // namespace engine::testing
