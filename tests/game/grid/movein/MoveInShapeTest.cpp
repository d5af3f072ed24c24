/*
 * Movement and grabbing tests for shapes in a house of rooms. The drag tests feed movements to a
 * held shape through moveBy and look at the grid cell it occupies and, in some, at worldPosition,
 * the free position that follows the finger. The grab rule is tried alone on fake shapes and then
 * through the controller, where touch toggles choose the held shape and move events step it. The
 * tests that drag place their shapes before scene.start().
 */
#include "game/grid/movein/MoveInShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/grid/GridPositionAware.h"
#include "game/grid/movein/GrabRule.h"
#include "tests/game/grid/movein/HouseScene.h"

namespace {

using MoveIn::MoveInShape;
using puzzletest::piece;

// Writes down every cell the shape's grid position stores.
class CellJournal : public engine::Behaviour, public Jam::GridPositionAware {
    PP_TYPE_INLINE(CellJournal, engine::Behaviour)
  public:
    std::vector<IntVec2> cells;
    void handleGridPositionChanged(Jam::GridPosition& position) override {
        cells.push_back(position.getCell());
    }
};

// Room A covers (0..2, 0..2); room B (3..4, 0..1), so house cells (3..4, 2) lie outside every room and a
// wall runs between (3, 1) and (3, 2).
class DragTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.addRoom("A", {0, 0}, {3, 3});
        scene.addRoom("B", {3, 0}, {2, 2});
        scene.layOut();
    }
    Jam::BoardPiece* single() { return piece(&scene.templates->transform(), {{0, 0}}); }

    moveintest::HouseScene scene;
};

TEST_F(DragTest, AStepThroughAWallIsRefusedAndTheFreePositionStopsOnThatAxis) {
    MoveInShape* shape = scene.addShape(single(), {3, 0});
    scene.start();
    shape->setDragged(true);
    // Taken before the first movement, because worldPosition changes as the shape is moved. Cells
    // are 1 unit wide, so the first push of 0.6 crosses the border at 0.5, and the second reaches
    // 1.2, short of the next border at 1.5.
    const float centreZ = shape->worldPosition.z;
    shape->moveBy({0, 0, 0.6f});
    shape->moveBy({0, 0, 0.6f});
    EXPECT_EQ(scene.cellOf(*shape), (IntVec2{3, 1}));
    EXPECT_NEAR(shape->worldPosition.z, centreZ + 1.2f, 1e-5f);
    // A further 0.6 would reach 1.8, past the border at 1.5 where the wall runs. The refused part
    // is dropped each time instead of adding up to 3.6.
    for (int i = 0; i < 4; ++i)
        shape->moveBy({0, 0, 0.6f});
    EXPECT_EQ(scene.cellOf(*shape), (IntVec2{3, 1})) << "the wall above (3, 1) holds";
    EXPECT_NEAR(shape->worldPosition.z, centreZ + 1.2f, 1e-5f) << "pushing on does not wind the finger up";
    // One movement back across the cell border moves the shape at once.
    shape->moveBy({0, 0, -0.8f});
    EXPECT_EQ(scene.cellOf(*shape), (IntVec2{3, 0}));
}

TEST_F(DragTest, ADiagonalMovementStepsAlongXThenAlongZ) {
    MoveInShape* shape = scene.addShape(single(), {1, 1});
    auto* journal = shape->gameObject().addComponent<CellJournal>();
    scene.start();
    shape->setDragged(true);
    shape->moveBy({0.7f, 0, 0.7f});
    // 0.7 passes the half-cell border on both axes. The recorded (2, 1) before (2, 2) shows x
    // going first, and the exact list also rules out a repeated or skipped store.
    EXPECT_EQ(journal->cells, (std::vector<IntVec2>{{2, 1}, {2, 2}}));
    // The free position stays inside the anchor cell: the view leans at most a quarter cell.
    const engine::Vector3 centre = shape->getGridWorldPosition();
    // The free position moved 0.7 while the anchor moved 1, which leaves it 0.7 - 1 = -0.3 from
    // the new centre.
    EXPECT_NEAR(shape->worldPosition.x - centre.x, -0.3f, 1e-5f);
    EXPECT_NEAR(shape->worldPosition.z - centre.z, -0.3f, 1e-5f);
}

TEST_F(DragTest, AMovementThatWouldJumpTwoCellsIsRefused) {
    MoveInShape* shape = scene.addShape(single(), {0, 0});
    scene.start();
    shape->setDragged(true);
    // 1.6 from the centre of column 0 lies past 1.5 and so in column 2. The movement is refused
    // whole; no single step to column 1 is made in its place.
    shape->moveBy({1.6f, 0, 0});
    EXPECT_EQ(scene.cellOf(*shape), (IntVec2{0, 0}));
}

TEST_F(DragTest, NoStepPutsASquareOnAnotherShapeIncludingOneAuthoredAtTheOrigin) {
    // Never moved: it is seen from the level's start all the same.
    MoveInShape* resting = scene.addShape(single(), {0, 0});
    MoveInShape* domino = scene.addShape(piece(&scene.templates->transform(), {{0, 0}, {1, 0}}), {0, 1});
    scene.start();
    // Both lookups work without a move having been made. (1, 1) is the domino's second square, so
    // occupancy covers the whole piece and not the anchor alone.
    EXPECT_EQ(scene.house->getShapeOnCell({0, 0}), resting);
    EXPECT_EQ(scene.house->getShapeOnCell({1, 1}), domino);
    domino->setDragged(true);
    // Down onto (0, 0) and (1, 0): refused by the resting shape.
    domino->moveBy({0, 0, -1});
    EXPECT_EQ(scene.cellOf(*domino), (IntVec2{0, 1}));
    // Its own squares never block it: one step right overlaps where it was.
    domino->moveBy({1, 0, 0});
    EXPECT_EQ(scene.cellOf(*domino), (IntVec2{1, 1}));
    domino->moveBy({0, 0, -1});
    EXPECT_EQ(scene.cellOf(*domino), (IntVec2{1, 0}));
    EXPECT_EQ(scene.house->getShapeOnCell({1, 1}), nullptr) << "it left its old squares";
    EXPECT_EQ(scene.house->getShapeOnCell({2, 0}), domino);
    // Stepping left would cover (0, 0) and (1, 0); the first belongs to the resting shape, so the
    // domino stays and occupancy is unchanged.
    domino->moveBy({-1, 0, 0});
    EXPECT_EQ(scene.cellOf(*domino), (IntVec2{1, 0}));
    EXPECT_EQ(scene.house->getShapeOnCell({0, 0}), resting);
}

TEST_F(DragTest, AShapeStaysInsideTheHouse) {
    MoveInShape* shape = scene.addShape(single(), {0, 0});
    scene.start();
    shape->setDragged(true);
    shape->moveBy({-0.8f, 0, -0.8f});
    EXPECT_EQ(scene.cellOf(*shape), (IntVec2{0, 0}));
}

TEST_F(DragTest, AFreeShapeMovedOnTheGridKeepsItsFreePositionAndItsViewLeansBackTowardIt) {
    MoveInShape* shape = scene.addShape(single(), {0, 0});
    scene.start();
    shape->view->allowEasing = true;
    const engine::Vector3 before = shape->worldPosition;
    // The shape is not held here: moveToGrid changes the cell and leaves worldPosition alone, one
    // full cell behind. The view's lean toward it stops at a quarter cell, hence centre.x - 0.25.
    shape->moveToGrid({1, 0});
    EXPECT_EQ(shape->worldPosition, before);
    const engine::Vector3 centre = shape->getGridWorldPosition();
    EXPECT_NEAR(shape->view->transform().position().x, centre.x - 0.25f, 1e-5f);
    EXPECT_EQ(scene.house->getShapeOnCell({1, 0}), shape);
}

// Shapes whose blocks report set distances, for the grab rule alone.
class FakeBlock : public engine::Behaviour {
    PP_TYPE_INLINE(FakeBlock, engine::Behaviour)
  public:
    float distance = 0;
    float getTouchDistanceToControlPoint() const { return distance; }
};
// findShapeToGrab is a template, called here with fakes, so these members must keep the names it
// reads on the real shapes, views and blocks.
class FakeView : public engine::Behaviour {
    PP_TYPE_INLINE(FakeView, engine::Behaviour)
  public:
    std::vector<engine::Handle<FakeBlock>> blocks;
};
class FakeShape : public engine::Behaviour {
    PP_TYPE_INLINE(FakeShape, engine::Behaviour)
  public:
    bool movingBack = false;
    engine::Handle<FakeView> view;
};

struct GrabCase {
    const char* name;
    // Per shape: its block distances; a shape without any has no view.
    std::vector<std::vector<float>> blocks;
    // May be shorter than blocks; shapes beyond its end count as not moving back.
    std::vector<bool> movingBack;
    int grabbed;  // -1: none
};

class GrabRuleTest : public ::testing::TestWithParam<GrabCase> {};

TEST_P(GrabRuleTest, TheShapeWithTheNearestBlockUnder500PixelsIsGrabbed) {
    const GrabCase& c = GetParam();
    engine::Engine engine;
    std::vector<engine::Handle<FakeShape>> shapes;
    for (size_t i = 0; i < c.blocks.size(); ++i) {
        auto* shape = engine::GameObject::create("Shape")->addComponent<FakeShape>();
        shape->movingBack = i < c.movingBack.size() && c.movingBack[i];
        if (!c.blocks[i].empty()) {
            auto* view = shape->gameObject().addComponent<FakeView>();
            for (const float d : c.blocks[i]) {
                auto* block = engine::GameObject::create("Block")->addComponent<FakeBlock>();
                block->distance = d;
                view->blocks.emplace_back(block);
            }
            shape->view = view;
        }
        shapes.emplace_back(shape);
    }
    FakeShape* grabbed = MoveIn::findShapeToGrab(shapes);
    EXPECT_EQ(grabbed, c.grabbed < 0 ? nullptr : shapes[size_t(c.grabbed)].get());
}

// The first case compares across shapes: the minima are 40, 20 and 90, so index 1 wins. The cases
// around 500 pin the limit as exclusive. GoogleTest builds the test names from the lambda, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrabRuleTest,
    ::testing::Values(GrabCase{"NearestBlockOfAnyShape", {{300, 40}, {60, 20}, {90}}, {}, 1},
                      GrabCase{"ExactlyFiveHundredIsTooFar", {{500}, {500.5f}}, {}, -1},
                      GrabCase{"JustUnderFiveHundred", {{500}, {499.9f}}, {}, 1},
                      GrabCase{"EqualDistancesTheEarlierWins", {{80}, {80}}, {}, 0},
                      GrabCase{"AShapeFlyingBackIsPassedOver", {{10}, {70}}, {true, false}, 1},
                      GrabCase{"AShapeWithoutAViewIsPassedOver", {{}, {120}}, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, TheControllerGrabsTheShapeUnderTheFingerAndEveryToggleFirstLetsGo) {
    MoveInShape* left = scene.addShape(single(), {0, 1});
    MoveInShape* right = scene.addShape(single(), {2, 1});
    engine::Camera* camera = puzzletest::topDownCamera(2.5f, 1.5f);
    scene.start();
    ASSERT_EQ(scene.controller->shapes.size(), 2u);
    const auto blockOf = [](MoveInShape* s) { return s->view->blocks.front()->transform().position(); };

    puzzletest::touchAt(*scene.hub, *camera, blockOf(right), {30, 0});
    scene.plane->toggle(true);
    EXPECT_EQ(scene.controller->draggedShape.get(), right);
    EXPECT_TRUE(right->isDragged());
    // Each move event steps the held shape.
    scene.plane->move({0, 0, 0.7f});
    EXPECT_EQ(scene.cellOf(*right), (IntVec2{2, 2}));
    scene.plane->toggle(false);
    EXPECT_FALSE(right->isDragged());
    EXPECT_EQ(scene.controller->draggedShape.get(), nullptr);

    puzzletest::touchAt(*scene.hub, *camera, blockOf(left));
    scene.plane->toggle(true);
    EXPECT_EQ(scene.controller->draggedShape.get(), left);
    // A second touch down far from every block lets go of the held shape and grabs none.
    puzzletest::touchAt(*scene.hub, *camera, blockOf(left), {0, 600});
    scene.plane->toggle(true);
    EXPECT_FALSE(left->isDragged());
    EXPECT_EQ(scene.controller->draggedShape.get(), nullptr);
    // The shape let go must also stop receiving moves: 1 unit would be enough for a full step if
    // it were still held.
    scene.plane->move({1, 0, 0});
    EXPECT_EQ(scene.cellOf(*left), (IntVec2{0, 1})) << "nothing is held";
}

TEST(MoveInShapeControllerTest, AnEmptyTemplateListMakesNoShapeAndOneContentError) {
    moveintest::HouseScene scene;
    scene.addRoom("A", {0, 0}, {2, 2});
    scene.build();
    EXPECT_EQ(scene.controller->generateShape(), nullptr);
    // The second call repeats the failure, yet the log count stays at one.
    EXPECT_EQ(scene.controller->generateShape(), nullptr);
    EXPECT_EQ(scene.log.count("field \"shapeTemplates\" holds no shape template"), 1u);
    EXPECT_EQ(TransformUtils::find<MoveInShape>(&scene.controller->transform(), 5, true), nullptr);

    scene.refs->shapeTemplates.emplace_back(piece(&scene.templates->transform(), {{0, 0}, {0, 1}}));
    // The same controller recovers once a template is listed. The new shape refers to the template
    // piece itself, and its grid position is already bound to the house grid.
    MoveInShape* made = scene.controller->generateShape();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->piece.get(), scene.refs->shapeTemplates.front().get());
    EXPECT_EQ(made->gridPosition->grid.get(), scene.house->grid.get());
    EXPECT_TRUE(scene.controller->shapes.empty()) << "the spawner lists it";
}

}  // namespace
