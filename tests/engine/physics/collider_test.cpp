/*
 * Checks collider shapes through the queries and contacts they produce: closest points, bounds,
 * raycasts, penetration and bounces. Objects are built with the physics fixture's helpers, then
 * queried directly or after some steps. Several cases change a collider after creation and expect
 * the next query to see the new shape. Expected numbers follow from the sizes and positions set in
 * each test.
 */
#include "engine/physics/collider.h"

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using ColliderTest = PhysicsTest;

// Builds a cube centred on the origin, with sides of twice the given half size, as 8 vertices and
// 12 triangles.
PhysicsMesh cubeMesh(float half) {
    PhysicsMesh m;
    // Bits 0, 1 and 2 of i pick the sign of x, y and z: i = 5 (binary 101) gives (half, -half,
    // half). The face table relies on this numbering.
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back({(i & 1) ? half : -half, (i & 2) ? half : -half, (i & 4) ? half : -half});
    // Outward-facing triangles (counter-clockwise seen from outside in a left-handed, y-up world is
    // clockwise in Bullet's terms; the test below checks both sides).
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // Splits each quad along its f[0] to f[2] diagonal; both triangles keep the quad's winding,
    // which decides the side that raycasts hit.
    for (auto& f : faces)
        m.triangles.insert(m.triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    return m;
}

struct ClosestCase {
    const char* name;
    Vector3 query;
    Vector3 expected;
};

TEST_F(ColliderTest, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
    GameObject* boxObject = staticBox("Box", {10, 0, 0}, {2, 2, 2});
    // A quarter turn maps this cube onto itself, so the expected points can still be read off an
    // unrotated box spanning 9 to 11 in x and -1 to 1 in y and z.
    boxObject->transform().setRotation(Quaternion::angleAxis(90, Vector3::up()));
    GameObject* ballObject = GameObject::create("Ball");
    ballObject->addComponent<SphereCollider>()->setRadius(1);
    GameObject* capsuleObject = GameObject::create("Capsule");
    capsuleObject->transform().setPosition({0, 10, 0});
    capsuleObject->addComponent<CapsuleCollider>();
    GameObject* hullObject = GameObject::create("Hull");
    hullObject->transform().setPosition({-10, 0, 0});
    auto* hull = hullObject->addComponent<MeshCollider>();
    hull->setConvex(true);
    hull->setMesh(cubeMesh(1));

    const Collider* box = boxObject->getComponent<Collider>();
    const Collider* ball = ballObject->getComponent<Collider>();
    const Collider* capsule = capsuleObject->getComponent<Collider>();
    const ClosestCase boxCases[] = {{"inside", {10.5f, 0.5f, 0}, {10.5f, 0.5f, 0}},
                                    {"face", {13, 0, 0}, {11, 0, 0}},
                                    {"corner", {13, 3, 3}, {11, 1, 1}}};
    for (auto& c : boxCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box->closestPoint(c.query), c.expected);
    }
    EXPECT_EQ(ball->closestPoint({0, 0, 3}), Vector3(0, 0, 1));
    EXPECT_EQ(ball->closestPoint({0, 0.5f, 0}), Vector3(0, 0.5f, 0));
    // The query height lies on the straight part of the capsule, so the nearest point is straight
    // across at radius 0.5. The next query, above the cap, gives the top at 10 + 1 = 11.
    EXPECT_EQ(capsule->closestPoint({2, 10.25f, 0}), Vector3(0.5f, 10.25f, 0));
    EXPECT_EQ(capsule->closestPoint({0, 14, 0}), Vector3(0, 11, 0));
    EXPECT_EQ(hull->closestPoint({-10, 0.2f, 0}), Vector3(-10, 0.2f, 0));
    const Vector3 onHull = hull->closestPoint({-10, 3, 0});
    // The hull result gets a looser tolerance than the exact comparisons used for the box, sphere
    // and capsule.
    EXPECT_NEAR(onHull.y, 1, 0.01f);
    EXPECT_NEAR(onHull.x, -10, 0.01f);
}

TEST_F(ColliderTest, BoundsFollowSizeScaleAndRotation) {
    GameObject* go = staticBox("Box", {1, 2, 3}, {2, 4, 6});
    const Bounds b = go->getComponent<Collider>()->bounds();
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_NEAR(b.extents.x, 1, 1e-4f);
    EXPECT_NEAR(b.extents.y, 2, 1e-4f);
    EXPECT_NEAR(b.extents.z, 3, 1e-4f);
    // The scaled size is (4, 4, 6). The quarter turn about up swaps x and z, so the world extents
    // become 3 in x and 2 in z.
    go->transform().setLocalScale({2, 1, 1});
    go->transform().setRotation(Quaternion::angleAxis(90, Vector3::up()));
    steps();
    const Bounds r = go->getComponent<Collider>()->bounds();
    EXPECT_NEAR(r.extents.x, 3, 1e-3f);
    EXPECT_NEAR(r.extents.z, 2, 1e-3f);
    go->getComponent<Collider>()->setEnabled(false);
    // A disabled collider still answers, but with empty extents, so callers must not take its
    // bounds for the shape's size.
    EXPECT_EQ(go->getComponent<Collider>()->bounds().extents, Vector3::zero());
}

TEST_F(ColliderTest, ABoxResizedAtRunTimeIsHitAtItsNewSize) {
    GameObject* go = staticBox("Box", {0, 0, 5});
    auto* box = go->getComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The default box is one unit deep, so its near face is at 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    box->setSize({1, 1, 4});
    box->setCenter({0, 0, 1});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The centre is now at 5 + 1 = 6 and half the depth is 2, so the near face is at 4. No step
    // runs in between: queries see the resize at once.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(ColliderTest, ResizingTheBoxUnderARestingBodyKeepsTheContact) {
    GameObject* floor = ground();
    auto* log = floor->addComponent<ContactRecorder>();
    dynamicBox("Box", {0, 0.5f, 0});
    steps(10);
    // The resize happens while the box rests on the floor. If it dropped the contact and found it
    // again, the counts below would show an exit and a second enter.
    floor->getComponent<BoxCollider>()->setSize({30, 1, 30});
    steps(2);
    EXPECT_EQ(log->count("CollisionEnter:Box"), 1u);
    EXPECT_EQ(log->count("CollisionExit:Box"), 0u);
}

TEST_F(ColliderTest, ATriangleMeshIsHitFromItsFrontFacesOnly) {
    GameObject* go = GameObject::create("Mesh");
    go->transform().setPosition({0, 0, 5});
    auto* mesh = go->addComponent<MeshCollider>();
    mesh->setMesh(cubeMesh(1));
    RaycastHit outside;
    const bool fromOutside = Physics::raycast({0, 0, 0}, {0, 0, 1}, outside);
    RaycastHit inside;
    // This ray starts at the cube's centre, so it can meet a face from behind only.
    const bool fromInside = Physics::raycast({0, 0, 5}, {0, 0, 1}, inside);
    // Exactly one side reports: the winding decides which, and the cube is wound outward.
    EXPECT_TRUE(fromOutside);
    EXPECT_FALSE(fromInside);
    EXPECT_NEAR(outside.distance, 4, 1e-3f);
}

TEST_F(ColliderTest, MeshIndicesOutOfRangeAreDroppedWithAnError) {
    LogCapture log;
    GameObject* go = GameObject::create("Mesh");
    PhysicsMesh m = cubeMesh(1);
    // The cube has vertices 0 to 7, so 99 makes this extra triangle invalid although its other two
    // indices are fine.
    m.triangles.insert(m.triangles.end(), {0, 1, 99});
    go->addComponent<MeshCollider>()->setMesh(m);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "out of range"));
}

TEST_F(ColliderTest, PenetrationGivesTheShortestSeparatingMoveOfTheFirstCollider) {
    // The objects stand 20 apart and never touch where they are. The query uses the poses passed
    // to it, not those of the transforms.
    const Collider* a = staticBox("A", {0, 0, 0})->getComponent<Collider>();
    const Collider* b = staticBox("B", {20, 0, 0})->getComponent<Collider>();
    Vector3 dir;
    float dist = 0;
    ASSERT_TRUE(Physics::computePenetration(*a, {0.8f, 0.1f, 0}, Quaternion::identity(), *b, {0, 0, 0},
                                            Quaternion::identity(), dir, dist));
    // The unit boxes overlap by 1 - 0.8 = 0.2 in x and by 1 - 0.1 = 0.9 in y, so x is the shorter
    // way out. The direction is the one that moves the first collider away from the second.
    EXPECT_NEAR(dir.x, 1, 1e-3f);
    EXPECT_NEAR(dist, 0.2f, 1e-3f);
    EXPECT_FALSE(Physics::computePenetration(*a, {1.5f, 0, 0}, Quaternion::identity(), *b, {0, 0, 0},
                                             Quaternion::identity(), dir, dist));
    // Without overlap the distance is reset to 0, so the 0.2 of the earlier call does not linger
    // in the output.
    EXPECT_EQ(dist, 0);
}

TEST_F(ColliderTest, BouncinessDecidesHowHighABallComesBack) {
    ground();
    float peaks[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::create("Ball");
        go->transform().setPosition({i * 5.0f, 3, 0});
        auto* sphere = go->addComponent<SphereCollider>();
        PhysicMaterial m;
        m.bounciness = i == 0 ? 0.0f : 1.0f;
        // The larger bounciness of the touching pair counts, so the ball's 1 is not averaged down
        // by the ground's value.
        m.bounceCombine = PhysicMaterialCombine::Maximum;
        sphere->setMaterial(m);
        auto* rb = go->addComponent<Rigidbody>();
        float peak = -1;
        for (int s = 0; s < 150; ++s) {
            steps();
            // Early steps are skipped because the ball starts at height 3, which would otherwise
            // be taken as its peak. The fall of 2.5 units lasts about 36 steps of 0.02 s, and a
            // full bounce tops out near step 71, inside the window.
            if (s > 60) peak = std::max(peak, rb->transform().position().y);
        }
        peaks[i] = peak;
        // The ball goes before the next one is made, so the two runs cannot influence each other.
        destroyImmediate(go);
    }
    // A ball with no bounce stays near its resting height of 0.5, the radius above the ground.
    EXPECT_LT(peaks[0], 0.6f);
    EXPECT_GT(peaks[1], 1.5f);
}

}  // namespace
}  // namespace engine::testing
