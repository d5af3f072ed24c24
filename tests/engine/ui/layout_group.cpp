/*
 * Checks where the vertical, horizontal and grid groups and the content size fitter put and size
 * their children. Each test builds a panel around the screen centre, forces a canvas update and
 * compares corners in screen units or sizes with values worked out by hand. A changed setting
 * shows in the rectangles only after another Canvas::forceUpdateCanvases(), so every round of
 * expectations has one before it.
 */
#include "engine/ui/layout_group.h"

#include "ui_fixture.h"

namespace engine {
namespace {

using LayoutGroupTest = UITest;

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTop) {
    RectTransform& panel = element("Panel", nullptr, {0, 0}, {300, 500});
    auto* group = panel.gameObject().addComponent<VerticalLayoutGroup>();
    // The 20 is the top padding, and the 10s are the left and right.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    // With both expand flags off, the children keep their own sizes and stay packed together at
    // the start of the panel.
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    RectTransform& a = element("A", &panel.gameObject(), {0, 0}, {100, 50});
    RectTransform& b = element("B", &panel.gameObject(), {0, 0}, {200, 30});
    RectTransform& hidden = element("Hidden", &panel.gameObject(), {0, 0}, {10, 10});
    // An inactive child takes neither height nor spacing, as the preferred height below shows.
    hidden.gameObject().setActive(false);
    Canvas::forceUpdateCanvases();
    // The panel's top-left corner is at (350, 1250) on screen.
    auto topLeft = [](RectTransform& r) { return r.worldCorners()[1]; };
    EXPECT_EQ(topLeft(a), Vector3(360, 1230, 0));
    // A starts at 1250 - 20 = 1230, and B at 1230 - 50 - 5 = 1175.
    EXPECT_EQ(topLeft(b), Vector3(360, 1175, 0));
    EXPECT_EQ(b.rect().size(), Vector2(200, 30));
    // Width is the widest child plus padding, 200 + 10 + 10. Height is 20 + 50 + 5 + 30.
    EXPECT_EQ(group->preferredSize(), Vector2(220, 105));

    group->childAlignment = TextAnchor::UpperCenter;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    Canvas::forceUpdateCanvases();
    // 300 - 10 - 10 = 280. The child leaves no spare width, so centring has nothing to move and
    // the left edge stays at 360.
    EXPECT_EQ(a.rect().width, 280);  // fills the width inside the padding
    EXPECT_EQ(topLeft(a).x, 360);
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesSpaceAndGridWrapsRows) {
    RectTransform& row = element("Row", nullptr, {0, 0}, {300, 100});
    auto* h = row.gameObject().addComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childForceExpandWidth = true;
    RectTransform& a = element("A", &row.gameObject(), {0, 0}, {50, 100});
    RectTransform& b = element("B", &row.gameObject(), {0, 0}, {50, 100});
    Canvas::forceUpdateCanvases();
    // Each child gets half of the 300, replacing its own width of 50. The row starts at 350, so B
    // starts at 500.
    EXPECT_FLOAT_EQ(a.rect().width, 150);
    EXPECT_FLOAT_EQ(b.worldCorners()[0].x, 500);

    RectTransform& grid = element("Grid", nullptr, {0, 0}, {250, 300});
    auto* g = grid.gameObject().addComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    // The cells start at 1 x 1, so the 100 x 50 checked below can only come from cellSize.
    for (int i = 0; i < 5; ++i)
        cells.push_back(&element("Cell", &grid.gameObject(), {0, 0}, {1, 1}));
    Canvas::forceUpdateCanvases();
    // Two per row: 100 + 10 + 100 fits 250, a third does not.
    EXPECT_EQ(cells[1]->worldCorners()[1], Vector3(375 + 110, 1150, 0));
    // The grid's top left corner is at (375, 1150). The second row is one cell and one gap lower:
    // 1150 - 50 - 10 = 1090.
    EXPECT_EQ(cells[2]->worldCorners()[1], Vector3(375, 1090, 0));
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 50));
    // Five cells in two columns make three rows: 100 + 10 + 100 wide and 3 x 50 + 2 x 10 high.
    EXPECT_EQ(g->preferredSize(), Vector2(210, 170));

    // The 210 x 170 block of cells is aligned in the 250 x 300 grid: (40, 130) left over.
    struct Case {
        TextAnchor alignment;
        Vector3 firstCellTopLeft;
    };
    for (const Case& c : {Case{TextAnchor::UpperCenter, {375 + 20, 1150, 0}},
                          Case{TextAnchor::MiddleCenter, {375 + 20, 1150 - 65, 0}},
                          Case{TextAnchor::LowerRight, {375 + 40, 1150 - 130, 0}}}) {
        g->childAlignment = c.alignment;
        Canvas::forceUpdateCanvases();
        EXPECT_EQ(cells[0]->worldCorners()[1], c.firstCellTopLeft) << int(c.alignment);
        // Cell 4 opens the third row, two steps of 60 below cell 0, whatever the alignment.
        EXPECT_EQ(cells[4]->worldCorners()[1], c.firstCellTopLeft + Vector3(0, -120, 0)) << int(c.alignment);
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesTheTextsPreferredSize) {
    RectTransform& label = element("Label", nullptr, {0, 0}, {10, 10});
    auto* text = label.gameObject().addComponent<Text>();
    text->text = "abcdef";
    text->fontSize = 20;
    auto* fitter = label.gameObject().addComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    Canvas::forceUpdateCanvases();
    // Six letters at 10 units each. Only the horizontal fit is set, so the height keeps its
    // original 10.
    EXPECT_FLOAT_EQ(label.rect().width, 60);
    EXPECT_FLOAT_EQ(label.rect().height, 10);
}

}  // namespace
}  // namespace engine
