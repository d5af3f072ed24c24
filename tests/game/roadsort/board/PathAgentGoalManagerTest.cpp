/*
 * Checks the poller that watches goals and runs their actions when a goal changes between met and
 * unmet. A test adds roads, calls start(), sets road paths directly and then steps frames past the
 * next poll, because nothing is judged in between. At a poll the manager may also close a nearly
 * finished road before judging it. The last test asks the goals directly, without a manager.
 */
#include "game/roadsort/board/PathAgentGoalManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/roadsort/board/GoalBasedAction.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/support/service_stand_ins.h"

namespace {

using Cells = std::vector<IntVec2>;
using namespace RoadSort;

// One board with a goal manager under its level; roads get a ConnectGroupGoal each, all of them inside
// one AndGoal whose completion marks the board completed.
class PathAgentGoalManagerTest : public ::testing::Test {
  protected:
    PathAgentGoalManagerTest() {
        testsupport::resetServiceStandIns();
        manager = engine::GameObject::create("GoalManager", &scene.level->transform())
                      ->addComponent<PathAgentGoalManager>();
        scene.board->goalManager = manager;
        engine::GameObject* boardGoals = engine::GameObject::create("BoardGoal", &scene.level->transform());
        allRoads = boardGoals->addComponent<AndGoal>();
        auto* markBoard = boardGoals->addComponent<CompletedCallbackGoalAction>();
        // Runs only when the goal becomes met, while the callback action below is told of both
        // directions.
        markBoard->action = [this] {
            ++completions;
            scene.board->markCompleted();
        };
        auto* record = boardGoals->addComponent<CallbackGoalAction>();
        record->action = [this](bool completed) { reports.push_back(completed); };
        manager->addGoal(PathAgentGoalManager::GoalActionPair{allRoads, {markBoard, record}});
    }

    // Call this before start(): an AndGoal with an empty list counts as met, so a first poll
    // without roads would complete the board.
    DrawableRoadTestScene::Road road(IntVec2 from, IntVec2 to) {
        DrawableRoadTestScene::Road r = scene.makeRoad(from, to);
        auto* goal = r.group->gameObject().addComponent<ConnectGroupGoal>();
        goal->group = r.group;
        allRoads->goals.emplace_back(goal);
        // As the road's spawner registers its goal.
        manager->addGoal(goal, [this](bool completed) { roadReports.push_back(completed); });
        return r;
    }
    // A poll falls due 0.5 s after initialize and every 0.5 s after it; these step to just before and
    // just after the next one.
    void start() {
        // Lets the roads get wired before the manager starts its clock.
        scene.frames(2);
        manager->forceInitialize();
    }
    // 25 frames are 0.42 s, short of the 0.5 s poll; the 10 of pastPoll() bring it to 0.58 s. The
    // pair fits only when run straight after start().
    void beforePoll() { scene.frames(25); }
    void pastPoll() { scene.frames(10); }

    DrawableRoadTestScene scene;
    PathAgentGoalManager* manager = nullptr;
    AndGoal* allRoads = nullptr;
    int completions = 0;
    std::vector<bool> reports;
    std::vector<bool> roadReports;
};

TEST_F(PathAgentGoalManagerTest, ADrawnRoadCompletesTheBoardOnceAtTheNextPollAndDrawingItApartUncompletesIt) {
    auto r = road({0, 0}, {3, 0});
    start();
    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    beforePoll();
    EXPECT_EQ(completions, 0) << "nothing before the poll";
    pastPoll();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scene.board->isCompleted()) << "the board, and through it the level, is told";
    // 1.5 s hold about three more polls, all of which find the goal still met.
    scene.frames(90);
    EXPECT_EQ(completions, 1) << "no action while the state stays";
    EXPECT_EQ(reports, std::vector<bool>{true});

    r.midStart()->setPath({{0, 0}});
    // 35 frames are 0.58 s, longer than one interval, so at least one poll falls within them
    // wherever the clock stands.
    scene.frames(35);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    scene.frames(35);
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(roadReports, (std::vector<bool>{true, false, true})) << "the road's own goal goes the same way";
}

// The road is whole only from frame 5 to frame 10, while the first poll comes at about frame 30.
// The manager compares states at polls and keeps no record of what happened between them.
TEST_F(PathAgentGoalManagerTest, AStateThatFlipsBackBetweenPollsFiresNothing) {
    auto r = road({0, 0}, {3, 0});
    start();
    scene.frames(5);
    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    scene.frames(5);
    r.midStart()->setPath({{0, 0}});
    scene.frames(60);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PathAgentGoalManagerTest, AGoalThatHoldsForLessThanItsDelayCompletesNoLevel) {
    auto r = road({0, 0}, {3, 0});
    auto* finish = manager->gameObject().addComponent<CompleteLevelGoalAction>();
    // The same goal is registered a second time with another action; both entries are judged on
    // their own.
    manager->addGoal(PathAgentGoalManager::GoalActionPair{allRoads, {finish}});
    start();
    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Met at 0.5 s and broken at 1.58 s, the goal is seen as lost by the poll at 2.0 s, before the
    // delay has run out.
    scene.frames(35 + 60);  // met at the first poll, lost one second later
    r.midStart()->setPath({{0, 0}});
    scene.frames(180);
    EXPECT_FALSE(scene.level->isFinished()) << "losing the goal during the delay cancels the completion";

    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The poll comes about 25 frames after the path is set. The level is still open some 1.9 s
    // after that poll and finished by 2.4 s.
    scene.frames(30 + 110);
    EXPECT_FALSE(scene.level->isFinished()) << "not before the delay has passed";
    scene.frames(30);
    EXPECT_TRUE(scene.level->isFinished());
}

TEST_F(PathAgentGoalManagerTest, APollerFoundInactiveEndsForGood) {
    auto r = road({0, 0}, {3, 0});
    start();
    pastPoll();
    manager->setEnabled(false);
    // The poll at 0.5 s falls in this disabled stretch, and that is what ends the polling;
    // enabling the manager again does not restart it.
    scene.frames(35);
    manager->setEnabled(true);
    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    scene.frames(120);
    EXPECT_EQ(completions, 0);
}

TEST_F(PathAgentGoalManagerTest, TheAidClosesARoadOneCellShortOnceTheFingerIsUp) {
    auto r = road({0, 0}, {3, 0});
    start();
    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}});
    scene.hub->touchDown = true;
    // 70 frames hold two polls, and both leave the road alone while the hub reports a touch.
    scene.frames(70);
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}, {1, 0}, {2, 0}})) << "nothing is added under a finger";
    EXPECT_EQ(completions, 0);

    scene.hub->touchDown = false;
    scene.frames(35);
    EXPECT_EQ(r.midStart()->tip(), (IntVec2{3, 0}));
    // The aid runs before the goal is judged; the other way round, completion would come one poll
    // later.
    EXPECT_EQ(completions, 1) << "closed and judged at the same poll";
}

// One road one cell short, another far from connected.
class PathAgentGoalAidRuleTest : public PathAgentGoalManagerTest,
                                 public ::testing::WithParamInterface<bool> {};

// Without free flow the aid waits until every road is close to done, so the far road holds back
// the short one. With it, each road is closed on its own merits. The flag equals the expected
// result, so one check serves both runs.
TEST_P(PathAgentGoalAidRuleTest, OnlyFreeFlowClosesOneRoadWhileAnotherIsFarFromDone) {
    const bool freeFlow = GetParam();
    scene.flags->freeFlowControls.setEnabled(freeFlow);
    auto shortRoad = road({0, 0}, {3, 0});
    auto farRoad = road({0, 5}, {6, 5});
    start();
    shortRoad.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}});
    scene.frames(70);
    EXPECT_EQ(shortRoad.group->areAllConnected(), freeFlow);
    EXPECT_FALSE(farRoad.group->areAllConnected());
    EXPECT_EQ(completions, 0) << "the board waits for every road";
}

INSTANTIATE_TEST_SUITE_P(FreeFlow, PathAgentGoalAidRuleTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("FreeFlow") : std::string("Standard");
                         });

TEST(PathAgentGoalTest, AGoalWhoseRoadIsGoneCountsAsMet) {
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    // Neither goal gets a group, which stands for a road that no longer exists. Counting it as met
    // keeps a vanished road from blocking the board.
    engine::GameObject* holder = engine::GameObject::create("Goals");
    auto* connect = holder->addComponent<ConnectGroupGoal>();
    auto* pickUp = holder->addComponent<PickingUpPedestriansGoal>();
    EXPECT_TRUE(connect->isGoalComplete());
    EXPECT_TRUE(connect->isGoalCompletableWithAid());
    // There is no road to extend, so nothing is closed even though the goal counts as completable.
    EXPECT_FALSE(connect->autocompleteWithAid());
    EXPECT_TRUE(pickUp->isGoalComplete());
    EXPECT_FALSE(pickUp->isGoalCompletableWithAid()) << "a pick-up goal without a road gets no aid";

    auto* all = holder->addComponent<AndGoal>();
    EXPECT_TRUE(all->isGoalComplete()) << "an empty list holds";
    all->goals = {connect, pickUp};
    EXPECT_TRUE(all->isGoalComplete());
    // One member that refuses aid is enough to refuse it for the whole list, even when all members
    // are met.
    EXPECT_FALSE(all->isGoalCompletableWithAid());
}

}  // namespace
