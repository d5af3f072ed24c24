/*
 * Feeds touches cell by cell to two entrances and checks which ones extend a road, which are
 * refused, and when the finished roads start the simulation. Most checks read the entrance's path,
 * the ordered list of cells its road holds. Reaching the exit does not complete a road at once:
 * the gates open on a later frame, so tests advance frames before asking isComplete(). Once both
 * entrances are complete the level simulates and further touches change nothing.
 */
#include "game/roadsort/board/carroad/CarEntrancePoint.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/haptics.h"
#include "tests/game/roadsort/levels/carroad/CarRoadTestScene.h"

namespace {

using Common::ColorType;
using RoadSort::CarEntrancePoint;
using Cells = std::vector<IntVec2>;

class CarEntrancePointTest : public ::testing::Test {
  protected:
    // This is SetUp and not the constructor because ASSERT_TRUE returns from its function, which a
    // constructor does not allow. The frames give both entrances time to initialise.
    void SetUp() override {
        red = scene.addEntrance("Red", 1, 1, ColorType::Red, 3);
        blue = scene.addEntrance("Blue", 5, 5, ColorType::Blue, 1);
        scene.frames(10);
        ASSERT_TRUE(red->isInitialized() && blue->isInitialized());
    }

    // Counts over the calls recorded by engine::Haptics, which do not belong to this fixture, so a
    // test resets them before it relies on the number.
    int warnings() const {
        int n = 0;
        for (const auto& call : engine::Haptics::calls())
            n += call.preset == engine::HapticPreset::Warning ? 1 : 0;
        return n;
    }

    carroad_test::CarRoadTestScene scene;
    CarEntrancePoint* red = nullptr;
    CarEntrancePoint* blue = nullptr;
};

TEST_F(CarEntrancePointTest, TheRoadStartsOnTheRampAndTheExitRoadIsBuiltAtStart) {
    EXPECT_EQ(red->path->path, (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(red->direction, Common::Direction::Up);
    EXPECT_EQ(red->exit->entrance.get(), red);
    ASSERT_NE(red->getRoad(), nullptr) << "the spawner needs the entrance road before any drawing";
    ASSERT_NE(red->exit->getRoad(), nullptr);
    EXPECT_TRUE(red->exit->getRoad()->bezierPath->hasPath());
    EXPECT_TRUE(red->view && red->view->arrow && red->view->arrow->activeSelf());
    EXPECT_EQ(scene.grid->getCellComponent<CarEntrancePoint>({1, 2}), red);
    EXPECT_EQ(scene.grid->getCellComponent<RoadSort::CarExitPoint>({1, 11}), red->exit.get());
}

TEST_F(CarEntrancePointTest, TheExitRefusesARoadThatMissesAPedestrianOfItsColour) {
    auto [stop, queue] = scene.addBusStop({2, 6}, ColorType::Red, 1);
    // Fills the queue right away; front() on the next line needs a waiting pedestrian.
    stop->forceInitialize();
    auto* waiting = static_cast<carroad_test::WavingVisual*>(queue->waiting.front());
    engine::Haptics::reset();
    scene.touch(red, {1, 4});
    scene.touch(red, {1, 7});
    // Taken with the road ending at {1, 7}. A refused exit must not leave the cells in between,
    // {1, 8} and {1, 9}, behind either.
    const Cells before = red->path->path;

    scene.touch(red, {1, 10});
    EXPECT_EQ(red->path->path, before) << "no cell is added";
    EXPECT_FALSE(red->isDrawing()) << "a refused exit ends the stroke";
    EXPECT_EQ(red->exit->view->shakeCount, 1);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(waiting->waves, 1);

    // wait is the pause before the next touch; shakes and waves are running totals, not
    // increments.
    struct Step {
        float wait;
        int shakes;
        int waves;
    };
    // The gate shakes at most every 0.5 s, the pedestrians turn angry at most every 3 s.
    for (const Step& s : {Step{0.0f, 1, 1}, Step{0.6f, 2, 1}, Step{0.3f, 2, 1}, Step{2.5f, 3, 2}}) {
        // Counted from the first refusal, the touches come at 0, 0.6, 0.9 and 3.4 s. At 0.9 s only
        // 0.3 s have passed since the last shake, so nothing is added; at 3.4 s both limits are
        // over and both totals rise.
        scene.seconds(s.wait);
        scene.touch(red, {1, 10});
        EXPECT_EQ(red->exit->view->shakeCount, s.shakes) << "after " << s.wait;
        EXPECT_EQ(warnings(), s.shakes);
        EXPECT_EQ(waiting->waves, s.waves);
    }
    EXPECT_EQ(red->path->path, before);

    // Through the pedestrian's cell the exit opens.
    scene.touch(red, {1, 7});
    // Backs the road up by one cell, so that it can turn aside into the pedestrian's cell {2, 6}.
    scene.touch(red, {1, 6});
    scene.touch(red, {2, 6});
    scene.touch(red, {2, 9});
    scene.touch(red, {2, 10});
    EXPECT_FALSE(scene.holds(red, {2, 10})) << "only its own exit's cells are off the board";
    scene.touch(red, {1, 9});
    scene.touch(red, {1, 10});
    EXPECT_TRUE(scene.holds(red, {1, 10}));
    scene.frames(2);
    EXPECT_TRUE(red->isComplete());
    EXPECT_TRUE(red->exit->view->open);
}

TEST_F(CarEntrancePointTest, CompletionFollowsTheRoadAndTheLastOneStartsTheSimulation) {
    scene.drawStraight(red);
    EXPECT_FALSE(red->isComplete()) << "the gates open a frame later";
    scene.frames(2);
    EXPECT_TRUE(red->isComplete());
    EXPECT_TRUE(red->exit->view->open);
    EXPECT_FALSE(scene.level->simulating);

    // Pulling the road out of its exit closes the gates again.
    scene.touch(red, {1, 10});
    // Unlike opening, closing needs no frame: the checks below follow the touch directly.
    scene.touch(red, {2, 9});
    EXPECT_FALSE(scene.holds(red, {1, 10}));
    EXPECT_FALSE(red->isComplete());
    EXPECT_FALSE(red->exit->view->open);
    scene.lift(red);

    scene.drawStraight(blue);
    scene.frames(2);
    EXPECT_TRUE(blue->isComplete());
    EXPECT_FALSE(scene.level->simulating) << "red is open again";
    scene.touch(red, {2, 9});
    scene.touch(red, {1, 9});
    scene.touch(red, {1, 10});
    scene.lift(red);
    scene.frames(2);
    EXPECT_TRUE(red->isComplete());
    EXPECT_TRUE(scene.level->simulating) << "the last entrance to open its gates starts it";
    EXPECT_TRUE(red->isSimulating() && blue->isSimulating());

    const Cells drawn = red->path->path;
    scene.touch(red, {1, 9});
    scene.touch(red, {2, 9});
    EXPECT_EQ(red->path->path, drawn) << "no drawing while the buses run";
    EXPECT_TRUE(red->isComplete());
}

TEST_F(CarEntrancePointTest, TouchesFollowTheRulesOfTheRoadsEnd) {
    // Before a stroke, only the road or straight on from it.
    scene.touch(red, {2, 4});
    EXPECT_FALSE(red->isDrawing());
    EXPECT_FALSE(scene.holds(red, {2, 4}));
    EXPECT_TRUE(red->view->arrow->activeSelf());
    scene.touch(red, {1, 4});
    EXPECT_TRUE(red->isDrawing());
    EXPECT_FALSE(red->view->arrow->activeSelf()) << "the road holds the entrance cell";

    // Two columns from the end is refused; rows are not compared and the gap is filled.
    scene.touch(red, {3, 4});
    EXPECT_FALSE(scene.holds(red, {3, 4}));
    scene.touch(red, {1, 8});
    EXPECT_EQ(red->path->path,
              (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}));

    // The other entrance cannot draw while this one draws, nor start on this road's end.
    scene.touch(blue, {5, 4});
    EXPECT_FALSE(blue->isDrawing());
    scene.lift(red);
    // The cells are written straight into the path, past the touch rules, to bring blue's end to
    // {2, 8}. That is right beside {1, 8}, so distance cannot be the reason for the refusal.
    blue->path->path.push_back({5, 4});
    blue->path->path.push_back({4, 4});
    blue->path->path.push_back({3, 4});
    blue->path->path.push_back({2, 4});
    blue->path->path.push_back({2, 5});
    blue->path->path.push_back({2, 6});
    blue->path->path.push_back({2, 7});
    blue->path->path.push_back({2, 8});
    scene.touch(blue, {1, 8});
    EXPECT_FALSE(blue->isDrawing()) << "red's road ends there";
    EXPECT_FALSE(scene.holds(blue, {1, 8}));

    // The ramp is off the board: the road cannot be drawn back onto it.
    scene.touch(red, {1, 8});
    EXPECT_TRUE(red->isDrawing());
    // The touch is ignored as a whole: the road is not shortened towards the ramp and still holds
    // {1, 8}.
    scene.touch(red, {1, 3});
    EXPECT_TRUE(scene.holds(red, {1, 8}));
    EXPECT_FALSE(red->view->arrow->activeSelf());
}

}  // namespace
