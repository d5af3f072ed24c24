// The same scene stepped in two engines ends in bit-identical poses.
#include <cstring>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Poses are compared byte by byte, so the members must leave no padding, whose bytes could differ
// between equal poses.
struct Pose {
    Vector3 p;
    Quaternion q;
};

// The engine is local, so each call starts from a fresh world. The poses are copied out before it
// is destroyed, and the body pointers are not used beyond that.
std::vector<Pose> runScene() {
    Engine engine;
    GameObject* floor = GameObject::create("Ground");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->setSize({20, 1, 20});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::create("Box");
        // Small sideways offsets and varied tilts make the stacked bodies collide and tumble
        // unevenly. Heights run from 1.0 to 1.0 + 29 * 1.1 = 32.9.
        go->transform().setPosition({(i % 3) * 0.4f, 1.0f + i * 1.1f, (i % 5) * 0.3f});
        go->transform().setRotation(Quaternion::euler(i * 7.0f, i * 13.0f, 0));
        if (i % 2)
            go->addComponent<SphereCollider>();
        else
            go->addComponent<BoxCollider>();
        bodies.push_back(go->addComponent<Rigidbody>());
    }
    // The hinge and the impulse below bring joints and applied forces into the comparison
    // alongside plain contacts.
    auto* hinge = bodies[3]->gameObject().addComponent<HingeJoint>();
    hinge->setConnectedBody(bodies[4]);
    bodies[7]->addForce({3, 0, 1}, ForceMode::Impulse);
    for (int s = 0; s < 400; ++s)
        engine.step(Time::fixedDeltaTime());
    std::vector<Pose> poses;
    for (Rigidbody* rb : bodies)
        poses.push_back({rb->transform().position(), rb->transform().rotation()});
    return poses;
}

TEST(PhysicsDeterminism, TwoRunsOfTheSameSceneEndBitForBitEqual) {
    const std::vector<Pose> a = runScene();
    const std::vector<Pose> b = runScene();
    ASSERT_EQ(a.size(), b.size());
    bool moved = false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Stricter than comparing floats with ==: there is no tolerance, and even 0.0 and -0.0
        // count as different.
        EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(Pose)), 0) << "body " << i;
        moved = moved || a[i].p.y < 10;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace engine::testing
