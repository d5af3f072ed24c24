/*
 * Checks the overlap ratio of two polygon colliders and the copying of a render texture into an
 * image's sprite. The tests build outlines from squares whose areas can be worked out by hand, put
 * them in colliders on fresh game objects, and reach the calculator through its static functions
 * or through a component's generate(). The tracer test follows the same component route, after a
 * camera has filled the texture.
 */
#include "game/util/ColliderOverlap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

using Path = std::vector<engine::Vector2>;

// The corners run counter-clockwise with y pointing up, which gives a positive signed area;
// reversing the list negates that area but leaves the shape as it is.
Path square(float x, float y, float size, bool clockwise = false) {
    Path p{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    if (clockwise) std::reverse(p.begin(), p.end());
    return p;
}

class ColliderOverlapTest : public ::testing::Test {
  protected:
    engine::PolygonCollider2D* collider(std::vector<Path> paths) {
        auto* c = engine::GameObject::create("Outline")->addComponent<engine::PolygonCollider2D>();
        c->paths = std::move(paths);
        return c;
    }
    // Declared before the engine, so it is destroyed after it and outlives anything the engine
    // logs while shutting down.
    engine::LogCapture log;
    engine::Engine engine;
};

// In the shared corner case the overlap is 0.5 * 0.5 = 0.25 and the areas are 1 and 4. Dividing by
// the smaller gives 0.25; the larger would give 0.0625. Winding must not change the sign of the
// result.
TEST_F(ColliderOverlapTest, TheOverlapIsARatioOfTheSmallerArea) {
    struct Case {
        const char* name;
        std::vector<Path> a, b;
        float expected;
    };
    const Case cases[] = {
        {"equal unit squares", {square(0, 0, 1)}, {square(0, 0, 1)}, 1},
        {"both clockwise", {square(0, 0, 1, true)}, {square(0, 0, 1, true)}, 1},
        {"one clockwise", {square(0, 0, 1, true)}, {square(0, 0, 1)}, 1},
        {"a shared corner of 0.5 by 0.5", {square(0, 0, 1)}, {square(0.5f, 0.5f, 2)}, 0.25f},
        {"the smaller inside the larger", {square(0, 0, 4)}, {square(1, 1, 1)}, 1},
        {"disjoint", {square(0, 0, 1)}, {square(3, 3, 1)}, 0},
        {"no paths", {}, {square(0, 0, 1)}, 0},
        // Two parts running opposite ways: their signed areas cancel to a zero total.
        {"a zero area total", {square(0, 0, 1), square(5, 0, 1, true)}, {square(0, 0, 1)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float ratio = ColliderOverlapCalculator::GetOverlapPercentage(collider(c.a), collider(c.b));
        // Dividing by a zero area would give infinity or NaN, so the cases without a usable area
        // have to come out as a plain 0.
        EXPECT_TRUE(std::isfinite(ratio));
        EXPECT_NEAR(ratio, c.expected, 1e-6f);
    }
    EXPECT_EQ(ColliderOverlapCalculator::GetOverlapPercentage(nullptr, collider({square(0, 0, 1)})), 0);
}

TEST_F(ColliderOverlapTest, GenerateLogsTheRatio) {
    auto* calculator = engine::GameObject::create("Calculator")->addComponent<ColliderOverlapCalculator>();
    calculator->a = collider({square(0, 0, 1)});
    calculator->b = collider({square(0.5f, 0.5f, 2)});
    calculator->generate();
    EXPECT_TRUE(log.contains("Overlap percentage: 0.25"));
}

TEST_F(ColliderOverlapTest, PathsBecomeThousandthsTruncatedTowardZero) {
    // 0.0015 scales to 1.5 and becomes 1, and -0.0015 becomes -1; rounding down would give -2
    // there, and rounding to nearest would turn 0.9 into 1.
    engine::PolygonCollider2D* c = collider({{{1.0f, -1.0f}, {0.0015f, -0.0015f}, {0.0004f, 0.0009f}}});
    ClipPath path = ColliderOverlapCalculator::ConvertToClipperPolygon(c, 0);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].x, 1000);
    EXPECT_EQ(path[0].y, -1000);
    EXPECT_EQ(path[1].x, 1);
    EXPECT_EQ(path[1].y, -1);
    EXPECT_EQ(path[2].x, 0);  // closer than a thousandth: collapses onto the origin
    EXPECT_EQ(path[2].y, 0);
    // An index past the last path gives an empty path instead of failing.
    EXPECT_TRUE(ColliderOverlapCalculator::ConvertToClipperPolygon(c, 5).empty());
    // The unit square is 1000 by 1000 after scaling, and its clockwise order makes the area
    // negative: Area keeps the sign.
    EXPECT_DOUBLE_EQ(ColliderOverlapCalculator::Area(ColliderOverlapCalculator::ConvertToClipperPolygon(
                         collider({square(0, 0, 1, true)}), 0)),
                     -1e6);
}

TEST_F(ColliderOverlapTest, TheOutlineTracerShowsACopyOfTheRenderTexture) {
    auto target = std::make_shared<engine::RenderTexture>(4, 2);
    auto* camera = engine::GameObject::create("Camera")->addComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0, 0, 1, 1);
    camera->targetTexture = target;
    // The camera has to render before generate() runs, or the copy would hold no blue.
    camera->render();

    auto* tracer = engine::GameObject::create("Tracer")->addComponent<OutlineTracer>();
    tracer->renderTexture = target;
    tracer->generate();  // no image: nothing is kept
    EXPECT_EQ(tracer->sprite(), nullptr);

    auto* image = engine::GameObject::create("Image")->addComponent<engine::Image>();
    tracer->image = image;
    tracer->generate();
    ASSERT_NE(image->sprite.get(), nullptr);
    const engine::Sprite& sprite = *image->sprite.get();
    EXPECT_EQ(sprite.texture()->width(), 4);
    EXPECT_EQ(sprite.texture()->height(), 2);
    EXPECT_EQ(sprite.texture()->format(), engine::TextureFormat::ARGB32);
    // The corner farthest from the origin, which a copy with swapped width and height would not
    // reach.
    EXPECT_EQ(sprite.texture()->getPixel32(3, 1), (engine::Color32{0, 0, 255, 255}));
    EXPECT_FLOAT_EQ(sprite.pixelsPerUnit(), 100);
    // The pivot is in pixels: half of the width of 4.
    EXPECT_FLOAT_EQ(sprite.pivot().x, 2);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

}  // namespace
