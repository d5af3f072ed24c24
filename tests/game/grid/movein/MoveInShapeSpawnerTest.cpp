/*
 * Spawner tests that run the real component inside a small house of two 3 by 3 rooms, and check
 * how it ranks its cells, when it places a shape and when it pushes one onward. SetUp builds the
 * scene but does not start it, so a test can still add shapes by hand before scene.start(). After
 * that runSeconds moves game time on, and spawned() reads the results back from the controller's
 * shape list.
 */
#include "game/grid/movein/MoveInShapeSpawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/grid/movein/MoveInShapeController.h"
#include "tests/game/grid/movein/HouseScene.h"

namespace {

using MoveIn::MoveInShape;
using MoveIn::MoveInShapeSpawner;
using puzzletest::piece;

// Room A (0..2, 0..2) serves as the spawner's room; its right column borders room B (3..5, 0..2).
class SpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MoveIn::MoveInRoom* a = scene.addRoom("A", {0, 0}, {3, 3});
        scene.addRoom("B", {3, 0}, {3, 3});
        scene.refs->shapeTemplates.emplace_back(piece(&scene.templates->transform(), {{0, 0}}));
        engine::GameObject* object = engine::GameObject::create("Spawner", &scene.root->transform());
        area = object->addComponent<Jam::Grid>();
        area->gridWidth = 3;
        area->gridHeight = 3;
        spawner = object->addComponent<MoveInShapeSpawner>();
        spawner->room = a;
        spawner->grid = area;
        scene.layOut();
    }
    // The shapes the spawner placed, in the order placed.
    std::vector<MoveInShape*> spawned() const {
        std::vector<MoveInShape*> out;
        // A null handle is skipped before it is dereferenced. Shapes added by a test can sit in
        // the same list, so the name and the blocker pointer keep them out.
        for (const auto& shape : scene.controller->shapes)
            if (shape && shape->gameObject().name() == "Shape" && shape.get() != blocker)
                out.push_back(shape.get());
        return out;
    }
    // Runs whole seconds of game time (60 frames each).
    void runSeconds(int seconds) { scene.engine.runFrames(60 * seconds); }

    moveintest::HouseScene scene;
    Jam::Grid* area = nullptr;
    MoveInShapeSpawner* spawner = nullptr;
    MoveInShape* blocker = nullptr;
};

TEST_F(SpawnerTest, DepthsCountFromTheBorderWithTheNeighbouringRoom) {
    scene.start();
    EXPECT_EQ(spawner->direction, IntVec2::right);
    ASSERT_EQ(spawner->cellValues.size(), 9u);
    // The value is the distance in columns to room B: column 0 gives 3, column 2 beside the border
    // gives 1, and y has no influence.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(spawner->getCellValue(x, y)->value, 3 - x) << x << ", " << y;
    // Deepest first; equal depths in the order the search reached them, the same on every run.
    std::vector<IntVec2> order;
    for (const auto* value : spawner->cellValues)
        order.push_back(value->cell);
    EXPECT_EQ(order,
              (std::vector<IntVec2>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(spawner->getCellValue(3, 0), nullptr) << "outside the area";
}

TEST_F(SpawnerTest, AShapeIsPlacedInTheDeepestColumnAndPushedTowardTheOtherRoomOnceASecond) {
    scene.start();
    runSeconds(1);
    ASSERT_EQ(spawned().size(), 1u);
    MoveInShape* first = spawned().front();
    EXPECT_EQ(scene.cellOf(*first), (IntVec2{0, 0}));
    EXPECT_TRUE(first->gameObject().activeSelf());
    ASSERT_TRUE(first->view);
    std::vector<IntVec2> cells{scene.cellOf(*first)};
    // A position is stored only when it differs from the last one, so the seconds a shape spends
    // at rest in column 2 add no entries.
    for (int second = 0; second < 5; ++second) {
        runSeconds(1);
        if (scene.cellOf(*first) != cells.back()) cells.push_back(scene.cellOf(*first));
    }
    // One cell a second, stopping where the next step would enter room B.
    EXPECT_EQ(cells, (std::vector<IntVec2>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_GE(spawned().size(), 2u) << "the monitor goes on placing shapes";
}

TEST_F(SpawnerTest, AHeldShapeIsNotPushedUntilItIsLetGo) {
    scene.start();
    runSeconds(1);
    ASSERT_EQ(spawned().size(), 1u);
    MoveInShape* first = spawned().front();
    first->setDragged(true);
    // Three seconds would carry a free shape to (2, 0). After the release a single step follows,
    // so the missed pushes are not made up.
    runSeconds(3);
    EXPECT_EQ(scene.cellOf(*first), (IntVec2{0, 0}));
    first->setDragged(false);
    runSeconds(1);
    EXPECT_EQ(scene.cellOf(*first), (IntVec2{1, 0}));
}

TEST_F(SpawnerTest, WhenTheDeepestCellIsTakenNoOtherCellIsTried) {
    blocker = scene.addShape(piece(&scene.templates->transform(), {{0, 0}}), {0, 0});
    blocker->gameObject().setName("Blocker");
    scene.start();
    runSeconds(3);
    EXPECT_TRUE(spawned().empty()) << "(0, 1) and the rest stay unused while (0, 0) is taken";
    // (1, 2) is still inside the spawner's area, so the next placement depends on (0, 0) being
    // free and not on an empty area.
    blocker->moveToGrid({1, 2});
    runSeconds(1);
    ASSERT_EQ(spawned().size(), 1u);
    EXPECT_EQ(scene.cellOf(*spawned().front()), (IntVec2{0, 0}));
}

}  // namespace
