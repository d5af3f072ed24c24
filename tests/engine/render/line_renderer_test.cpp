// Line renderers: positions, width and colour along the line, bounds and drawing.
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::testing {
namespace {

// Sets up one line per test and reads back either its settings or the geometry it would draw.
// appendBatches turns positions, width and colours into a strip facing the given view, adding to
// the caller's list without drawing anything. This lets the tests check single vertices instead of
// pixels.
class LineRendererTest : public RenderTest {
  protected:
    LineRenderer* line = GameObject::create("Line")->addComponent<LineRenderer>();
};

TEST_F(LineRendererTest, PositionsAreSetByIndexWithinTheCount) {
    EXPECT_EQ(line->positionCount(), 2) << "a new line runs from the origin one unit forward";
    line->setPositionCount(3);
    line->setPosition(2, {1, 2, 3});
    EXPECT_EQ(line->getPosition(2), (Vector3{1, 2, 3}));
    // An index equal to the count is already outside. Writing there logs an error and reading
    // gives zero, with the count unchanged.
    line->setPosition(3, {9, 9, 9});
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "index 3 out of bounds (3 positions)"));
    EXPECT_EQ(line->getPosition(3), Vector3::zero());
    // Negative counts are treated as 0.
    line->setPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
    line->setPositions({{0, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(LineRendererTest, StartAndEndColoursAndWidthsEditTheStyle) {
    line->setStartColor({1, 0, 0, 0.5f});
    line->setEndColor(Color::blue());
    EXPECT_EQ(line->startColor(), (Color{1, 0, 0, 0.5f}));
    // Alpha is interpolated along with the colour: halfway from 0.5 to 1 is 0.75.
    EXPECT_EQ(line->colorGradient().evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.75f}));
    line->setWidthMultiplier(2);
    line->setStartWidth(1);
    line->setEndWidth(0);
    EXPECT_FLOAT_EQ(line->startWidth(), 1);
    EXPECT_FLOAT_EQ(line->endWidth(), 0);
    EXPECT_FLOAT_EQ(line->widthMultiplier(), 2);
    Gradient keyless;
    keyless.setKeys({}, {});
    line->setColorGradient(keyless);
    EXPECT_EQ(line->startColor(), Color::white());
    line->setStartColor(Color::green());  // keys are made again
    EXPECT_EQ(line->startColor(), Color::green());
}

TEST_F(LineRendererTest, StripFacesTheCameraWithWidthAndColourAlongItsLength) {
    line->setPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    line->setColorGradient(Gradient::twoColors(Color::red(), Color::blue()));
    line->style.widthCurve = LinearCurve::linear(1, 3);
    RenderView view;
    view.position = {2, 0, -10};
    std::vector<GeometryBatch> batches;
    line->appendBatches(view, batches);
    ASSERT_EQ(batches.size(), 1u);
    const auto& p = *batches[0].positions;
    // Each point gives two vertices, one on either side: 3 * 2 = 6. Two segments of two triangles
    // make 12 indices. Vertices 2 and 3 therefore belong to the middle point.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(batches[0].indices->size(), 12u);
    EXPECT_NEAR((p[1] - p[0]).magnitude(), 1, 1e-5f);
    EXPECT_NEAR((p[3] - p[2]).magnitude(), 2, 1e-5f) << "halfway the width is halfway along the curve";
    EXPECT_NEAR((p[5] - p[4]).magnitude(), 3, 1e-5f);
    EXPECT_NEAR(std::abs(p[1].y - p[0].y), 1, 1e-3f) << "the strip lies across the view, in the y direction";
    // The middle point lies at half the length, so it has an equal mix of red and blue.
    EXPECT_EQ((*batches[0].colors)[2], (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_FALSE(batches[0].cullBackFaces);
    EXPECT_EQ(batches[0].material, defaultLineMaterial().get());
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndBoundsCoverTheWidth) {
    line->useWorldSpace = false;
    line->transform().setPosition({10, 0, 0});
    line->setPositions({{0, 0, 0}, {0, 2, 0}});
    line->setWidthMultiplier(0.5f);
    const Bounds b = line->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-5f);
    // The points span 2 in y and half the width is added at each end: 2 + 2 * 0.25 = 2.5.
    EXPECT_NEAR(b.size().y, 2.5f, 1e-5f);
    std::vector<GeometryBatch> batches;
    line->appendBatches(RenderView{}, batches);
    ASSERT_EQ(batches.size(), 1u);
    // An edge vertex lies up to 0.25 from the line, hence the wide tolerance around 10.
    EXPECT_NEAR((*batches[0].positions)[0].x, 10, 0.3f);
    line->setPositionCount(1);
    // Without this the batch from the first call would still be in the list, since appendBatches
    // only adds.
    batches.clear();
    line->appendBatches(RenderView{}, batches);
    EXPECT_TRUE(batches.empty()) << "one point draws nothing";
}

}  // namespace
}  // namespace engine::testing
