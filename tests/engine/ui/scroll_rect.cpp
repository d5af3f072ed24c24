#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>
#include <vector>

#include "ui_fixture.h"

namespace engine {
namespace {

// A 200 x 200 viewport at the canvas centre (screen x 400..600, y 900..1100) holding a 200 x 600 list,
// centred on it at first: 200 units of list above and below the view.
class ScrollRectTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        Image& view = image("View", nullptr, {0, 0}, {200, 200});
        content = &element("List", &view.gameObject(), {0, 0}, {200, 600});
        scroll = view.gameObject().addComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->onValueChanged.addListener([this](Vector2 p) { positions.push_back(p); });
    }
    // Presses at the view's centre, moves by `by` in `steps` frames (one move per frame) and keeps the
    // finger down.
    void dragBy(Vector2 by, int steps) {
        const Vector2 from{500, 1000};
        InputInjector::beginTouch(0, from);
        for (int k = 1; k <= steps; ++k) {
            InputInjector::nextFrame();
            InputInjector::moveTouch(0, from + by * (float(k) / float(steps)));
        }
        engine.runFrames(steps + 1);
        last = from + by;
    }
    void release() {
        InputInjector::endTouch(0, last);
        frame();
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> positions;
    Vector2 last;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentByThePointersMovementInCanvasUnits) {
    struct Case {
        float scale;
        Vector2 drag;    // screen pixels
        float expected;  // the list's position afterwards
    };
    const Case cases[] = {
        {1, {0, 60}, 60},     // up by the pointer's movement
        {2, {0, 60}, 30},     // pixels are half a canvas unit at scale 2
        {1, {80, -50}, -50},  // the horizontal part is ignored: the view scrolls vertically only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        canvas->constantScaleFactor = c.scale;
        content->setAnchoredPosition({0, 0});
        dragBy(c.drag, 3);
        EXPECT_TRUE(scroll->isDragging());
        EXPECT_NEAR(y(), c.expected, 1e-3f);
        EXPECT_EQ(content->anchoredPosition().x, 0);
        release();
        EXPECT_FALSE(scroll->isDragging());
    }
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEdgesAndElasticSpringsBack) {
    scroll->movementType = ScrollMovementType::Clamped;
    dragBy({0, 500}, 5);
    EXPECT_NEAR(y(), 200, 1e-3f) << "the list's lower edge stays at the view's";
    release();
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);

    scroll->movementType = ScrollMovementType::Elastic;
    content->setAnchoredPosition({0, 0});
    dragBy({0, -300}, 3);
    EXPECT_NEAR(y(), -300, 1e-3f) << "elastic movement goes past the edge while dragged";
    release();
    engine.runFrames(120);
    EXPECT_NEAR(y(), -200, 0.5f) << "and springs back to it after the release";
}

TEST_F(ScrollRectTest, InertiaKeepsMovingAfterTheReleaseAndSlowsDown) {
    scroll->inertia = true;
    scroll->movementType = ScrollMovementType::Unrestricted;
    dragBy({0, 60}, 3);  // 20 units a frame
    const float released = y();
    EXPECT_GT(scroll->velocity().y, 0);
    release();
    const float speedAtRelease = scroll->velocity().y;
    engine.runFrames(10);
    EXPECT_GT(y(), released) << "it goes on in the drag's direction";
    EXPECT_LT(scroll->velocity().y, speedAtRelease);
    engine.runFrames(600);
    EXPECT_EQ(scroll->velocity(), Vector2()) << "and comes to rest";
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheListsRangeAndReportsChanges) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
    scroll->setNormalizedPosition({0, 1});
    EXPECT_NEAR(y(), -200, 1e-3f) << "1: the list's upper edge at the view's";
    scroll->setNormalizedPosition({0, 0});
    EXPECT_NEAR(y(), 200, 1e-3f);
    scroll->setNormalizedPosition({0, 7});
    EXPECT_NEAR(y(), -200, 1e-3f) << "clamped to 0..1";
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_NEAR(positions[0].y, 1, 1e-4f);
    EXPECT_NEAR(positions[1].y, 0, 1e-4f);
    EXPECT_NEAR(positions[2].y, 1, 1e-4f);
}

TEST_F(ScrollRectTest, ADragOnACanvasWithoutAUsableScaleMovesNothing) {
    // An infinite reference resolution makes the canvas scale NaN; pixels have no size in canvas units.
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::infinity()};
    PointerEventData e;
    e.delta = {0, 60};
    scroll->onBeginDrag(e);
    scroll->onDrag(e);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(std::isfinite(scroll->velocity().y));
    EXPECT_TRUE(positions.empty());
}

}  // namespace
}  // namespace engine
