/*
 * Exercises the path holder and the platform step helpers on one object that carries both the path
 * creator and the holder. The holder reads its path through the bezierPath pointer set in SetUp,
 * so a test can swap the curve and ask again. The delayed helper runs as a task on a component and
 * makes progress only while frames run.
 */
#include "game/grid/roadmesh/BezierPathHolder.h"

#include <gtest/gtest.h>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/roadmesh/PlatformSteps.h"

namespace {

class BezierPathHolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::create("Holder");
        path = object->addComponent<engine::PathCreator>();
        holder = object->addComponent<BezierPathHolder>();
        holder->bezierPath = path;
    }
    engine::LogCapture log;
    engine::Engine engine;
    engine::PathCreator* path = nullptr;
    BezierPathHolder* holder = nullptr;
};

TEST_F(BezierPathHolderTest, StraightMeansFlatAndAlongOneHorizontalAxis) {
    struct Case {
        std::vector<engine::Vector3> anchors;
        bool straight;
    };
    // The diagonal from (0, 0, 0) to (3, 0, 3) is a line, yet it fails because x and z both
    // change; the last case fails because it rises by 1.
    for (const Case& c : {Case{{{0, 0, 0}, {0, 0, 5}}, true}, Case{{{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, true},
                          Case{{{0, 0, 0}, {3, 0, 3}}, false}, Case{{{0, 0, 0}, {0, 1, 5}}, false}}) {
        path->setBezierPath(engine::BezierPath(c.anchors));
        EXPECT_EQ(holder->isStraightPath(), c.straight) << c.anchors.back().x << "," << c.anchors.back().z;
    }
}

TEST_F(BezierPathHolderTest, MeshColliderReplacesEveryColliderAndTakesTheMesh) {
    engine::GameObject& object = holder->gameObject();
    object.addComponent<engine::BoxCollider>();
    object.addComponent<engine::SphereCollider>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh->setTriangles({0, 2, 1});
    // The mesh has to be on the filter before the call, since the new collider takes its triangles
    // from there.
    object.addComponent<engine::MeshFilter>()->setSharedMesh(mesh);

    holder->recreateMeshCollider();
    // Asking for the base type would also find a leftover box or sphere, so a count of one proves
    // both were removed.
    const std::vector<engine::Collider*> colliders = object.getComponents<engine::Collider>();
    ASSERT_EQ(colliders.size(), 1u);
    auto* collider = dynamic_cast<engine::MeshCollider*>(colliders[0]);
    ASSERT_NE(collider, nullptr);
    ASSERT_TRUE(collider->mesh());
    EXPECT_EQ(collider->mesh()->triangles, (std::vector<int>{0, 2, 1}));
}

TEST_F(BezierPathHolderTest, PlatformStepsHelpers) {
    path->setBezierPath(engine::BezierPath({{0, 0, 0}, {4, 0, 0}}));
    // One cubic segment has points 0 to 3, so index 3 is the end anchor. The vector is added to
    // it: (4, 0, 0) becomes (4, 2, 0).
    PlatformSteps::movePathPoint(*path, 3, {0, 2, 0});
    EXPECT_EQ(path->bezierPath().getPoint(3), engine::Vector3(4, 2, 0));

    auto* creator = holder->gameObject().addComponent<RoadMeshCreator>();
    auto* steps = holder->gameObject().addComponent<PlatformSteps>();
    steps->startTask(PlatformSteps::doDisableAutoUpdate(creator));
    // 252 frames of 1/64 s make 3.9375 s, just short of the switch; six more reach 4.03125 s. The
    // step is exact in binary, so no rounding error builds up.
    engine.runFrames(63 * 4, 1.0f / 64.0f);
    EXPECT_TRUE(creator->autoUpdate);
    engine.runFrames(6, 1.0f / 64.0f);
    EXPECT_FALSE(creator->autoUpdate);
}

}  // namespace
