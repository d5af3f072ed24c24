/*
 * Drives a road-sort level on a bare engine through three duties: giving the roads beneath it a
 * retrace limit that depends on the level type, switching from one board to another, and passing
 * on the news that a board was completed. The boards and roads are built as children of the
 * level's object, and the engine is constructed before any of them. Listeners collect the boards
 * they are told about, so both the order and the number of notifications are checked.
 */
#include "game/roadsort/levels/RoadSortLevel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadSortPath.h"

namespace {

using RoadSort::RoadSortLevel;

TEST(RoadSortLevelTest, RoadsRetraceThreeCellsOnlyOnBonusLevels) {
    struct Case {
        RoadSortLevel::LevelType type;
        int retrace;
    };
    for (const Case& c :
         {Case{RoadSortLevel::LevelType::Bonus, 3}, Case{RoadSortLevel::LevelType::Regular, 100},
          Case{RoadSortLevel::LevelType::Tutorial, 100}}) {
        engine::Engine engine;
        auto* level = engine::GameObject::create("Level")->addComponent<RoadSortLevel>();
        // The type is set before the road exists, so the limit comes out right whether the road
        // reads it on creation or during the first frame.
        level->levelType = c.type;
        auto* path =
            engine::GameObject::create("Road", &level->transform())->addComponent<RoadSort::RoadSortPath>();
        engine.runFrames(1, 1.0f / 60.0f);
        EXPECT_EQ(path->maxCellRetrace, c.retrace) << int(c.type);
    }
}

TEST(RoadSortLevelTest, SetBoardLeavesTheOldBoardAndEntersTheNew) {
    engine::Engine engine;
    auto* level = engine::GameObject::create("Level")->addComponent<RoadSortLevel>();
    auto* first =
        engine::GameObject::create("A", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    auto* second =
        engine::GameObject::create("B", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    std::vector<RoadSort::RoadSortBoard*> told;
    // Connected before both switches, so the comparison at the end proves one notification per
    // switch, each carrying the board entered and not the one left.
    level->boardChangeListeners.connect([&](RoadSort::RoadSortBoard* b) { told.push_back(b); });
    level->setBoard(first);
    EXPECT_TRUE(first->active);
    level->setBoard(second);
    EXPECT_FALSE(first->active);
    EXPECT_TRUE(second->active);
    EXPECT_EQ(level->board.get(), second);
    EXPECT_EQ(told, (std::vector<RoadSort::RoadSortBoard*>{first, second}));
}

TEST(RoadSortLevelTest, ACompletedBoardTellsTheLevelsBoardChangeListeners) {
    engine::Engine engine;
    auto* level = engine::GameObject::create("Level")->addComponent<RoadSortLevel>();
    auto* board =
        engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    level->setBoard(board);
    std::vector<RoadSort::RoadSortBoard*> told;
    // Connected after setBoard, which notifies too, so the single entry expected below can come
    // only from markCompleted.
    level->boardChangeListeners.connect([&](RoadSort::RoadSortBoard* b) { told.push_back(b); });
    board->markCompleted();
    EXPECT_TRUE(board->isCompleted());
    EXPECT_EQ(told, (std::vector<RoadSort::RoadSortBoard*>{board}));
}

}  // namespace
