// Bodies leave the dynamics world as they leave Bullet's own: its lists end up the same, in the same
// order, for any sequence of additions and removals.
#include "engine/physics/dynamics_world.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::testing {
namespace {

// Bundles a world with the Bullet parts it points to. The world is declared last, so it is
// destroyed before the dispatcher, broadphase, solver and configuration it uses.
struct World {
    // Both kinds are held through Bullet's own world type, so the test makes the same calls on
    // either and the flag is the sole difference between them.
    explicit World(bool ours) {
        world = ours ? std::make_unique<detail::DynamicsWorld>(&dispatcher, &broadphase, &solver, &config)
                     : std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    }
    ~World() {
        for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i)
            world->removeCollisionObject(world->getCollisionObjectArray()[i]);
    }
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
};

TEST(DynamicsWorld, AddsAndRemovesLeaveTheListsAsBulletsOwnWorldDoes) {
    // One shape serves the bodies of both worlds. Bullet bodies keep a pointer to their shape and
    // do not own it.
    btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
    constexpr int kBodies = 60;
    // The same bodies for both worlds, by index: dynamic ones and a few static (mass 0) ones.
    auto makeBodies = [&] {
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        for (int i = 0; i < kBodies; ++i) {
            // Every seventh body, from 0 to 56, is static. Bullet treats mass 0 as immovable and
            // leaves such bodies out of the non-static list, so the two lists compared below
            // differ in content.
            const float mass = i % 7 == 0 ? 0.0f : 1.0f;
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, btVector3(1, 1, 1));
            bodies.push_back(std::make_unique<btRigidBody>(info));
            // The x position equals the index and serves as the body's identity. The two worlds
            // hold different objects, so pointers could not be compared, while small whole numbers
            // are exact in a float.
            bodies.back()->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(float(i), 0, 0)));
        }
        return bodies;
    };
    World ours(true), bullets(false);
    auto oursBodies = makeBodies(), bulletsBodies = makeBodies();
    std::vector<bool> in(kBodies, false);
    // A fixed seed and wrapping unsigned arithmetic repeat the same sequence on every run, so a
    // failure reported at some step can be reproduced.
    uint32_t state = 99;
    for (int step = 0; step < 3000; ++step) {
        state = state * 1664525u + 1013904223u;
        // The body index comes from the bits from 8 up; the low bits of a generator of this kind
        // repeat after short periods.
        const int i = int((state >> 8) % kBodies);
        // Bullet forwards removeCollisionObject() to removeRigidBody() when the object is a rigid
        // body, so both routes must leave the same lists.
        const bool viaObject = (state >> 4) & 1;  // removal through removeCollisionObject
        // Each step toggles one body: it is added if absent and removed if present. The flags keep
        // a body from being added twice or removed while absent.
        if (!in[size_t(i)]) {
            ours.world->addRigidBody(oursBodies[size_t(i)].get());
            bullets.world->addRigidBody(bulletsBodies[size_t(i)].get());
        } else if (viaObject) {
            ours.world->removeCollisionObject(oursBodies[size_t(i)].get());
            bullets.world->removeCollisionObject(bulletsBodies[size_t(i)].get());
        } else {
            ours.world->removeRigidBody(oursBodies[size_t(i)].get());
            bullets.world->removeRigidBody(bulletsBodies[size_t(i)].get());
        }
        in[size_t(i)] = !in[size_t(i)];
        auto& a = static_cast<btDiscreteDynamicsWorld&>(*ours.world).getNonStaticRigidBodies();
        auto& b = static_cast<btDiscreteDynamicsWorld&>(*bullets.world).getNonStaticRigidBodies();
        // The sizes are asserted first, so the loop below can index both lists with the same k.
        ASSERT_EQ(a.size(), b.size()) << "step " << step;
        // Order matters as well as content. Bullet removes by moving the last element into the
        // gap, so taking b out of a, b, c, d leaves a, d, c; shifting the rest down would give a,
        // c, d and fail here.
        for (int k = 0; k < a.size(); ++k)
            ASSERT_EQ(a[k]->getWorldTransform().getOrigin().x(), b[k]->getWorldTransform().getOrigin().x())
                << "step " << step << ", place " << k;
        // The same comparison for the full object list, which also contains the static bodies.
        ASSERT_EQ(ours.world->getNumCollisionObjects(), bullets.world->getNumCollisionObjects());
        for (int k = 0; k < ours.world->getNumCollisionObjects(); ++k)
            ASSERT_EQ(ours.world->getCollisionObjectArray()[k]->getWorldTransform().getOrigin().x(),
                      bullets.world->getCollisionObjectArray()[k]->getWorldTransform().getOrigin().x())
                << "step " << step << ", object " << k;
    }
}

}  // namespace
}  // namespace engine::testing
