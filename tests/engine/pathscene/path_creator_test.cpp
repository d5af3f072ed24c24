/*
 * Drives a path component through its life: no path at first, then one from default data, from
 * code or from reflected content fields. The editable Bezier path is the source, and the vertex
 * path sampled from it is what the tests read back. Changes to the source, the accuracy or the
 * transform must show up in the next read of path(), while reads without a change must return the
 * same object.
 */
#include "engine/pathscene/path_creator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/math/printers.h"

namespace engine::testing {
namespace {

// The log and engine members are declared before the pointers, so both exist when the constructor
// body creates the object.
class PathCreatorTest : public ::testing::Test {
  protected:
    PathCreatorTest() {
        object = GameObject::create("RoadPath");
        creator = object->addComponent<PathCreator>();
    }
    LogCapture log;
    Engine engine;
    GameObject* object;
    PathCreator* creator;
};

TEST_F(PathCreatorTest, WithoutAPathItSaysSoInsteadOfHandingOutAnEmptyOne) {
    EXPECT_FALSE(creator->hasPath());
    EXPECT_THROW(creator->path(), std::logic_error);
    EXPECT_THROW(creator->bezierPath(), std::logic_error);
    // With true the default path lies in the xz plane; it comes with three anchors, so it is
    // usable at once.
    creator->initializeEditorData(true);
    ASSERT_TRUE(creator->hasPath());
    EXPECT_EQ(creator->bezierPath().space(), PathSpace::xz);
    EXPECT_EQ(creator->bezierPath().numAnchors(), 3);
}

TEST_F(PathCreatorTest, VertexPathIsInWorldSpaceAndFollowsTheTransform) {
    creator->setBezierPath(BezierPath({{0, 0, 0}, {4, 0, 0}}));
    EXPECT_NEAR(creator->path().length(), 4, 1e-4f);
    EXPECT_EQ(creator->path().getPointAtTime(1, EndOfPathInstruction::Stop), Vector3(4, 0, 0));
    object->transform().setPosition({0, 1, 0});
    // The Bezier points were not touched: raising the object by 1 alone lifts the end from (4, 0,
    // 0) to (4, 1, 0).
    EXPECT_EQ(creator->path().getPointAtTime(1, EndOfPathInstruction::Stop), Vector3(4, 1, 0));
}

TEST_F(PathCreatorTest, RebuildsOnlyAfterAChangeAndTellsItsListeners) {
    creator->setBezierPath(BezierPath({{0, 0, 0}, {2, 0, 0}, {4, 0, 2}}));
    int updates = 0;
    creator->pathUpdated.connect([&] { ++updates; });
    const VertexPath* first = &creator->path();
    // An unchanged path comes back at the same address, so callers may read it repeatedly without
    // causing a rebuild or a notification.
    EXPECT_EQ(&creator->path(), first);
    EXPECT_EQ(updates, 0);
    // Each segment adds three points, two controls and an anchor, so the anchors sit at 0, 3 and
    // 6, and 6 is the end of the path.
    creator->bezierPath().movePoint(6, {4, 0, 4});
    EXPECT_EQ(creator->path().getPointAtTime(1, EndOfPathInstruction::Stop), Vector3(4, 0, 4));
    EXPECT_EQ(updates, 1);
    const int before = creator->path().numPoints();
    creator->setVertexPathAccuracy(0, 0);
    EXPECT_GT(creator->path().numPoints(), before);  // densest sampling
    EXPECT_EQ(updates, 2);
}

TEST_F(PathCreatorTest, ContentAnchorsMakeThePathAndTooFewAreReported) {
    // Fields are written through reflection as raw addresses, so each cast must name the exact
    // type of the field.
    const TypeInfo& type = creator->type();
    *static_cast<std::vector<Vector3>*>(type.findField("anchors")->address(creator)) = {{0, 0, 0}, {0, 0, 3}};
    *static_cast<bool*>(type.findField("isClosed")->address(creator)) = false;
    // Raw writes go straight to memory and notify nobody; this call makes the component build its
    // path from the new values.
    creator->onFieldsChanged();
    ASSERT_TRUE(creator->hasPath());
    EXPECT_NEAR(creator->path().length(), 3, 1e-4f);
    *static_cast<std::vector<Vector3>*>(type.findField("anchors")->address(creator)) = {{1, 1, 1}};
    creator->onFieldsChanged();
    // A single anchor also discards the path built before, so no stale path stays readable.
    EXPECT_FALSE(creator->hasPath());
    EXPECT_TRUE(log.contains("PathCreator: a path needs at least two anchors"));
}

}  // namespace
}  // namespace engine::testing
