// Trail renderers: recording while moving, expiry, clearing, emitting and self-destruction.
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::testing {
namespace {

// The members are set up in the order they are declared, so go must stay above trail, which is
// added to it. Each frame() advances time by 0.1 seconds, the unit behind the ages in the tests.
class TrailTest : public RenderTest {
  protected:
    GameObject* go = GameObject::create("Trail");
    TrailRenderer* trail = go->addComponent<TrailRenderer>();
    void frame() { engine.step(0.1f); }
};

TEST_F(TrailTest, RecordsAPointEachFrameTheObjectMovedFarEnough) {
    trail->time = 1.0f;
    trail->minVertexDistance = 0.5f;
    frame();
    EXPECT_EQ(trail->positionCount(), 1);
    go->transform().setPosition({0.3f, 0, 0});
    frame();
    EXPECT_EQ(trail->positionCount(), 1) << "closer than the minimum distance";
    go->transform().setPosition({1, 0, 0});
    frame();
    go->transform().setPosition({2, 0, 0});
    frame();
    // Points come back oldest first, and the skipped one at 0.3 is missing.
    EXPECT_EQ(trail->getPositions(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
}

TEST_F(TrailTest, PointsExpireAfterTheirLifetime) {
    trail->time = 0.25f;
    frame();  // t = 0: point at origin
    go->transform().setPosition({1, 0, 0});
    frame();  // t = 0.1
    frame();
    frame();  // t = 0.3: the first point is 0.3 old
    // The second point was recorded at 0.1 and is 0.2 old, still below the lifetime of 0.25.
    EXPECT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->getPosition(0), (Vector3{1, 0, 0}));
    trail->clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailTest, NotEmittingOrDisabledRecordsNothing) {
    trail->emitting = false;
    frame();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    trail->setEnabled(false);
    frame();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->setEnabled(true);
    // A point added by hand is stored at once, without waiting for a frame.
    trail->addPosition({5, 5, 5});
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailTest, DrawsFromTheHeadThroughTheRecordedPoints) {
    frame();
    go->transform().setPosition({0, 2, 0});
    frame();
    // No frame follows this move, so (0, 3, 0) is not recorded. The strip still begins there,
    // because the head is read from the transform when the batch is built.
    go->transform().setPosition({0, 3, 0});
    std::vector<GeometryBatch> batches;
    RenderView view;
    view.position = {0, 0, -10};
    trail->appendBatches(view, batches);
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].positions->size(), 6u) << "head plus two recorded points";
    // Every point gives two vertices, one to each side of the path, so their average is the point
    // itself.
    EXPECT_NEAR(((*batches[0].positions)[0] + (*batches[0].positions)[1]).y / 2, 3, 1e-5f)
        << "the head first";
}

TEST_F(TrailTest, AutodestructRemovesTheObjectOnceEveryPointExpired) {
    trail->time = 0.15f;
    trail->autodestruct = true;
    // The id is taken up front because go must not be used once the object is destroyed. The
    // object stands still, so no new point keeps the trail alive.
    const ObjectId id = go->id();
    frame();
    EXPECT_TRUE(Object::isAlive(id));
    frame();
    frame();
    frame();
    EXPECT_FALSE(Object::isAlive(id));
}

}  // namespace
}  // namespace engine::testing
