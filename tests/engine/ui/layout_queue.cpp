/*
 * Checks that laying out only what changed gives the same result as laying out everything, and
 * that the queue of pending layout work empties once nothing changes. The main test keeps two
 * equal HUDs, applies each change to both, and marks the whole canvas of only one of them before
 * every pass. A change that the queue misses then shows up as a difference between matching nodes.
 * The other tests count what is pending, within one engine and across engines.
 */
#include "engine/ui/layout_queue.h"

#include <functional>

#include "engine/log/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/support/engine_state_cases.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A small HUD: a fitted column of rows (labels in a horizontal group), a grid of cells and a free
// element, under its own canvas.
struct Hud {
    Canvas* canvas = nullptr;
    VerticalLayoutGroup* column = nullptr;
    ContentSizeFitter* columnFitter = nullptr;
    HorizontalLayoutGroup* row = nullptr;
    GridLayoutGroup* grid = nullptr;
    LayoutElement* element = nullptr;
    std::vector<Text*> labels;
    // In order of creation, which some changes rely on by number: 0 Column, 1 Row, 2 to 4 the
    // labels, 5 Spacer, 6 Grid, 7 to 11 the cells, 12 Free. Adding a node earlier in the
    // constructor shifts these numbers.
    std::vector<RectTransform*> nodes;
    RectTransform* free = nullptr;

    // Nodes have to be created through here to be compared, since expectSame() walks the nodes
    // list. The root is left out of it.
    RectTransform& add(const char* name, GameObject& parent, Vector2 size) {
        GameObject* g = GameObject::create(name, &parent.transform());
        RectTransform& rt = RectTransform::of(*g);
        rt.setSizeDelta(size);
        nodes.push_back(&rt);
        return rt;
    }

    explicit Hud(const char* name) {
        GameObject* root = GameObject::create(name);
        canvas = root->addComponent<Canvas>();
        RectTransform& col = add("Column", *root, {400, 100});
        col.setAnchors({0, 1}, {0, 1});
        column = col.gameObject().addComponent<VerticalLayoutGroup>();
        // The column sets its children's heights, so a change of text or preferred height inside
        // it moves the siblings below.
        column->childControlHeight = true;
        column->childForceExpandHeight = false;
        column->spacing = 4;
        columnFitter = col.gameObject().addComponent<ContentSizeFitter>();
        // The column's own height follows its content, so a change in a label can travel through
        // the row and the column up to the fitter.
        columnFitter->verticalFit = FitMode::PreferredSize;
        RectTransform& r = add("Row", col.gameObject(), {400, 40});
        row = r.gameObject().addComponent<HorizontalLayoutGroup>();
        row->childControlWidth = true;
        row->childForceExpandWidth = false;
        for (int i = 0; i < 3; ++i) {
            // The first two labels sit in the row and the third directly in the column, so label
            // changes are tried at two depths.
            RectTransform& l = add("Label", i == 2 ? col.gameObject() : r.gameObject(), {50, 30});
            auto* t = l.gameObject().addComponent<Text>();
            t->text = "label";
            t->fontSize = 20;
            labels.push_back(t);
        }
        element = add("Spacer", col.gameObject(), {10, 10}).gameObject().addComponent<LayoutElement>();
        // Differs from the object's own height of 10, so it matters which of the two the column
        // uses.
        element->preferredHeight = 25;
        RectTransform& g = add("Grid", *root, {330, 300});
        grid = g.gameObject().addComponent<GridLayoutGroup>();
        // Three cells take 300 of the 330 width. The later change to 150 would need 450 for three,
        // so it also changes how the rows wrap.
        grid->cellSize = {100, 60};
        for (int i = 0; i < 5; ++i)
            add("Cell", g.gameObject(), {1, 1});
        free = &add("Free", *root, {80, 80});
        free->setAnchors({1, 0}, {1, 0});
    }
};

// Two identical HUDs get the same changes; one is laid out where it changed, the other whole on every
// pass (the reference). After every pass both must agree exactly.
class LayoutQueueTest : public UITest {
  protected:
    // Marks only the reference as changed and then updates all canvases. The other HUD is laid out
    // only where its own changes put something in the queue; marking it here too would hide every
    // missed change.
    void pass() {
        LayoutQueue::instance().markChanged(reference.canvas->rectTransform());
        Canvas::forceUpdateCanvases();
    }
    void expectSame(const std::string& step) {
        // Stops before the loop if the counts differ, since both lists are read with the same
        // index.
        ASSERT_EQ(changed.nodes.size(), reference.nodes.size());
        for (size_t i = 0; i < changed.nodes.size(); ++i) {
            const RectTransform& a = *changed.nodes[i];
            const RectTransform& b = *reference.nodes[i];
            const Vector3 pa = a.transform().localPosition(), pb = b.transform().localPosition();
            const Rect ra = a.rect(), rb = b.rect();
            // Compares with == and no tolerance: both HUDs should go through the same arithmetic,
            // so even a small difference means that a step was skipped or repeated.
            EXPECT_TRUE(pa.x == pb.x && pa.y == pb.y && ra.x == rb.x && ra.y == rb.y &&
                        ra.width == rb.width && ra.height == rb.height)
                << step << ": node " << i << " (" << a.gameObject().name() << ") at " << pa.x << "," << pa.y
                << " size " << ra.width << "x" << ra.height << ", laid out whole at " << pb.x << "," << pb.y
                << " size " << rb.width << "x" << rb.height;
        }
    }

    // Both HUDs are built alike and live in the same engine, so one update pass handles both.
    Hud changed{"Changed"};
    Hud reference{"Reference"};
};

TEST_F(LayoutQueueTest, LayingOutWhatChangedMatchesLayingOutEverything) {
    struct Change {
        const char* name;
        std::function<void(Hud&)> apply;
    };
    // The changes add up: each one starts from the state left by those before it. "Row shown"
    // needs "row hidden", and the cell move in between relies on the grid still being disabled.
    // Some entries assign a member and others call a setter, as with text and setText(), because
    // both ways have to reach the layout.
    const Change changes[] = {
        {"label text", [](Hud& h) { h.labels[0]->text = "a much longer label"; }},
        {"label set text", [](Hud& h) { h.labels[2]->setText("two\nlines"); }},
        {"label font size", [](Hud& h) { h.labels[1]->fontSize = 32; }},
        {"free size",
         [](Hud& h) {
             h.free->setSizeDelta({120, 40});
         }},
        {"free anchors",
         [](Hud& h) {
             // The anchors now lie apart, so the size of the element also depends on its parent,
             // which matters when the canvas scale changes further down.
             h.free->setAnchors({0.5f, 0.5f}, {1, 1});
         }},
        {"pivot",
         [](Hud& h) {
             h.nodes[1]->setPivot({0, 1});
         }},
        {"group spacing field", [](Hud& h) { h.column->spacing = 11; }},
        {"group padding field", [](Hud& h) { h.row->padding.left = 7; }},
        {"row hidden", [](Hud& h) { h.nodes[1]->gameObject().setActive(false); }},
        {"row shown", [](Hud& h) { h.nodes[1]->gameObject().setActive(true); }},
        {"sibling order", [](Hud& h) { h.nodes[1]->transform().setAsLastSibling(); }},
        {"reparent label",
         [](Hud& h) { h.labels[2]->transform().setParent(&h.nodes[1]->transform(), false); }},
        {"element preferred height", [](Hud& h) { h.element->preferredHeight = 60; }},
        {"element ignores layout", [](Hud& h) { h.element->ignoreLayout = true; }},
        {"grid cell size",
         [](Hud& h) {
             h.grid->cellSize = {150, 50};
         }},
        {"grid disabled", [](Hud& h) { h.grid->setEnabled(false); }},
        {"grid cell moved directly",
         [](Hud& h) {
             // The third cell. The grid is disabled at this point, so no group puts the cell back
             // until the grid is enabled again.
             h.nodes[9]->transform().setLocalPosition({3, 4, 0});
         }},
        {"grid enabled", [](Hud& h) { h.grid->setEnabled(true); }},
        {"grid cell moved again",
         [](Hud& h) {
             // This time the grid is active, so moving one of its cells by hand has to bring the
             // grid into the queue.
             h.nodes[10]->transform().setLocalPosition({-30, 4, 0});
         }},
        {"fitter mode", [](Hud& h) { h.columnFitter->horizontalFit = FitMode::PreferredSize; }},
        {"new column child",
         [](Hud& h) {
             // Created through add(), so the new node joins the comparison from here on.
             RectTransform& n = h.add("New", h.column->gameObject(), {60, 70});
             n.gameObject().addComponent<LayoutElement>()->preferredWidth = 90;
         }},
        // A move keeps the anchored position it gives when the parent's rectangle changes later.
        {"free moved directly",
         [](Hud& h) {
             h.free->transform().setLocalPosition({-40, 25, 0});
         }},
        {"canvas scale", [](Hud& h) { h.canvas->constantScaleFactor = 2; }},
        {"canvas scaling mode", [](Hud& h) { h.canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize; }},
        {"label disabled", [](Hud& h) { h.labels[0]->setEnabled(false); }},
        {"free moved and reparented",
         [](Hud& h) {
             h.free->transform().setLocalPosition({10, -20, 0});
             // Follows the move with no pass in between, so the move has to be taken into account
             // although the parent has already changed. The new parent is the last grid cell.
             h.free->transform().setParent(&h.nodes[11]->transform(), false);
         }},
        {"free moved in its cell",
         [](Hud& h) {
             h.free->transform().setLocalPosition({-10, 20, 0});
         }},
        // The free element's parent gains a layout group: moving it now lays the group out again.
        {"group added over free",
         [](Hud& h) { h.nodes[11]->gameObject().addComponent<VerticalLayoutGroup>(); }},
        {"free moved under a group",
         [](Hud& h) {
             h.free->transform().setLocalPosition({70, 70, 0});
         }},
    };
    // Both HUDs have to agree before any change, so that a later failure belongs to the step it
    // names.
    pass();
    expectSame("first pass");
    for (const Change& c : changes) {
        // Both HUDs are changed before the next pass; a pass in between would compare different
        // states.
        c.apply(changed);
        c.apply(reference);
        // A few passes: what settles over several passes must settle the same way.
        for (int i = 0; i < 3; ++i) {
            pass();
            expectSame(c.name);
        }
    }
    // Reaches the layout from outside, through no element of either HUD. The canvases scale with
    // the screen size by now, so their scale can change along with their rectangle.
    Screen::setSize(700, 1300);
    for (int i = 0; i < 2; ++i) {
        pass();
        expectSame("screen size");
    }
}

TEST_F(LayoutQueueTest, SettledLayoutQueuesNothingAndAChangeQueuesItsLayoutParent) {
    // New HUDs may need several passes to settle. The count covers both of them, so zero means
    // that neither has anything left to do.
    for (int i = 0; i < 3; ++i)
        Canvas::forceUpdateCanvases();
    EXPECT_EQ(LayoutQueue::instance().pendingCount(), 0u);
    Canvas::forceUpdateCanvases();
    EXPECT_EQ(LayoutQueue::instance().pendingCount(), 0u) << "a pass over a settled layout changed something";

    // A label in a row of a fitted column: the column is what lays out again, once.
    changed.labels[0]->setText("longer text");
    changed.labels[0]->rectTransform().setPivot({0.25f, 0.5f});
    changed.labels[1]->rectTransform().setPivot({0.25f, 0.5f});
    // Three changes on two labels leave one entry and not three: both labels lead up to the same
    // column, which is queued once.
    EXPECT_EQ(LayoutQueue::instance().pendingCount(), 1u);
    for (int i = 0; i < 4; ++i)
        Canvas::forceUpdateCanvases();
    EXPECT_EQ(LayoutQueue::instance().pendingCount(), 0u);
}

// What waits for the next pass belongs to the engine whose elements changed.
TEST(LayoutQueueEngineTest, EachEngineLaysOutOnlyItsOwnElements) {
    LogCapture log;
    testsupport::expectStatePerEngine({{"layout queue",
                                        [] {
                                            // The scene is built inside the function, and the
                                            // queue is looked up on each call and not kept, so
                                            // both belong to the engine that is current when the
                                            // function runs.
                                            GameObject* root = GameObject::create("Canvas");
                                            root->addComponent<Canvas>();
                                            GameObject* g = GameObject::create("Label", &root->transform());
                                            RectTransform& rt = RectTransform::of(*g);
                                            rt.setSizeDelta({50, 30});
                                            g->addComponent<Text>()->text = "label";
                                            // Marked explicitly, so that something is pending when
                                            // the function returns, without relying on the setters
                                            // above. The second function returns true only when
                                            // nothing is pending.
                                            LayoutQueue::instance().markChanged(rt);
                                        },
                                        [] { return LayoutQueue::instance().pendingCount() == 0; }}});
}

}  // namespace
}  // namespace engine
