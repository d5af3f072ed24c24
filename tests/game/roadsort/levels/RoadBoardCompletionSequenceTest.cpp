// A solved board's sequence on a level of three boards: the celebration, the hand-over to the next board,
// the level's completion and the city tour; and the tutorial board's zoom and the completion hold.
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"

#include "game/roadsort/levels/BonusCompletionSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/GameManager.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/board/BoostersManager.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/levels/PerfectTextEffect.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadLevelMap.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/ui/LevelMessageText.h"
#include "game/ui/UICircleTransition.h"
#include "game/util/TransformUtils.h"
#include "tests/game/roadsort/levels/LevelStepRecorder.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::RoadBoardCompletionSequence;
using RoadSort::RoadSortBoard;
using RoadSortTesting::LevelStepRecorder;

// 1/64 s frames, so that sums of frames are exact.
constexpr float kFrame = 1.0f / 64.0f;

// Builds a whole level by hand and drives it frame by frame. The constructor makes what every test
// needs (manager, cameras, templates, booster, level and camera controller); buildMap then adds
// the boards, addCar the vehicles, and seconds moves time on. Tests call handleGoalCompleted
// directly instead of solving a board, then watch the level, the camera definition, the labels and
// the log.
class RoadBoardCompletionSequenceTest : public ::testing::Test {
  protected:
    RoadBoardCompletionSequenceTest() {
        testsupport::resetServiceStandIns();
        engine::GameObject* managerObject = engine::GameObject::create("GameManager");
        // The recorder must be on the object before the game manager starts, which happens in the
        // single frame at the end of this constructor.
        steps = managerObject->addComponent<LevelStepRecorder>();
        // It takes the helpers of its object when it starts.
        game = managerObject->addComponent<GameManager>();

        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        // The tag marks this camera as the main one. Its starting size of 8 is the value the
        // tutorial zoom moves away from.
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.0f;
        engine::GameObject::create("Road Camera")->addComponent<RoadSort::RoadCamera>();

        prefabs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        prefabs->levelMessageText = PrefabRefs::Template(message.path());
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        refs->perfectTextEffect = engine::AssetRef<engine::GameObject>(headline.path());
        refs->boardCompletionEffect = engine::AssetRef<engine::GameObject>(burst.path());

        boosters = engine::GameObject::create("Boosters")->addComponent<RoadSort::BoostersManager>();
        // A real persisted counter is written as content, so the booster reward can be read back
        // through the same asset path in fillCount.
        content.write("boosters/fill", R"({"type": "PersistedInt", "fields": {"key": "Booster_Fill"}})");
        engine::AssetRef<PersistedInt> fill{"boosters/fill"};
        // Zero means the booster is spent, so a count of 1 later can only come from the sequence
        // giving one back.
        fill->setValue(0);
        boosters->boosterCounts.push_back(fill);

        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        definition = engine::GameObject::create("Board View", &level->transform())
                         ->addComponent<CameraMultiTargetDefinition>();
        // These two angles are the resting view. The tests measure the celebration's tilt from
        // them, so a change here must be repeated in the expected values.
        definition->pitch = 64.5f;
        definition->yaw = 24.1f;
        controller = engine::GameObject::create("Camera Controller", &level->transform())
                         ->addComponent<RoadSort::RoadBoardCameraController>();
        controller->cameraDefinition = definition;
        controller->cameraObject = engine::GameObject::create("Camera Target");
        engine.runFrames(1, kFrame);  // the game manager starts
    }

    // `count` boards side by side, each with one car spawner; a city map unless `tutorial`.
    void buildMap(int count, bool tutorial = false) {
        // All boards share this one record. Whether its city pointer is set is what separates a
        // city map from a tutorial map in these tests.
        map = std::make_shared<RoadSort::RoadLevelMap::MapMeta>();
        if (!tutorial) {
            city = std::make_unique<RoadSort::RoadCityDefinition>();
            city->name = "Harborview";
            // A plain pointer: the fixture's `city` member keeps the definition alive, and a
            // tutorial map leaves it unset.
            map->city = city.get();
        }
        // The first pass only creates boards, their records and their spawners. The sequences come
        // in a second pass because each one needs the record of the board after it and the full
        // list of boards.
        for (int i = 0; i < count; ++i) {
            auto* board = engine::GameObject::create("Board " + std::to_string(i), &level->transform())
                              ->addComponent<RoadSortBoard>();
            board->boardWidth = 5;
            board->boardHeight = 5;
            // Boards are 5 wide and start 10 apart, so neighbours never overlap: board 1 begins at
            // x = 10.
            board->transform().setPosition({float(i) * 10.0f, 0, 0});
            auto meta = std::make_shared<RoadSort::RoadLevelGenerator::Meta>();
            meta->board = board;
            auto* spawner = engine::GameObject::create("Cars", &board->transform())
                                ->addComponent<RoadSort::PathAgentSpawner>();
            meta->agentSpawners.emplace_back(spawner);
            board->levelMeta = meta;
            board->mapMeta = map;
            map->levelMeta.push_back(meta);
            boards.push_back(board);
            spawners.push_back(spawner);
        }
        for (int i = 0; i < count; ++i) {
            auto* sequence = boards[size_t(i)]->gameObject().addComponent<RoadBoardCompletionSequence>();
            sequence->currentLevel = map->levelMeta[size_t(i)];
            // The last board is left without a next level, which makes it the one that ends the
            // level instead of handing over.
            if (i + 1 < count) sequence->nextLevel = map->levelMeta[size_t(i) + 1];
            for (RoadSortBoard* b : boards)
                sequence->boards.emplace_back(b);
            sequences.push_back(sequence);
        }
        // The level starts on board 0, so hand-overs can be read from level->board.
        level->setBoard(boards[0]);
    }
    // Puts a car straight into the spawner's list instead of letting the spawner produce it, so a
    // test decides exactly how many cars a board has and when they appear.
    RoadSort::PathAgent* addCar(size_t board) {
        auto* agent = engine::GameObject::create("Car", &spawners[board]->transform())
                          ->addComponent<RoadSort::PathAgent>();
        spawners[board]->agents.emplace_back(agent);
        return agent;
    }
    // Rounds to the nearest whole frame. For example, 2.05 s is 131.2 frames and runs 131, while 1
    // s is exactly 64; steps shorter than half a frame would run none.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }

    template <class T>
    std::vector<T*> under(engine::GameObject& root) const {
        std::vector<T*> found;
        TransformUtils::findAll<T>(&root.transform(), found, true);
        return found;
    }
    std::u32string typed(const engine::Text* label) const {
        auto* typewriter = label ? label->gameObject().getComponent<engine::TextTypewriter>() : nullptr;
        return typewriter ? typewriter->visibleCharacters() : U"<none>";
    }
    // Reads the messages below the level only, in the order the search finds them.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (LevelMessageText* m : under<LevelMessageText>(level->gameObject()))
            texts.push_back(m->text->text);
        return texts;
    }
    int fillCount() { return engine::AssetRef<PersistedInt>("boosters/fill")->getValue(); }

    // Members are built in this order before the constructor body runs and are destroyed in
    // reverse. The engine therefore exists before the templates are registered and outlives them.
    gametest::TempSettings settings;
    gametest::TempContent content;
    engine::LogCapture log;
    engine::Engine engine;
    // The title and subtitle labels are separate children, because the tests read the typed text
    // of each one on its own.
    gametest::ScopedTemplate headline{
        "tests/roadsort/perfect_text", [](engine::GameObject& root) {
            auto* effect = root.addComponent<RoadSort::PerfectTextEffect>();
            effect->title =
                engine::GameObject::create("Title", &root.transform())->addComponent<engine::Text>();
            effect->subtitle =
                engine::GameObject::create("Subtitle", &root.transform())->addComponent<engine::Text>();
        }};
    gametest::ScopedTemplate burst{"tests/roadsort/board_burst", [](engine::GameObject&) {}};
    gametest::ScopedTemplate message{
        "tests/roadsort/message", [](engine::GameObject& root) {
            auto* m = root.addComponent<LevelMessageText>();
            m->text = engine::GameObject::create("Text", &root.transform())->addComponent<engine::Text>();
        }};
    // The plain pointers from here on own nothing; the objects behind them belong to the engine's
    // scene.
    LevelStepRecorder* steps = nullptr;
    GameManager* game = nullptr;
    engine::Camera* camera = nullptr;
    PrefabRefs* prefabs = nullptr;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    RoadSort::BoostersManager* boosters = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
    CameraMultiTargetDefinition* definition = nullptr;
    RoadSort::RoadBoardCameraController* controller = nullptr;
    std::unique_ptr<RoadSort::RoadCityDefinition> city;
    std::shared_ptr<RoadSort::RoadLevelMap::MapMeta> map;
    std::vector<RoadSortBoard*> boards;
    std::vector<RoadSort::PathAgentSpawner*> spawners;
    std::vector<RoadBoardCompletionSequence*> sequences;
};

// One car is carried through all three boards. Each pass of the loop completes a board, sits out
// its 2 s hold, then plays the car's arrival on the next board; the last pass leaves early, since
// there is nowhere to drive on to.
TEST_F(RoadBoardCompletionSequenceTest, ThreeBoardsHandOverThenCompleteAndTourBackwards) {
    buildMap(3);
    // The single car drives from board to board: it joins each next board's spawner on arrival.
    RoadSort::PathAgent* car = addCar(0);
    engine::Handle<RoadSort::PerfectTextEffect> headline;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("board " + std::to_string(i));
        sequences[i]->handleGoalCompleted(true);
        EXPECT_TRUE(boards[i]->completed);
        EXPECT_FLOAT_EQ(car->speedMultiplier, 1.5f);
        // Measured from the resting view on every board, so the tilt must not add up: pitch is
        // 59.5 and yaw 29.1 on the third board just as on the first.
        EXPECT_FLOAT_EQ(definition->pitch, 64.5f - 5.0f);
        EXPECT_FLOAT_EQ(definition->yaw, 24.1f + 5.0f);
        EXPECT_FLOAT_EQ(definition->moveSmoothTime, 0.075f);
        const auto effects = under<RoadSort::PerfectTextEffect>(level->gameObject());
        // Exactly one headline, which also means that the previous board's has gone by now.
        ASSERT_EQ(effects.size(), 1u);
        seconds(1.0f);
        EXPECT_EQ(typed(effects[0]->title.get()), U"Perfect!");
        EXPECT_EQ(typed(effects[0]->subtitle.get()), U"Roads sorted");
        // A handle, not a plain pointer, because it turns false once the headline is destroyed and
        // can still be asked afterwards.
        headline = effects[0];
        seconds(1.0f);  // the 2 s hold is over
        if (i == 2) break;

        // The car drives on; the message shows once 2 s pass with the next board still empty.
        EXPECT_TRUE(messages().empty());
        seconds(2.05f);
        EXPECT_EQ(messages(), std::vector<std::string>{"On the move!"});
        ASSERT_EQ(definition->cameraGameObjects.size(), 1u);
        EXPECT_EQ(definition->cameraGameObjects[0].get(), &car->gameObject()) << "the camera follows the car";
        seconds(1.5f);
        EXPECT_EQ(level->board.get(), boards[i]) << "no car on the next board yet";
        // The test plays the arrival itself. The hand-over waits for a car in the next spawner's
        // list, so putting the same car there is enough; its position doesn't matter here.
        spawners[i + 1]->agents.clear();
        spawners[i + 1]->agents.emplace_back(car);
        seconds(2 * kFrame);
        EXPECT_EQ(level->board.get(), boards[i + 1]);
        // The speed-up ends with the hand-over, so the next board's celebration again starts from
        // 1 and not from 1.5.
        EXPECT_FLOAT_EQ(car->speedMultiplier, 1.0f);
        EXPECT_TRUE(sequences[i]->didComplete());
        seconds(kFrame);
        EXPECT_TRUE(messages().empty()) << "the message goes with the hand-over";
        // Waits out the headline so that the count of one at the top of the loop holds for the
        // next board.
        seconds(6.0f);  // the headline has gone
    }

    // The last board's camera closes in on its car: the headline goes as it turns, so the text never
    // lands on the car.
    seconds(kFrame);
    ASSERT_EQ(definition->cameraGameObjects.size(), 1u);
    EXPECT_EQ(definition->cameraGameObjects[0].get(), &car->gameObject());
    EXPECT_FALSE(headline) << "the headline stays off the followed car";

    // The last board finished the level after following its car for 1 s.
    EXPECT_FALSE(level->isFinished());
    // Together with the frame above, this is just past the 1 s of following the car, and the level
    // must still be unfinished before it.
    seconds(1.0f);
    EXPECT_TRUE(level->isFinished());
    // One booster for the whole level, not one for each of the three boards.
    EXPECT_EQ(fillCount(), 1) << "a spent booster is given back";
    // Each board reports its own start and completion in strict order; the next start follows the
    // previous complete.
    EXPECT_EQ(steps->calls, (std::vector<std::string>{"start 0", "complete 0", "start 1", "complete 1",
                                                      "start 2", "complete 2"}));
    EXPECT_EQ(level->board.get(), nullptr);

    // The tour starts 3 s later on the board before the last, then goes back one board every 6 s.
    EXPECT_EQ(sequences[2]->tourBoardIndex(), -1);
    std::vector<int> tour;
    // Lands on the start of the tour. Each later reading is 6 s on, so one reading falls on each
    // stop.
    seconds(3.0f);
    for (int k = 0; k < 4; ++k) {
        tour.push_back(sequences[2]->tourBoardIndex());
        seconds(6.0f);
    }
    // The index counts down and wraps from 0 to the last board: 1, 0, then 2, then 1 again.
    EXPECT_EQ(tour, (std::vector<int>{1, 0, 2, 1}));
    EXPECT_FLOAT_EQ(definition->moveSmoothTime, 0.2f);
}

// The car never joins the second board's spawner, so only the time limit can move the level on.
// The checks place the hand-over between about 14.5 s and 15.1 s after the goal, which includes
// the hold and the wait for the message.
TEST_F(RoadBoardCompletionSequenceTest, TheHandOverGoesOnAfterTenSecondsWithoutTheCar) {
    buildMap(2);
    RoadSort::PathAgent* car = addCar(0);
    sequences[0]->handleGoalCompleted(true);
    seconds(2.0f + 2.05f + 1.0f);
    EXPECT_EQ(messages(), std::vector<std::string>{"On the move!"});
    seconds(9.5f);
    EXPECT_EQ(level->board.get(), boards[0]);
    seconds(0.6f);
    EXPECT_EQ(level->board.get(), boards[1]) << "the player is never stuck on a solved board";
    // Giving up on the car still restores its normal speed, as a regular arrival does.
    EXPECT_FLOAT_EQ(car->speedMultiplier, 1.0f);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Warning, "did not reach the next board in time"));
    // Running out of time moves on to the next board; it must not end the level while a board is
    // left.
    EXPECT_FALSE(level->isFinished());
}

// With two cars there is no single one to follow, so the two remaining boards are skipped and the
// level ends straight after the hold.
TEST_F(RoadBoardCompletionSequenceTest, NoSingleCarCompletesTheLevelEarlyWithAWarning) {
    buildMap(3);
    addCar(0);
    addCar(0);
    sequences[0]->handleGoalCompleted(true);
    // Stops at 127 frames, one short of 2 s. The next step goes to 129, so completion is pinned to
    // within a frame on either side.
    seconds(2.0f - kFrame);
    EXPECT_FALSE(level->isFinished());
    seconds(2 * kFrame);
    EXPECT_TRUE(level->isFinished()) << "a city board without a car to follow completes after the hold";
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Warning, "no single car"));
    // Both cars were sped up by the celebration and both have to be slowed down again on this
    // early way out.
    for (RoadSort::PathAgent* agent : spawners[0]->getAgents())
        EXPECT_FLOAT_EQ(agent->speedMultiplier, 1.0f);
}

// The board has no car when the goal completes. One that appears halfway through the 2 s hold must
// still be found when the hold ends, so the search can't be made once at the start.
TEST_F(RoadBoardCompletionSequenceTest, ACarThatComesOutDuringTheHoldIsStillSentOn) {
    buildMap(2);
    sequences[0]->handleGoalCompleted(true);
    seconds(1.0f);
    RoadSort::PathAgent* car = addCar(0);
    seconds(1.0f + kFrame);
    // The late car gets the speed-up too, although it missed the moment when the celebration
    // began.
    EXPECT_FLOAT_EQ(car->speedMultiplier, 1.5f);
    EXPECT_FALSE(level->isFinished());
}

TEST_F(RoadBoardCompletionSequenceTest, ATutorialBoardZoomsOutAndCompletesRightAfterTheHold) {
    buildMap(1, true);
    addCar(0);
    // Adds to the fixed hold: 1 s + 2 s = 3 s, so the check below runs at 191 frames and the next
    // at 193.
    sequences[0]->delayBeforeLevelCompletion = 1.0f;
    sequences[0]->handleGoalCompleted(true);
    seconds(3.0f - kFrame);
    EXPECT_FALSE(level->isFinished()) << "the hold is the delay plus 2 s";
    seconds(2 * kFrame);
    EXPECT_TRUE(level->isFinished());
    EXPECT_FLOAT_EQ(definition->pitch, 64.5f) << "the tilt is taken back";
    seconds(0.5f);
    EXPECT_TRUE(camera->orthographic);
    // The size goes from the fixture's 8 to 7 and has settled half a second after completion.
    EXPECT_NEAR(camera->orthographicSize, 7.0f, 1e-4f);
    // Far longer than the 3 s after which a level with several boards starts its tour.
    seconds(10.0f);
    EXPECT_EQ(sequences[0]->tourBoardIndex(), -1) << "one board: no tour";
}

// The level-complete screen fades in over the board the moment the level completes: the board's
// headline, which would still show for seconds, must be gone by then, on every way to completion.
struct CompletionCase {
    // Names the case in test output, and also becomes part of the test's name through the
    // generator at the instantiation.
    const char* name;
    int boards;
    bool tutorial;
    // All cars go on board 0, so 1 gives the sequence a car to follow and 2 leaves it without a
    // single one.
    int cars;
};
// GoogleTest finds this overload through the argument's namespace and prints the name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the level fixture with the parameter interface, so each case gets a fresh level with all
// the helpers above.
class HeadlineAtCompletionTest : public RoadBoardCompletionSequenceTest,
                                 public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(HeadlineAtCompletionTest, TheHeadlineGoesWhenTheLevelCompletes) {
    const CompletionCase& c = GetParam();
    buildMap(c.boards, c.tutorial);
    for (int i = 0; i < c.cars; ++i)
        addCar(0);
    sequences[0]->handleGoalCompleted(true);
    seconds(1.0f);
    const auto shown = under<RoadSort::PerfectTextEffect>(level->gameObject());
    ASSERT_EQ(shown.size(), 1u);
    const engine::Handle<RoadSort::PerfectTextEffect> headline(shown[0]);
    EXPECT_EQ(typed(headline->title.get()), U"Perfect!");
    // Steps one frame at a time and stops on the frame that finishes the level, so the headline is
    // checked right at completion. The limit of 400 frames, 6.25 s, keeps a level that never
    // finishes from hanging the test.
    for (int frame = 0; frame < 400 && !level->isFinished(); ++frame)
        seconds(kFrame);
    ASSERT_TRUE(level->isFinished());
    // One frame for the headline's removal to take effect.
    seconds(kFrame);
    EXPECT_FALSE(headline) << "it would show through the level-complete screen";
}

// The cases end the level by different routes: after the tutorial's hold, after following the car
// on a city's last board, and early on a city board with two cars.
INSTANTIATE_TEST_SUITE_P(WaysToComplete, HeadlineAtCompletionTest,
                         ::testing::Values(CompletionCase{"Tutorial", 1, true, 1},
                                           CompletionCase{"CityLastBoard", 1, false, 1},
                                           CompletionCase{"CityBoardWithoutASingleCar", 2, false, 2}),
                         [](const ::testing::TestParamInfo<CompletionCase>& info) {
                             // Has to be unique and made of letters and digits, because GoogleTest
                             // builds the test name from it.
                             return info.param.name;
                         });

TEST_F(RoadBoardCompletionSequenceTest, NothingMovesOnUntilCompletionIsAllowed) {
    buildMap(1, true);
    // Set before the goal completes, so the sequence is already held back when the celebration
    // starts.
    sequences[0]->allowCompletion = false;
    sequences[0]->handleGoalCompleted(true);
    EXPECT_TRUE(boards[0]->completed) << "the celebration plays";
    // Four times the usual 2 s hold, so only the flag can be what stops completion.
    seconds(8.0f);
    EXPECT_FALSE(level->isFinished());
    sequences[0]->setAllowCompletion(true);
    // Seven frames, about 0.11 s: too short for a new 2 s hold, so the time already spent waiting
    // has to count.
    seconds(0.1f + kFrame);
    EXPECT_TRUE(level->isFinished()) << "at once, without the hold";
}

TEST_F(RoadBoardCompletionSequenceTest, ALostGoalStartsNothing) {
    buildMap(1, true);
    sequences[0]->handleGoalCompleted(false);
    // Longer than the 2 s hold, so a completion that was started by mistake would show up here.
    seconds(3.0f);
    EXPECT_FALSE(boards[0]->completed);
    EXPECT_FALSE(level->isFinished());
}

TEST_F(RoadBoardCompletionSequenceTest, ABonusBoardCheersTheNewVehicleOffTheBoardAndClosesAroundIt) {
    gametest::ScopedTemplate circle{
        "tests/roadsort/circle", [](engine::GameObject& root) { root.addComponent<UICircleTransition>(); }};
    // Set before the goal completes, since the sequence takes the closing circle from these
    // references.
    refs->circleTransition = engine::AssetRef<engine::GameObject>(circle.path());
    buildMap(1, true);
    // buildMap gives every board the ordinary sequence. It is switched off so that only the bonus
    // sequence drives this board.
    sequences[0]->setEnabled(false);
    RoadSort::PathAgent* car = addCar(0);
    car->board = boards[0];
    // The middle of the 5 x 5 board. The sequence waits on the occupied cells, not on the car's
    // position, so the test moves the vehicle by changing this list.
    car->occupiedCells = {{2, 2}};
    auto* bonus = boards[0]->gameObject().addComponent<RoadSort::BonusCompletionSequence>();
    bonus->levelMeta = map->levelMeta[0];
    bonus->handleGoalCompleted(true);
    EXPECT_TRUE(boards[0]->completed);
    EXPECT_FLOAT_EQ(car->speedMultiplier, 2.0f);
    const auto effects = under<RoadSort::PerfectTextEffect>(level->gameObject());
    ASSERT_EQ(effects.size(), 1u);
    seconds(1.0f);
    EXPECT_EQ(typed(effects[0]->title.get()), U"Great!");
    EXPECT_EQ(effects[0]->subtitle->text, "") << "no subtitle";

    // Drops earlier lines, so the two checks below see only what is logged from here on.
    log.clear();
    seconds(3.0f);
    EXPECT_FALSE(log.contains("transitionToNextLevel")) << "the vehicle is still on the board";
    // Columns run from 0 to 4, so x = 5 is the first one outside.
    car->occupiedCells = {{5, 2}};  // beyond the 5-wide board
    // Leaves time for the sequence to notice that the vehicle has left and then for the circle to
    // close: 81 frames in all.
    seconds(0.25f + 1.0f + kFrame);
    EXPECT_TRUE(log.contains("transitionToNextLevel"));
    const auto covers = engine::findObjectsOfType<UICircleTransition>();
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_TRUE(covers[0]->transitionInFollowedTransformProvider) << "it opens around the vehicle";
}

}  // namespace
