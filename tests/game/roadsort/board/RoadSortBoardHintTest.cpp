// The board's draw-path hint request: which roads of the generation record the level is asked to hint,
// after the delay, once while a hint is shown, and never without a record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"

namespace {

using Roads = std::vector<size_t>;

// Records the hints it is asked for; one counts as shown until the test says otherwise.
class HintLevel : public RoadSort::BoardLevel {
    PP_TYPE_INLINE_NAMED(HintLevel, RoadSort::BoardLevel, "Test.HintLevel")
  public:
    // The board puts the returned object into the record's containers. The road indices are
    // copied, because the reference belongs to the caller.
    engine::GameObject* createDrawPathHint(RoadSort::RoadSortBoard&,
                                           const std::vector<size_t>& roads) override {
        asked.push_back(roads);
        shown = true;
        return engine::GameObject::create("HandHint", &transform());
    }
    bool isDrawPathHintShown() const override { return shown; }

    std::vector<Roads> asked;
    bool shown = false;
};

// Its completion is set directly by a test, so no road has to be drawn to finish a goal.
class SwitchGoal : public RoadSort::PathAgentGoal {
    PP_TYPE_INLINE_NAMED(SwitchGoal, RoadSort::PathAgentGoal, "Test.SwitchGoal")
  public:
    bool isGoalComplete() const override { return done; }
    bool done = false;
};

class RoadSortBoardHintTest : public ::testing::Test {
  protected:
    RoadSortBoardHintTest() {
        // The board is never handed this level. Being its child is the only link between the two.
        level = engine::GameObject::create("Level")->addComponent<HintLevel>();
        auto* grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        // The record is filled here but not given to the board; each test that needs it sets
        // levelMeta itself.
        meta = std::make_shared<RoadSort::BoardGenerationRecord>();
        // Solutions of 3, 5, 5 and 2 cells.
        for (int length : {3, 5, 5, 2}) {
            auto* group = engine::GameObject::create("Road", &level->transform())
                              ->addComponent<RoadSort::DrawablePathGroup>();
            // Only the number of cells matters for the choice of roads, so they all keep their
            // default value.
            group->solutionPath.assign(size_t(length), IntVec2{});
            auto* goal = engine::GameObject::create("Goal", &level->transform())->addComponent<SwitchGoal>();
            meta->pathGroups.emplace_back(group);
            meta->pathGoals.emplace_back(goal);
            meta->solutionPaths.emplace_back(size_t(length), IntVec2{});
            goals.push_back(goal);
        }
    }
    void frames(int n) { engine.runFrames(n, 1.0f / 60.0f); }

    // Declared first so that it exists before the constructor creates objects and is destroyed
    // after the members that refer to them.
    engine::Engine engine;
    HintLevel* level = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    std::shared_ptr<RoadSort::BoardGenerationRecord> meta;
    std::vector<SwitchGoal*> goals;
};

TEST_F(RoadSortBoardHintTest, WithoutAGenerationRecordNothingIsAskedButTheRequestIsRaised) {
    int raised = 0;
    auto connection = board->hintRequested.connect([&raised](bool, float) { ++raised; });
    board->showHint(false, 0.0f);
    frames(2);
    // The request is announced to listeners even when there is no road to hint.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(level->asked.empty());
}

TEST_F(RoadSortBoardHintTest, AfterTheDelayEveryRoadIsAskedForOnceAndTheHintJoinsTheContainers) {
    board->levelMeta = meta;
    board->showHint(false, 1.0f);
    // 50 frames are about 0.83 s, short of the one-second delay. The 15 that follow bring it to
    // about 1.08 s.
    frames(50);
    EXPECT_TRUE(level->asked.empty()) << "before the delay";
    frames(15);
    ASSERT_EQ(level->asked.size(), 1u);
    EXPECT_EQ(level->asked[0], (Roads{0, 1, 2, 3}));
    ASSERT_EQ(meta->containers.size(), 1u);
    EXPECT_EQ(meta->containers[0]->name(), "HandHint");
    EXPECT_TRUE(board->isHintCurrentlyShown());
    // The level still reports its hint as shown, so this request must be dropped even though it
    // has no delay.
    board->showHint(true, 0.0f);
    frames(2);
    EXPECT_EQ(level->asked.size(), 1u) << "not while a hint is shown";
}

TEST_F(RoadSortBoardHintTest, OnlyOneTakesTheLongestUnfinishedRoadFirstOnATie) {
    board->levelMeta = meta;
    struct Case {
        const char* name;
        std::vector<bool> done;
        bool eraseSecond;
        Roads roads;
    };
    // The lengths are 3, 5, 5 and 2. With all open, roads 1 and 2 tie and the lower index wins.
    // With both of them done, road 0 with 3 cells beats road 3 with 2. With nothing open, the
    // choice falls back to every road.
    const Case cases[] = {
        {"all open", {false, false, false, false}, false, {1}},
        {"the first long one done", {false, true, false, false}, false, {2}},
        {"the first long one erased", {false, false, false, false}, true, {2}},
        {"only the short ones open", {false, true, true, false}, false, {0}},
        {"all done: every road", {true, true, true, true}, false, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < goals.size(); ++i)
            goals[i]->done = c.done[i];
        // Kept so that the entry can be put back after the case; otherwise the erased road would
        // be missing from the later cases too.
        const engine::Handle<engine::Behaviour> second = meta->pathGroups[1];
        if (c.eraseSecond) meta->pathGroups[1] = nullptr;
        EXPECT_EQ(board->chooseHintRoads(true), c.roads);
        meta->pathGroups[1] = second;
    }
    // The last case left every goal done, so this also shows that asking for all roads ignores
    // whether they are finished.
    EXPECT_EQ(board->chooseHintRoads(false), (Roads{0, 1, 2, 3}));
}

}  // namespace
