// The look at a newly unlocked vehicle: input paused, the camera on the first car with the vehicle's
// headline, the car kept at its road's end, then the board again; later cars only hurry off screen.
#include "game/roadsort/levels/sequences/VehicleIntroSequence.h"

#include <gtest/gtest.h>

#include "game/roadsort/board/PathAgentSwallower.h"
#include "tests/game/roadsort/levels/sequences/SequenceScene.h"

namespace {

using RoadSort::CarBodyType;
using RoadSort::VehicleIntroSequence;

// unlockedTitle() is static, so no scene is needed. Each inner capital starts a new word,
// PickUpTruck becoming "Pick Up Truck", while a one-word name such as Police stays whole. The
// article is "a" in each case.
TEST(VehicleIntroSequenceTitleTest, NamesTheVehicleInWords) {
    struct Case {
        CarBodyType type;
        const char* title;
    };
    for (const Case& c : {Case{CarBodyType::PickUpTruck, "Unlocked a Pick Up Truck!"},
                          Case{CarBodyType::Police, "Unlocked a Police!"},
                          Case{CarBodyType::FormulaOne, "Unlocked a Formula One!"}})
        EXPECT_EQ(VehicleIntroSequence::unlockedTitle(c.type), c.title);
}

class VehicleIntroSequenceTest : public ::testing::Test {
  protected:
    // Board and spawner are set before the caller runs forceInitialize(), which looks at once for
    // a car the spawner already holds. The caller starts the sequence itself, so it can prepare
    // the cars first.
    VehicleIntroSequence* makeSequence() {
        auto* sequence = engine::GameObject::create("Intro", &scene.level->transform())
                             ->addComponent<VehicleIntroSequence>();
        sequence->board = scene.board;
        sequence->spawner = scene.spawner;
        sequence->completionListeners.connect([this] { ++completions; });
        return sequence;
    }

    RoadSortTesting::SequenceScene scene;
    int completions = 0;
};

// Counted from forceInitialize(): camera at once, title from 0.5 s, swallower let go at 2.5 s,
// then a wait for the car to reach its end. Only then is the board given back, and completion
// follows a second later.
TEST_F(VehicleIntroSequenceTest, FramesTheFirstCarNamesItAndGivesTheBoardBackOnceItReachedItsEnd) {
    scene.carVisualizer->bodyType = CarBodyType::PickUpTruck;
    auto* swallower = scene.spawner->gameObject().addComponent<RoadSort::SimplePathAgentSwallower>();
    scene.spawner->swallower = swallower;
    RoadSort::PathAgent* car = scene.addAgent(scene.spawner);
    // Switched off beforehand, so that finding it on later shows the sequence did it.
    car->allowMovingOffScreen = false;
    VehicleIntroSequence* sequence = makeSequence();
    sequence->forceInitialize();

    EXPECT_TRUE(sequence->didFocusOnPathAgent) << "the car the spawner already held";
    EXPECT_TRUE(car->allowMovingOffScreen);
    EXPECT_TRUE(scene.board->isInputPaused());
    EXPECT_FLOAT_EQ(scene.definition->pitch, 34.0f);
    ASSERT_EQ(scene.definition->cameraGameObjects.size(), 1u);
    EXPECT_EQ(scene.definition->cameraGameObjects[0].get(), &car->gameObject());
    scene.seconds(0.5f - RoadSortTesting::kSequenceFrame);
    EXPECT_NEAR(scene.camera->orthographicSize, 4.0f, 0.05f);
    EXPECT_TRUE(scene.headlines().empty()) << "the title waits 0.5 s";

    // 31 + 96 = 127 frames have run after this, or 1.98 s: time enough to type the title, but
    // short of the 2.5 s mark.
    scene.seconds(0.5f + 1.0f);
    ASSERT_EQ(scene.headlines().size(), 1u);
    EXPECT_EQ(scene.headlines()[0], U"Unlocked a Pick Up Truck!");
    EXPECT_TRUE(scene.spawner->swallower) << "kept until 2 s after the title";
    // 34 more frames make 161, or 2.516 s, just past that mark.
    scene.seconds(0.5f + 2 * RoadSortTesting::kSequenceFrame);
    EXPECT_FALSE(scene.spawner->swallower) << "the car stays at its road's end";

    scene.seconds(2.0f);
    EXPECT_TRUE(scene.board->isInputPaused()) << "the car has not reached its end";
    EXPECT_FLOAT_EQ(scene.definition->pitch, 34.0f);
    // Time alone did not end the close-up; the car's distance does.
    RoadSortTesting::SequenceScene::moveToEnd(car);
    scene.seconds(0.25f);
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_FLOAT_EQ(scene.definition->pitch, RoadSort::RoadBoardCameraController::kBoardPitch);
    EXPECT_EQ(scene.definition->paddingUp, 1.0f);
    EXPECT_EQ(completions, 0) << "a second after the camera went back";
    scene.seconds(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(VehicleIntroSequenceTest, LaterCarsOnlyHurryOffScreen) {
    VehicleIntroSequence* sequence = makeSequence();
    sequence->forceInitialize();
    EXPECT_FALSE(sequence->didFocusOnPathAgent) << "no car yet";
    EXPECT_FALSE(scene.board->isInputPaused());

    // Listed and then announced by hand, since addAgent() invokes no listeners.
    RoadSort::PathAgent* first = scene.addAgent(scene.spawner);
    scene.spawner->spawnListeners.invoke(first);
    EXPECT_TRUE(scene.board->isInputPaused());
    EXPECT_FALSE(first->moveFasterWhenOffScreen);
    RoadSort::PathAgent* second = scene.addAgent(scene.spawner);
    second->allowMovingOffScreen = false;
    scene.spawner->spawnListeners.invoke(second);
    EXPECT_TRUE(second->moveFasterWhenOffScreen);
    EXPECT_TRUE(second->allowMovingOffScreen);

    // With the first car already at its end, only the 2.5 s of title and holding remain, and 0.25
    // s are added to spare. The second car is left 5 units short, so a run of its own would still
    // hold the input.
    RoadSortTesting::SequenceScene::moveToEnd(first);
    scene.seconds(2.5f + 0.25f);
    EXPECT_FALSE(scene.board->isInputPaused()) << "one pause, taken and released by the first car's run";
    scene.seconds(1.0f);
    EXPECT_EQ(completions, 1);
}

// Teardown has to release the pause the run took, or the board would stay locked with nothing left
// to unlock it. It is not a completion, so the listener stays silent.
TEST_F(VehicleIntroSequenceTest, AnIntroDestroyedMidRunGivesTheInputBack) {
    scene.addAgent(scene.spawner);
    VehicleIntroSequence* sequence = makeSequence();
    sequence->forceInitialize();
    // Without a pause to begin with, the check after the destruction would prove nothing.
    ASSERT_TRUE(scene.board->isInputPaused());
    engine::destroy(&sequence->gameObject());
    scene.seconds(RoadSortTesting::kSequenceFrame);
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_EQ(completions, 0);
}

}  // namespace
