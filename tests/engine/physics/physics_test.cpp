/*
 * Checks the static Physics queries (rays, sphere casts, overlaps), layer filtering and the world
 * settings against scenes small enough to work out by hand. Each test places boxes through the
 * fixture's builders, asks a query and compares names and distances; the layer tests also run
 * steps to see what falls through the ground. Queries read the physics world rather than the
 * transforms, so a change made after a collider exists needs a sync or a step before a query sees
 * it. Settings belong to the current engine and do not carry over to a new one.
 */
#include "engine/physics/physics.h"

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaycastReportsTheNearestHitWithPointNormalAndDistance) {
    staticBox("Near", {0, 0, 5});
    staticBox("Far", {0, 0, 9});
    RaycastHit hit;
    // The direction has length 2, yet the distance comes back as 4.5 in metres, so the query must
    // normalise it first.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    // The near face is at 4.5, beyond the limit of 4. The next two rays point away from both boxes
    // and nowhere at all; a zero direction counts as a miss.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(QueryTest, RaycastNamesTheBodyOfTheCollider) {
    Rigidbody* rb = dynamicBox("Body", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.rigidbody.get(), rb);
    EXPECT_EQ(hit.transform(), &rb->transform());
}

TEST_F(QueryTest, ARayStartingInsideAColliderDoesNotReportIt) {
    staticBox("Around", {0, 0, 0}, {2, 2, 2});
    staticBox("Beyond", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Beyond");
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({0, 0, -5});
    ball->addComponent<SphereCollider>()->setRadius(1);
    // The ray starts at the ball's own centre and nothing else lies further along -z, so any hit
    // would be the ball itself.
    EXPECT_FALSE(Physics::raycast({0, 0, -5}, {0, 0, -1}, hit));
    // From outside the same colliders are hit.
    ASSERT_TRUE(Physics::raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Ball");
    // The ball's surface is at z = -6, which is 4 from the start at -10.
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
}

TEST_F(QueryTest, LayerMasksFilterRayHits) {
    GameObject* a = staticBox("OnLayer8", {0, 0, 3});
    a->setLayer(8);
    staticBox("Default", {0, 0, 6});
    RaycastHit hit;
    // A mask has one bit per layer: 1 << 8 admits layer 8 alone, and its complement admits every
    // other layer.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, 1 << 8));
    EXPECT_EQ(hit.gameObject()->name(), "OnLayer8");
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, ~(1 << 8)));
    EXPECT_EQ(hit.gameObject()->name(), "Default");
    // The default mask skips the Ignore Raycast layer.
    a->setLayer(2);
    Physics::syncTransforms();
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Default");
}

TEST_F(QueryTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    GameObject* zone = staticBox("Zone", {0, 0, 3});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    staticBox("Wall", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Zone");
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity,
                                 Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    // This changes what a query does when it names no trigger interaction, as the last ray here
    // shows. The earlier Ignore argument applied to its own call only.
    Physics::setQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    // Created out of distance order, so a list in creation order would fail the checks below.
    staticBox("C", {0, 0, 9});
    staticBox("A", {0, 0, 3});
    staticBox("B", {0, 0, 6});
    const auto hits = Physics::raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name(), "A");
    EXPECT_EQ(hits[1].gameObject()->name(), "B");
    EXPECT_EQ(hits[2].gameObject()->name(), "C");
    // The near faces are at 2.5, 5.5 and 8.5, so a limit of 7 keeps A and B.
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 7).size(), 2u);
}

TEST_F(QueryTest, MovedTransformsAreSeenAfterASyncOrAStep) {
    GameObject* box = staticBox("Box", {0, 0, 5});
    box->transform().setPosition({10, 0, 5});
    // The box has already moved to x = 10, but the world still holds it at its old place, so the
    // ray hits until the sync.
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    Physics::syncTransforms();
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    box->transform().setPosition({0, 0, 5});
    steps();
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(QueryTest, SphereCastReportsTheDistanceTheCentreTravelled) {
    staticBox("Wall", {0, 0, 5});
    staticBox("Touching", {0, 0, -0.9f});
    RaycastHit hit;
    // The wall's face is at z = 4.5 and the sphere's radius is 0.5, so the centre travels 4.0
    // while the contact point lies at 4.5. The offset of 0.3 in x tells the contact point from the
    // centre's path without leaving the flat face.
    ASSERT_TRUE(Physics::sphereCast({0.3f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Wall");
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);
    // The box behind already overlaps the sphere where it starts.
    EXPECT_FALSE(Physics::sphereCast({0, 0, 0}, 0.5f, {0, 0, -1}, hit));
}

TEST_F(QueryTest, OverlapQueriesFindTouchingColliders) {
    staticBox("A", {0, 0, 0});
    staticBox("B", {3, 0, 0});
    GameObject* c = staticBox("C", {0, 3, 0});
    c->setLayer(9);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* x : cs)
            out.push_back(x->gameObject().name());
        return out;
    };
    // A ends at x = 0.5 and B begins at x = 2.5, so both are 1.0 from the centre at 1.5. A radius
    // of 1.05 reaches them and 0.9 does not. C, on layer 9, is likewise 1.0 away from the centre
    // at y = 1.5.
    EXPECT_THAT(names(Physics::overlapSphere({1.5f, 0, 0}, 1.05f)), ::testing::ElementsAre("A", "B"));
    EXPECT_THAT(names(Physics::overlapSphere({1.5f, 0, 0}, 0.9f)), ::testing::IsEmpty());
    EXPECT_THAT(names(Physics::overlapSphere({0, 1.5f, 0}, 1.2f)), ::testing::ElementsAre("A", "C"));
    EXPECT_THAT(names(Physics::overlapSphere({0, 1.5f, 0}, 1.2f, ~(1 << 9))), ::testing::ElementsAre("A"));
    EXPECT_THAT(names(Physics::overlapBox({1.5f, 0, 0}, {0.2f, 0.2f, 0.2f})), ::testing::IsEmpty());
    EXPECT_THAT(names(Physics::overlapBox({1.5f, 0, 0}, {0.2f, 0.2f, 0.2f},
                                          Quaternion::angleAxis(45, Vector3::forward()))),
                ::testing::IsEmpty());
    // The second argument holds half extents: 1.1 covers x from 0.4 to 2.6 and reaches both boxes.
    // Read as a full size it would cover 0.95 to 2.05 and touch neither.
    EXPECT_THAT(names(Physics::overlapBox({1.5f, 0, 0}, {1.1f, 0.2f, 0.2f})),
                ::testing::ElementsAre("A", "B"));
}

TEST_F(QueryTest, IgnoredLayerPairsPassThroughEachOther) {
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(0, 8));
    ground();
    Rigidbody* passes = dynamicBox("Passes", {0, 1, 0});
    passes->gameObject().setLayer(8);
    Rigidbody* lands = dynamicBox("Lands", {3, 1, 0});
    // The pair is unordered: set as (0, 8), it reads back as (8, 0).
    Physics::ignoreLayerCollision(0, 8);
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 0));
    steps(60);
    // The ground's underside is at y = -1, so a centre below that has gone through the slab, not
    // merely sunk into it.
    EXPECT_LT(passes->transform().position().y, -1);
    EXPECT_NEAR(lands->transform().position().y, 0.5f, 0.02f);
    LogCapture log;
    // Layers run from 0 to 31; a number outside that range is reported as an error.
    Physics::ignoreLayerCollision(0, 40);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "0..31"));
}

TEST_F(QueryTest, ALayerCanCollideWithNothing) {
    ground();
    Rigidbody* ghost = dynamicBox("Ghost", {0, 1, 0});
    ghost->gameObject().setLayer(20);
    // The loop includes layer 20 itself, so the body's whole row of the layer matrix is ignored.
    for (int l = 0; l < 32; ++l)
        Physics::ignoreLayerCollision(20, l);
    steps(60);
    EXPECT_LT(ghost->transform().position().y, -1);
}

TEST_F(QueryTest, ASettingsChangeAppliesToAFreshEngineAsDefaults) {
    Physics::setGravity({0, -1, 0});
    Physics::ignoreLayerCollision(3, 4);
    {
        // While this second engine lives, the static calls answer for it and show the defaults.
        // The inner scope matters: its end destroys the engine, after which the first engine's
        // settings are visible again.
        Engine other;
        EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
        EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 4));
    }
    EXPECT_EQ(Physics::gravity(), Vector3(0, -1, 0));
}

}  // namespace
}  // namespace engine::testing
