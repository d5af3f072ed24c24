/*
 * Checks the layout arithmetic of RectTransform inside the fixture's canvas, where one unit is one
 * screen pixel until a test changes the scale. The tests build elements with element(), then
 * change anchors, pivot, offsets or the parent and read back the local rect, the anchored
 * position, the transform or the world corners. No frame is run anywhere here, so a value read
 * right after a change has to be up to date already.
 */
#include "engine/ui/rect_transform.h"

#include "ui_fixture.h"

namespace engine {
namespace {

using RectTransformTest = UITest;

TEST_F(RectTransformTest, RectAndPositionFollowAnchorsPivotAndSizeDelta) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;         // local
        Vector2 localPos;  // in the 400 x 200 parent centred on its pivot
    };
    // The local position is the anchor point, measured from the parent's centre, plus the anchored
    // position. In the third case the anchor is the corner (-200, -100), so (5, 6) lands at (-195,
    // -94). In the fourth it is the top edge at y = 100, and -10 gives 90; the pivot at the top
    // makes the rect span -60 to 0.
    const Case cases[] = {
        // Centred point anchors: size is sizeDelta, position is the anchored position.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
        // Stretched: parent size plus sizeDelta.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {0, 0}},
        // Bottom-left anchor, pivot at its own bottom-left.
        {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {5, 6}, {0, 0, 30, 40}, {-195, -94}},
        // Top edge stretched horizontally, pivot at the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10}, {-200, -60, 400, 60}, {0, 90}},
    };
    RectTransform& parent = element("Parent", nullptr, {0, 0}, {400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y);
        RectTransform& rt = element("Child", &parent.gameObject(), {0, 0}, {0, 0});
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchored);
        EXPECT_EQ(rt.rect(), c.rect);
        EXPECT_EQ(rt.transform().localPosition().xy(), c.localPos);
        EXPECT_EQ(rt.anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndMovesTheTransform) {
    RectTransform& parent = element("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform& child = element("Child", &parent.gameObject(), {0, 0}, {20, 20});
    child.setAnchors({1, 1}, {1, 1});
    child.setAnchoredPosition({-10, -10});
    // The top-right anchor of a 400 x 200 parent is (200, 100) from its centre, less 10 on each
    // axis.
    EXPECT_EQ(child.transform().localPosition().xy(), Vector2(190, 90));
    parent.setSizeDelta({600, 400});
    EXPECT_EQ(child.anchoredPosition(), Vector2(-10, -10));
    // The anchor corner has moved to (300, 200), so the same offset of -10 now gives (290, 190).
    EXPECT_EQ(child.transform().localPosition().xy(), Vector2(290, 190));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyChangesTheAnchoredPosition) {
    RectTransform& parent = element("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform& child = element("Child", &parent.gameObject(), {0, 0}, {20, 20});
    child.setAnchors({0, 0}, {0, 0});
    child.transform().setLocalPosition({-150, -50, 0});
    // The anchor is the parent's corner (-200, -100); from there to (-150, -50) is (50, 50).
    EXPECT_EQ(child.anchoredPosition(), Vector2(50, 50));
    // World moves too (a tween on the position): the canvas is in pixels, centred at (500, 1000).
    child.transform().setPosition({600, 1000, 0});
    // World (600, 1000) is (100, 0) from the parent's centre, which is (300, 100) from its
    // bottom-left anchor.
    EXPECT_EQ(child.anchoredPosition(), Vector2(300, 100));
}

TEST_F(RectTransformTest, OffsetsAndSizeHelpers) {
    RectTransform& parent = element("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform& child = element("Child", &parent.gameObject(), {0, 0}, {0, 0});
    child.setAnchors({0, 0}, {1, 1});
    child.setOffsetMin({10, 20});
    child.setOffsetMax({-30, -40});
    // Between stretched anchors the offsets are insets: 400 - 10 - 30 = 360 wide and 200 - 20 - 40
    // = 140 high.
    EXPECT_EQ(child.rect().size(), Vector2(360, 140));
    EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));
    child.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child.rect().width, 100);
    child.setInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 50);
    EXPECT_FLOAT_EQ(child.rect().width, 50);
    const auto corners = child.worldCorners();
    // The parent's left edge is at 500 - 200 = 300 on screen.
    EXPECT_FLOAT_EQ(corners[0].x, 305);
    EXPECT_FLOAT_EQ(corners[2].x, 355);
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInCanvasUnits) {
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {500, 1000};
    canvas->matchWidthOrHeight = 0;
    // A match of 0 takes the scale from the width alone: 1000 / 500 = 2.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(canvas->size(), Vector2(500, 1000));
    RectTransform& full = element("Full", nullptr, {0, 0}, {0, 0});
    full.setAnchors({0, 0}, {1, 1});
    const auto corners = full.worldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1000, 2000, 0));
    // The screen changes: the canvas follows at the next refresh, children with it.
    Screen::setSize(2000, 2000);
    // A match of 1 uses the height: 2000 / 1000 keeps the scale at 2, where the width would give
    // 2000 / 500 = 4.
    canvas->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(full.worldCorners()[2], Vector3(2000, 2000, 0));
}

TEST_F(RectTransformTest, RootCanvasIgnoresItsParentsPose) {
    GameObject* level = GameObject::create("Level");
    level->transform().setPosition({50, -20, 7});
    level->transform().setLocalScale({2, 2, 2});
    canvasObject->transform().setParent(&level->transform());
    RectTransform& e = element("E", nullptr, {100, 0}, {10, 10});
    // The element is 100 right of the screen centre (500, 1000), with no trace of the level's
    // offset, depth or doubled scale.
    EXPECT_EQ(e.transform().position(), Vector3(600, 1000, 0));
}

TEST_F(RectTransformTest, SafeAreaStyleAnchorsFitAChildToAScreenRegion) {
    RectTransform& safe = element("SafeArea", nullptr, {0, 0}, {0, 0});
    safe.setAnchors({0, 100.f / 2000.f}, {1, 1900.f / 2000.f});
    const auto c = safe.worldCorners();
    // With a zero size delta the corners lie exactly on the anchors: 0.05 and 0.95 of 2000 pixels
    // are 100 and 1900.
    EXPECT_EQ(c[0], Vector3(0, 100, 0));
    EXPECT_EQ(c[2], Vector3(1000, 1900, 0));
}

}  // namespace
}  // namespace engine
