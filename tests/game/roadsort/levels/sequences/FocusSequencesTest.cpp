// The short looks at one agent: a city's special pedestrian turning, waving and speaking, a car's angry
// passenger, and a waiting pedestrian waving with or without the camera closing in.
#include "game/roadsort/levels/sequences/FocusSequences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/levels/RoadLevelMap.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"
#include "tests/game/roadsort/levels/sequences/SequenceScene.h"

namespace {

using RoadSort::Pedestrian;
using RoadSortTesting::kSequenceFrame;

// A car whose rider can be shown; it counts the times it was put away.
class RiderCar : public RoadSort::CarPedestrian {
    PP_TYPE_INLINE(RiderCar, RoadSort::CarPedestrian)
  public:
    // Left unset, this makes showAngryPedestrian() return null, which is how a test asks for a car
    // without a rider.
    engine::Handle<Pedestrian> rider;
    int hidden = 0;
    Pedestrian* showAngryPedestrian() override { return rider.get(); }
    // Only counts and leaves the rider alive, so a test can still look up the rider's lines after
    // it was put away.
    void hideAngryPedestrian() override { ++hidden; }
};

// Counts the times the camera focused on a body wearing it.
class FocusCountingAccessory : public RoadSort::PedestrianAccessoryDefinition {
    PP_TYPE_INLINE(FocusCountingAccessory, RoadSort::PedestrianAccessoryDefinition)
  public:
    int focused = 0;
    void focus(RoadSort::PedestrianBody&) override { ++focused; }
};

// Adds a second spawner, the line, beside the scene's own car spawner. A test puts agents on the
// line, builds a sequence with make(), sets its options, starts it with forceInitialize() and then
// steps time through scene.seconds(). The scene is a member, so it has been built and has run its
// first second before this constructor adds the line.
class FocusSequencesTest : public ::testing::Test {
  protected:
    FocusSequencesTest() {
        engine::TypeRegistry::add<RiderCar>();
        // The line is not entered in scene.meta->agentSpawners; a sequence learns of it through
        // the spawner field that make() fills in.
        lineSpawner = engine::GameObject::create("Line", &scene.board->transform())
                          ->addComponent<RoadSort::PathAgentSpawner>();
        lineSpawner->board = scene.board;
        lineSpawner->agentVisualizer = engine::GameObject::create("Visualizer", &lineSpawner->transform())
                                           ->addComponent<RoadSort::PathAgentVisualizer>();
    }
    // An agent of the line with its pedestrian visual.
    Pedestrian* addPedestrian() {
        RoadSort::PathAgent* agent = scene.addAgent(lineSpawner);
        auto* visual =
            engine::GameObject::create("Pedestrian", &agent->transform())->addComponent<Pedestrian>();
        // Two links are set: from the visual to its agent here, and from the line to the visual
        // through the visualizer's list below. No body is set; a test that needs one adds it.
        visual->agent = agent;
        lineSpawner->agentVisualizer->agents.emplace_back(visual);
        return visual;
    }
    // Builds any sequence type that has a spawner field, but does not start it. Board, delay and
    // zoom are set by the caller before forceInitialize(), because a sequence may act within that
    // call: the special one has paused the input by the time it returns.
    template <class T>
    T* make(const char* name) {
        auto* s = engine::GameObject::create(name, &scene.level->transform())->addComponent<T>();
        s->spawner = lineSpawner;
        return s;
    }
    // The board's map names a city with this emoji and line.
    void cityWith(EmojiType emoji, std::string line) {
        city = std::make_unique<RoadSort::RoadCityDefinition>();
        city->specialPedestrianEmoji = emoji;
        city->specialPedestrianSpeechText = std::move(line);
        map = std::make_shared<RoadSort::RoadLevelMap::MapMeta>();
        // The map is handed the raw address; ownership stays with the fixture's unique_ptr.
        map->city = city.get();
        scene.board->mapMeta = map;
    }

    RoadSortTesting::SequenceScene scene;
    RoadSort::PathAgentSpawner* lineSpawner = nullptr;
    std::unique_ptr<RoadSort::RoadCityDefinition> city;
    std::shared_ptr<RoadSort::RoadLevelMap::MapMeta> map;
    int completions = 0;
};

// Counted from forceInitialize(): wave after 1 s, close-up by 1.5 s, camera back at 3.15 s,
// completion and input a second later. With neither emoji nor line the pedestrian never goes on to
// talk, so it is still waving at the end.
TEST_F(FocusSequencesTest, ASpecialPedestrianWithoutEmojiOrLineOnlyWavesAndTheCameraTurnsBackAt3_15s) {
    cityWith(EmojiType::Unknown, "");
    Pedestrian* pedestrian = addPedestrian();
    RoadSort::PathAgent* agent = pedestrian->agent.get();
    FocusCountingAccessory worn;
    auto* body = engine::GameObject::create("Body", &pedestrian->transform())
                     ->addComponent<RoadSort::PedestrianBody>();
    body->accessories.emplace_back(&worn);
    pedestrian->body = body;
    auto* focus = make<RoadSort::SpecialAgentFocusSequence>("Special");
    focus->board = scene.board;
    focus->completionListeners.connect([this] { ++completions; });
    focus->forceInitialize();
    EXPECT_TRUE(scene.board->isInputPaused());

    scene.seconds(1.0f + kSequenceFrame);
    EXPECT_EQ(pedestrian->movement, Pedestrian::Movement::Wave);
    EXPECT_EQ(agent->state, RoadSort::PathAgent::State::Interacting);
    EXPECT_EQ(worn.focused, 0);
    scene.seconds(0.5f);
    EXPECT_EQ(worn.focused, 1) << "the body's accessories learn of the close-up";
    EXPECT_FLOAT_EQ(scene.definition->pitch, 34.0f);
    EXPECT_EQ(scene.definition->getPadding(), Padding(5.0f, 5.0f, 6.5f, 5.0f));
    // 1.65 s less two frames is 103.6 frames, rounded to 104. With the 65 and 32 before, 201
    // frames have run, or 3.141 s. The next two reach 3.172 s, so the turn back is pinned between
    // the two checks.
    scene.seconds(3.15f - 1.5f - 2 * kSequenceFrame);
    EXPECT_FLOAT_EQ(scene.definition->pitch, 34.0f) << "not yet 3.15 s";
    scene.seconds(2 * kSequenceFrame);
    EXPECT_FLOAT_EQ(scene.definition->pitch, RoadSort::RoadBoardCameraController::kBoardPitch);
    EXPECT_EQ(scene.definition->getPadding(), Padding(1.0f, 1.0f, 1.0f, 1.0f));
    // The view is set back but the run is not over: input stays paused and completion is held for
    // the remaining second.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(scene.board->isInputPaused());
    scene.seconds(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(scene.board->isInputPaused());
    EXPECT_EQ(agent->state, RoadSort::PathAgent::State::Moving);
    EXPECT_TRUE(scene.linesOf(&pedestrian->transform()).empty());
    EXPECT_EQ(scene.emojisOf(&pedestrian->transform()), 0u);
    EXPECT_EQ(pedestrian->movement, Pedestrian::Movement::Wave);
}

// Emoji and line come one after the other: the first is there by 2.17 s with no line yet, the
// second by 2.67 s, when the pedestrian has gone over to talking. No board is set on the sequence,
// so input is not checked here.
TEST_F(FocusSequencesTest, ASpecialPedestrianShowsTheCitysEmojiAndSaysItsLine) {
    cityWith(EmojiType::Happy, "Welcome to Harborview!");
    Pedestrian* pedestrian = addPedestrian();
    auto* focus = make<RoadSort::SpecialAgentFocusSequence>("Special");
    focus->forceInitialize();
    scene.seconds(2.15f + kSequenceFrame);
    EXPECT_EQ(scene.emojisOf(&pedestrian->transform()), 1u);
    EXPECT_TRUE(scene.linesOf(&pedestrian->transform()).empty());
    scene.seconds(0.5f);
    EXPECT_EQ(scene.linesOf(&pedestrian->transform()), std::vector<std::string>{"Welcome to Harborview!"});
    EXPECT_EQ(pedestrian->movement, Pedestrian::Movement::Talk);
}

// The rider decides how long the run lasts. Without one, camera and input must be back after 50
// frames, about 0.78 s. With one, input is still paused then and the end comes later, so the same
// closing checks serve both cases.
TEST_F(FocusSequencesTest, TheAngryPassengerSaysHurryUpAndIsPutAwayAndNoRiderEndsEarlyRestored) {
    for (bool withRider : {true, false}) {
        SCOPED_TRACE(withRider ? "with a rider" : "without one");
        RoadSort::PathAgent* agent = scene.addAgent(lineSpawner);
        auto* car = engine::GameObject::create("Car", &agent->transform())->addComponent<RiderCar>();
        car->agent = agent;
        car->color = Common::ColorType::Red;
        lineSpawner->agentVisualizer->agents.emplace_back(car);
        Pedestrian* rider = nullptr;
        if (withRider) {
            rider = engine::GameObject::create("Rider", &car->transform())->addComponent<Pedestrian>();
            car->rider = rider;
        }
        auto* angry = make<RoadSort::CarAngryPedestrianWaveFocusSequence>("Angry");
        // With no delay the run starts in the first frame, so the camera and the pause can be
        // checked after a single one.
        angry->delay = 0.0f;
        angry->forceInitialize();
        scene.seconds(kSequenceFrame);
        EXPECT_TRUE(scene.board->isInputPaused());
        EXPECT_FLOAT_EQ(scene.definition->pitch, 33.3f);
        EXPECT_FLOAT_EQ(scene.definition->yaw, 13.0f);
        scene.seconds(0.75f + kSequenceFrame);
        if (withRider) {
            // The test gives the rider no colour; it must take on the car's.
            EXPECT_EQ(rider->color, Common::ColorType::Red);
            EXPECT_EQ(scene.linesOf(&rider->transform()), std::vector<std::string>{"Hurry up!"});
            EXPECT_TRUE(scene.board->isInputPaused());
            scene.seconds(1.5f);
            EXPECT_EQ(car->hidden, 1);
            scene.seconds(0.5f);
            EXPECT_TRUE(scene.linesOf(&rider->transform()).empty());
        }
        EXPECT_FALSE(scene.board->isInputPaused());
        EXPECT_FLOAT_EQ(scene.definition->pitch, RoadSortTesting::SequenceScene::kBoardPitch);
        // Clears up for the next pass. Car and rider hang under the agent, the list is emptied so
        // that the next sequence cannot pick up the old agent, and a frame is run after the
        // destroy requests.
        engine::destroy(&angry->gameObject());
        engine::destroy(&agent->gameObject());
        lineSpawner->agents.clear();
        scene.seconds(kSequenceFrame);
    }
}

// The zoom flag decides whether the camera and the input are taken at all; the wave and its line
// keep the same timing either way. Without it, the pitch, padding and input checks expect the
// board's own values throughout.
TEST_F(FocusSequencesTest, AWaitingPedestrianWavesPickMeUpWithOrWithoutTheCameraClosingIn) {
    for (bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "closing in" : "from where the camera is");
        Pedestrian* pedestrian = addPedestrian();
        auto* wave = make<RoadSort::PedestrianWaveFocusSequence>("Wave");
        wave->delay = 1.0f;
        wave->zoomCameraIn = zoom;
        wave->forceInitialize();
        scene.seconds(1.0f + kSequenceFrame);
        EXPECT_EQ(scene.board->isInputPaused(), zoom);
        EXPECT_FLOAT_EQ(scene.definition->pitch, zoom ? 33.3f : RoadSortTesting::SequenceScene::kBoardPitch);
        EXPECT_FLOAT_EQ(scene.definition->paddingUp, zoom ? 5.0f : 1.0f);
        EXPECT_TRUE(scene.linesOf(&pedestrian->transform()).empty());

        // A pedestrian coming out now starts no second run.
        Pedestrian* later = addPedestrian();
        // addAgent() only lists an agent, so the spawn event is raised by hand.
        lineSpawner->spawnListeners.invoke(later->agent.get());
        scene.seconds(0.25f);
        EXPECT_EQ(scene.linesOf(&pedestrian->transform()), std::vector<std::string>{"Pick me up!"});
        EXPECT_EQ(pedestrian->movement, Pedestrian::Movement::Wave);
        // The close-up ends before the line has to: camera and input are back by about 2.77 s,
        // while the line is only required to be gone 2 s after that.
        scene.seconds(1.5f);
        EXPECT_FALSE(scene.board->isInputPaused());
        EXPECT_FLOAT_EQ(scene.definition->pitch, RoadSortTesting::SequenceScene::kBoardPitch);
        EXPECT_FLOAT_EQ(scene.definition->paddingUp, 1.0f);
        scene.seconds(2.0f);
        EXPECT_TRUE(scene.linesOf(&pedestrian->transform()).empty()) << "the line goes with the wave's end";
        EXPECT_TRUE(scene.linesOf(&later->transform()).empty());
        engine::destroy(&wave->gameObject());
        for (auto& a : lineSpawner->agents)
            if (a) engine::destroy(&a->gameObject());
        // Both lists are emptied, or the next pass would find the old entries ahead of its new
        // pedestrian.
        lineSpawner->agents.clear();
        lineSpawner->agentVisualizer->agents.clear();
        scene.seconds(kSequenceFrame);
    }
}

}  // namespace
