/*
 * Checks a helper that copies the vertices of a path into a line renderer and reports the offset
 * between the path's ends. One test has a complete set-up, the other lacks the path creator and
 * expects a logged message, an untouched line and a zero offset.
 */
#include "game/util/DrawRenderLineAlongPath.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/pathscene/path_creator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

// The path bends out to z 1 in the middle, but the offset depends on its ends alone: (4, 0, 0) -
// (0, 0, 0).
TEST(DrawRenderLineAlongPathTest, GenerateGivesTheLineEveryVertexAndTheDeltaSpansThePath) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("Path");
    auto* creator = object->addComponent<engine::PathCreator>();
    creator->setBezierPath(engine::BezierPath({{0, 0, 0}, {2, 0, 1}, {4, 0, 0}}));
    auto* line = object->addComponent<engine::LineRenderer>();
    auto* drawer = object->addComponent<DrawRenderLineAlongPath>();
    drawer->lineRenderer = line;
    drawer->pathCreator = creator;
    engine.runFrames(1);

    drawer->generate();
    const engine::VertexPath& path = creator->path();
    // Must hold before the loop, which reads one line position for each path point.
    ASSERT_EQ(line->positionCount(), path.numPoints());
    for (int i = 0; i < path.numPoints(); ++i)
        EXPECT_EQ(line->getPosition(i), path.point(i));
    const engine::Vector3 delta = drawer->getDeltaBetweenStartAndEnd();
    EXPECT_NEAR(delta.x, 4, 1e-4f);
    EXPECT_NEAR(delta.z, 0, 1e-4f);
}

// The point count is compared with the one read beforehand, so the test does not depend on how
// many points a new line has.
TEST(DrawRenderLineAlongPathTest, WithoutAPathHolderGenerateReportsAndLeavesTheLine) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("Path");
    auto* line = object->addComponent<engine::LineRenderer>();
    auto* drawer = object->addComponent<DrawRenderLineAlongPath>();
    drawer->lineRenderer = line;
    const int before = line->positionCount();
    drawer->generate();
    EXPECT_EQ(line->positionCount(), before);
    EXPECT_TRUE(log.contains("DrawRenderLineAlongPath on Path needs"));
    EXPECT_EQ(drawer->getDeltaBetweenStartAndEnd(), engine::Vector3(0, 0, 0));
}

}  // namespace
