// The city intro: the landmark framing sinking towards the boards under the city's name, the hand-on
// after about 2 s, and the board framing it restores (and keeps) when no special pedestrian follows.
#include "game/roadsort/levels/CityIntroSequence.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/roadsort/levels/RoadCityEnvironment.h"
#include "game/roadsort/levels/sequences/FocusSequences.h"
#include "tests/game/roadsort/levels/sequences/SequenceScene.h"

namespace {

using RoadSort::CityIntroSequence;
using RoadSortTesting::kSequenceFrame;

// Gives each test a level scene with one board and an intro built on demand, and counts how often
// the intro reports completion.
class CityIntroSequenceTest : public ::testing::Test {
  protected:
    // The intro sits on the container, with the environment and its landmark below it, so
    // destroying the intro's object takes the whole tree along. Nothing runs until the test calls
    // forceInitialize, which leaves room to connect more listeners first.
    CityIntroSequence* makeIntro(bool restore) {
        city = std::make_unique<RoadSort::RoadCityDefinition>();
        city->name = "Harborview";
        engine::GameObject* container = engine::GameObject::create("Path-Special", &scene.level->transform());
        engine::GameObject* environment = engine::GameObject::create("Environment", &container->transform());
        auto* root = environment->addComponent<RoadSort::RoadCityEnvironment>();
        engine::GameObject* landmark = engine::GameObject::create("Lighthouse", &environment->transform());
        // This position is the one the first test expects the camera target to take at once.
        landmark->transform().setPosition({3.0f, 12.0f, 40.0f});
        root->landmark = &landmark->transform();
        auto* intro = container->addComponent<CityIntroSequence>();
        intro->environment = environment;
        intro->city = city.get();
        intro->boards = {scene.board};
        intro->restoreCameraOnCompletion = restore;
        intro->completionListeners.connect([this] { ++completions; });
        return intro;
    }
    engine::Vector3 cameraTarget() const { return scene.controller->cameraObject->transform().position(); }

    RoadSortTesting::SequenceScene scene;
    // The intro is handed a plain pointer to this, so the fixture keeps the definition alive while
    // the test runs.
    std::unique_ptr<RoadSort::RoadCityDefinition> city;
    int completions = 0;
};

TEST_F(CityIntroSequenceTest, StartsAtTheLandmarkAndSinksTowardsTheBoardsUnderTheCityName) {
    CityIntroSequence* intro = makeIntro(false);
    intro->forceInitialize();
    EXPECT_TRUE(scene.board->isInputPaused());
    // The third padding value is the top one, the value the sink lowers from 19 to 7.
    EXPECT_EQ(scene.definition->getPadding(), Padding(6.0f, 6.0f, 19.0f, 0.5f));
    EXPECT_FLOAT_EQ(scene.definition->pitch, 21.8f);
    EXPECT_FALSE(scene.definition->orientCameraImmediatelyWhenAssigned) << "only for the first assignment";
    EXPECT_LT((cameraTarget() - engine::Vector3(3.0f, 12.0f, 40.0f)).magnitude(), 1e-4f);
    EXPECT_EQ(scene.messages(), std::vector<std::string>{"Harborview"});

    scene.seconds(1.0f);
    // After 1 s the top padding must lie strictly between its two ends, which shows a gradual move
    // and not a jump.
    EXPECT_LT(scene.definition->paddingUp, 19.0f);
    EXPECT_GT(scene.definition->paddingUp, 7.0f);
    EXPECT_EQ(completions, 0);
    // This brings the total to 2 s and three frames, one frame more than the hand-on needs.
    scene.seconds(1.0f + 3 * kSequenceFrame);
    EXPECT_EQ(completions, 1) << "two frames and 2 s";
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_FLOAT_EQ(scene.definition->pitch, 21.8f) << "the special pedestrian's look takes the camera on";
    scene.seconds(0.5f);
    EXPECT_TRUE(scene.messages().empty()) << "the name shows for 2.5 s";
    // The total is now 4 s and three frames. The sink goes on after the hand-on at 2 s, so its end
    // value of 7 is checked only here, together with completion not having fired again.
    scene.seconds(1.5f);
    EXPECT_FLOAT_EQ(scene.definition->paddingUp, 7.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CityIntroSequenceTest, WithoutASpecialPedestrianItReturnsToTheFirstBoardAndTheFramingHolds) {
    CityIntroSequence* intro = makeIntro(true);
    intro->forceInitialize();
    scene.seconds(2.0f + 3 * kSequenceFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_FLOAT_EQ(scene.definition->pitch, RoadSort::RoadBoardCameraController::kBoardPitch);
    EXPECT_EQ(scene.definition->getPadding(), Padding(1.0f, 1.0f, 1.0f, 1.0f));
    scene.seconds(0.5f);
    EXPECT_LT((cameraTarget() - scene.board->getCenterWorldPosition()).magnitude(), 1e-3f) << "over 0.5 s";
    // The total passes 5 s, later than the point where the first test finds the sink finished. A
    // sink still running would have moved the top padding away from 1 by now.
    scene.seconds(2.5f);
    EXPECT_EQ(scene.definition->getPadding(), Padding(1.0f, 1.0f, 1.0f, 1.0f))
        << "the sink no longer writes over the restored padding";
}

TEST_F(CityIntroSequenceTest, TheSinkGivesWayToTheSpecialPedestriansCloseUp) {
    CityIntroSequence* intro = makeIntro(false);
    // What the special pedestrian's look does 1.5 s after the hand-on, while the sink still runs.
    intro->completionListeners.connect([this] {
        auto* focusing = engine::GameObject::create("Special", &scene.level->transform())
                             ->addComponent<engine::Behaviour>();
        // The lambda captures nothing and takes the controller as a parameter because a coroutine
        // copies its parameters into its own frame. A capture would live in the temporary lambda,
        // which is gone by the time the wait ends.
        focusing->startTask([](RoadSort::RoadBoardCameraController* c) -> engine::Task {
            co_await engine::waitSeconds(1.5f);
            c->setPadding(RoadSort::SpecialAgentFocusSequence::kFocusPadding);
            c->applyCameraChanges();
        }(scene.controller));
    });
    intro->forceInitialize();
    // The time adds up as 2 s to the hand-on, 1.5 s of waiting in the listener's task, and four
    // frames for the steps between.
    scene.seconds(3.5f + 4 * kSequenceFrame);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(scene.definition->getPadding(), RoadSort::SpecialAgentFocusSequence::kFocusPadding);
    // The wait runs to about 5 s in all, past the sink's usual end, so a sink that had only paused
    // would show up here.
    scene.seconds(1.5f);
    EXPECT_EQ(scene.definition->getPadding(), RoadSort::SpecialAgentFocusSequence::kFocusPadding)
        << "the sink stopped instead of sinking the close-up's top padding to 7";
}

TEST_F(CityIntroSequenceTest, AnIntroTornDownEarlyGivesTheInputBack) {
    CityIntroSequence* intro = makeIntro(true);
    intro->forceInitialize();
    // At this point forceInitialize has already paused the board's input and the hand-on that
    // normally resumes it is still 2 s away, so the resume has to come from the teardown.
    engine::destroy(&intro->gameObject());
    scene.seconds(kSequenceFrame);
    EXPECT_FALSE(scene.board->isInputPaused());
    // Waiting longer than the 2 s hand-on shows that the destroyed intro does not report
    // completion late.
    scene.seconds(3.0f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
