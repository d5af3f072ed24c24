/*
 * Drives count-scale levels from configuration to completion: a fixture puts a generator template
 * and a level definition in place, and a test configures the level by index, runs frames, then
 * reads the scale, the HUD hint and the captured log. The template comes from a seeded factory in
 * the base fixture and from a JSON file under a temporary content root in the derived one.
 * Template settings must be chosen before configure(), because the generator is made from them
 * there. Both fixtures undo their global registrations in TearDown, so that these do not reach the
 * next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/balancescale/BalanceLevelStructureManagers.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/PhantomScaleBoxContainer.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/levels/CountScaleLevelGenerator.h"
#include "tests/game/balancescale/ControllerFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::CountLevelConfigurator;
using BalanceScale::CountScaleLevelGenerator;

constexpr const char* kGeneratorPath = "balancescale_test/count_generator";

// A count level with a HUD whose definition marks it generated; the registry's generator is seeded and
// offers the six built-in kinds.
class CountLevelConfiguratorTest : public balance_test::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        testsupport::resetServiceStandIns();
        BalanceScale::BalanceScaleTemplates::registerFactories();
        // The factory runs when the template is instantiated, not here, and reads the member
        // through the captured this. A test can therefore change the interval after SetUp, as long
        // as it does so before configure().
        engine::Resources::registerTemplateFactory(kGeneratorPath, [this](engine::GameObject& root) {
            auto* generator = root.addComponent<CountScaleLevelGenerator>();
            generator->randomSeed = 7919;
            generator->introduceNewWeightEveryXLevel = every;
            generator->levelIndexToIntroducePhantom = 10;
            generator->allowedWeights = BalanceScale::BalanceScaleTemplates::defaultWeightKinds();
        });
        refs->countScaleLevelGenerator = BalanceScale::BalanceScalePrefRefs::Template(kGeneratorPath);
        definition =
            engine::GameObject::create("Definition")->addComponent<BalanceScale::CountScaleLevelDefinition>();
    }
    void TearDown() override {
        // The registered lambda holds a pointer to this fixture, so it must be gone before the
        // fixture is destroyed.
        engine::Resources::unregisterTemplateFactory(kGeneratorPath);
        testsupport::resetServiceStandIns();
        ControllerFixture::TearDown();
    }

    // Adds a new configurator to the shared level on each call and runs five frames before
    // returning it, so that the tests look at a level that has had time to settle. A test that
    // needs a clean level between calls destroys the earlier objects itself. With generated false
    // the level has no definition at all.
    CountLevelConfigurator* configure(int index, bool generated = true) {
        level->levelIndex = index;
        level->levelDefinition = generated ? definition : nullptr;
        auto* configurator = level->gameObject().addComponent<CountLevelConfigurator>();
        level->configurator = configurator;
        configurator->configure();
        engine.runFrames(5);
        return configurator;
    }

    // Keeps the stack's own order, so comparing with a solution checks the order of the weights as
    // well as their values. A null stack gives an empty list, which is why tests that care about
    // the stack's existence assert it separately.
    static std::vector<int> valuesOn(const BalanceScale::WeightStack* stack) {
        std::vector<int> out;
        if (stack)
            for (const BalanceScale::Weight* w : stack->getWeights())
                out.push_back(w->weight);
        return out;
    }

    // Levels between two new weight kinds. With 5, level 8 has 3 + 8 / 5 = 4 kinds.
    int every = 5;
    BalanceScale::CountScaleLevelDefinition* definition = nullptr;
    // Captures from the construction of the fixture, so counts cover the whole test unless it
    // calls clear().
    engine::LogCapture log;
};

TEST_F(CountLevelConfiguratorTest, AGeneratedLevelPlacesTheStartOfItsSolution) {
    CountLevelConfigurator* configurator = configure(8);
    ASSERT_TRUE(configurator->levelGenerator);
    EXPECT_EQ(configurator->levelGenerator->levelIndex, 8);
    // The count is 4 + ln 8 = 6.08, rounded up.
    EXPECT_EQ(configurator->levelGenerator->weightCount, 7);
    ASSERT_TRUE(configurator->solution);
    BalanceScale::CountScaleController* controller = configurator->countScaleController.get();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(configurator->scaleController.get(), controller);
    BalanceScale::Scale* scale = controller->getScale();
    ASSERT_NE(scale, nullptr);
    // The scale must show the jumbled state, from which the moves lead to the balanced one;
    // showing the balanced state would give the player a level already solved.
    EXPECT_EQ(valuesOn(scale->getWeightStackByIndex(0)), configurator->solution->jumbled.left);
    EXPECT_EQ(valuesOn(scale->getWeightStackByIndex(1)), configurator->solution->jumbled.right);
    // The generator perturbs starts of three moves or fewer, but only a limited number of times,
    // so this bound holds for this seed and level rather than for every possible draw.
    EXPECT_GT(configurator->solution->moves.size(), 3u);
    EXPECT_FALSE(controller->isComplete());
    ASSERT_TRUE(hud->hintAction) << "generated count levels offer the hint button";
    EXPECT_FALSE(log.contains("Cannot generate level!"));
    EXPECT_FALSE(log.contains("CountLevelConfigurator:"));
    EXPECT_FALSE(log.contains("PredefinedWeight:"));
}

TEST_F(CountLevelConfiguratorTest, BelowItsLevelTheSpareBoxComesOnlyWhenTheSolutionUsesTheSide) {
    int withBox = 0;
    for (int index = 1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        CountLevelConfigurator* configurator = configure(index);
        ASSERT_TRUE(configurator->solution);
        // The side place counts as used when either end of the solution has a value there: a value
        // set aside at the start needs the box, and so does one that ends up there.
        const bool sideUsed =
            !configurator->solution->jumbled.side.empty() || !configurator->solution->balanced.side.empty();
        const auto boxes =
            level->gameObject().getComponentsInChildren<BalanceScale::PhantomScaleBoxContainer>();
        // From level 10 the box comes regardless of the solution; below that it depends on the
        // draw. Level 9 with nothing aside at the start or the end must have none.
        EXPECT_EQ(!boxes.empty(), index >= 10 || sideUsed);
        if (!boxes.empty()) {
            ++withBox;
            BalanceScale::Scale* scale = configurator->countScaleController->getScale();
            BalanceScale::WeightStack* side = scale->getWeightStackByIndex(2);
            ASSERT_NE(side, nullptr) << "the box's stack joins the right plate";
            EXPECT_TRUE(side->isPhantom);
            // One place is enough, since a solution sets at most one value aside.
            EXPECT_EQ(side->maxWeightCount, 1);
            EXPECT_EQ(valuesOn(side), configurator->solution->jumbled.side);
        }
        // Everything this index made is removed, or the old boxes would still be under the level
        // when the next index searches its children. The configurator goes last because the
        // controller and the generator are reached through it.
        engine::destroyImmediate(&configurator->countScaleController->gameObject());
        for (auto* box : boxes)
            engine::destroyImmediate(&box->gameObject());
        engine::destroyImmediate(&configurator->levelGenerator->gameObject());
        engine::destroyImmediate(configurator);
    }
    // Levels 10, 11 and 12 guarantee three boxes, so the checks inside the branch are known to
    // have run.
    EXPECT_GE(withBox, 3);
}

TEST_F(CountLevelConfiguratorTest, TheSameIndexMakesTheSameLevel) {
    // Level 30 exercises all the parameters together: 8 weights, all six kinds (3 + 30 / 5 = 9,
    // capped at 6) and the spare place.
    CountLevelConfigurator* first = configure(30);
    ASSERT_TRUE(first->solution);
    // A copy, because the solution belongs to the configurator that is destroyed before the second
    // one is made.
    const BalanceScale::CountScaleSolution kept = *first->solution;
    engine::destroyImmediate(&first->countScaleController->gameObject());
    engine::destroyImmediate(first);
    CountLevelConfigurator* second = configure(30);
    ASSERT_TRUE(second->solution);
    EXPECT_EQ(second->solution->jumbled.left, kept.jumbled.left);
    EXPECT_EQ(second->solution->jumbled.right, kept.jumbled.right);
    EXPECT_EQ(second->solution->moves, kept.moves);
}

TEST_F(CountLevelConfiguratorTest, AnIntervalOfZeroWarnsOnceAndKeepsTheFirstKinds) {
    // Set before configure(), which is when the template factory reads it.
    every = 0;
    CountLevelConfigurator* configurator = configure(40);
    ASSERT_TRUE(configurator->solution);
    // Generates a second time with the same interval, so that a warning given per generation would
    // be counted twice below.
    configurator->levelGenerator->handleDebugButtonPressed(configurator->levelGenerator->generateLevel);
    engine.runFrames(5);
    EXPECT_EQ(log.count("introduceNewWeightEveryXLevel"), 1u);
    // The balanced state holds every value of the level, so its three lists cover all the kinds
    // drawn. An interval of 5 would have opened all six kinds at level 40; zero leaves the first
    // three, with values 2, 3 and 5.
    for (const auto* list : {&configurator->solution->balanced.left, &configurator->solution->balanced.right,
                             &configurator->solution->balanced.side})
        for (int v : *list)
            EXPECT_TRUE(v == 2 || v == 3 || v == 5) << v;
}

TEST_F(CountLevelConfiguratorTest, ALevelThatIsNotGeneratedGetsAnEmptyStandardScale) {
    CountLevelConfigurator* configurator = configure(3, false);
    EXPECT_FALSE(configurator->levelGenerator);
    ASSERT_TRUE(configurator->countScaleController);
    BalanceScale::Scale* scale = configurator->countScaleController->getScale();
    ASSERT_NE(scale, nullptr);
    // Two stacks only, one for each plate: without a solution there is no side stack.
    ASSERT_EQ(scale->getWeightStacks().size(), 2u);
    EXPECT_TRUE(scale->getWeightStacks()[0]->getWeights().empty());
    EXPECT_TRUE(scale->getPlate(true));
    EXPECT_TRUE(scale->getPlate(false));
}

TEST_F(CountLevelConfiguratorTest, TheHintButtonPlaysMovesAndCompletionClearsItOnce) {
    CountLevelConfigurator* configurator = configure(2);
    ASSERT_TRUE(hud->hintAction);
    // The limits of 40 hints and 60 frames per hint only end the loop when the level never
    // finishes; the check on finishes after it then fails instead of the test hanging.
    for (int i = 0; i < 40 && finishes == 0; ++i) {
        ASSERT_TRUE(hud->hintAction);
        hud->hintAction();
        // Frame by frame: the HUD goes a second after the level is solved.
        for (int frame = 0; frame < 60 && finishes == 0; ++frame)
            engine.runFrames(1);
    }
    EXPECT_EQ(finishes, 1) << "hints alone solve the level";
    EXPECT_FALSE(hud->hintAction);
    // A second completion report does not act again: a hint registered since stays.
    hud->registerHintButtonFunctionality([] {}, 0);
    // Called directly, since the level has already finished and will not report completion again
    // by itself.
    configurator->handleCompleted();
    EXPECT_TRUE(hud->hintAction);
}

}  // namespace

namespace {

TEST_F(CountLevelConfiguratorTest, TheDeveloperButtonsStepThroughLevelsAndAddWeights) {
    CountLevelConfigurator* configurator = configure(3);
    CountScaleLevelGenerator* generator = configurator->levelGenerator.get();
    ASSERT_NE(generator, nullptr);
    // Three presses from level 3 go to 2, to 1, and then stay at 1.
    for (int press = 0; press < 3; ++press) {
        generator->handleDebugButtonPressed(generator->prevLevel);
        engine.runFrames(5);
    }
    EXPECT_EQ(generator->levelIndex, 1) << "never below level 1";
    // Level 1 gives 4 + ln 1 = 4 weights, and level 2 gives 4 + 0.69, rounded up to 5.
    EXPECT_EQ(generator->weightCount, 4);
    generator->handleDebugButtonPressed(generator->nextLevel);
    engine.runFrames(5);
    EXPECT_EQ(generator->levelIndex, 2);
    EXPECT_EQ(generator->weightCount, 5);
    ASSERT_TRUE(configurator->solution);

    // Fetched only after the last level step, because stepping to another level makes a new scale
    // and a stack taken earlier would belong to the old one.
    BalanceScale::WeightStack* left =
        configurator->countScaleController->getScale()->getWeightStackByIndex(0);
    const size_t before = left->getWeights().size();
    // Selects the stack that the add buttons put their weight on; 0 is the left one.
    generator->stackIndex = 0;
    generator->handleDebugButtonPressed(generator->addBig);
    ASSERT_EQ(left->getWeights().size(), before + 1);
    EXPECT_EQ(left->getWeights().back()->weight, 5);

    generator->logTest = 16;
    generator->handleDebugButtonPressed(generator->test);
    EXPECT_EQ(generator->weightCount, 7) << "4 + ln 16 rounded";
    EXPECT_TRUE(log.contains("Weight count for level "));

    // Levels with the spare box, made one after the other: one box, on the scale of the last.
    generator->levelIndex = 11;
    for (int press = 0; press < 2; ++press) {
        generator->handleDebugButtonPressed(generator->nextLevel);
        engine.runFrames(5);
    }
    const auto boxes = level->gameObject().getComponentsInChildren<BalanceScale::PhantomScaleBoxContainer>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->scale.get(), configurator->countScaleController->getScale());
}

}  // namespace

namespace {

// The generator's template as a content file, as the game loads it: "t/<name>" with these fields.
class CountGeneratorFileTest : public CountLevelConfiguratorTest {
  protected:
    void TearDown() override {
        // The directory is set only once a test has written a file; otherwise the content root was
        // never changed and there is nothing to restore.
        if (!contentDir.empty()) {
            engine::ContentRoot::set(previousRoot);
            std::filesystem::remove_all(contentDir);
        }
        CountLevelConfiguratorTest::TearDown();
    }
    // Writes the template file, points the level's generator reference at it in place of the
    // factory template, and returns the path that error messages are expected to name. The fields
    // are spliced in after a comma, so they must be non-empty and have no leading or trailing
    // comma.
    std::string writeGenerator(const std::string& name, const std::string& fields) {
        if (contentDir.empty()) {
            // Saved on the first call only. A later call in the same test would save the temporary
            // directory and TearDown would restore that.
            previousRoot = engine::ContentRoot::get();
            contentDir =
                std::filesystem::temp_directory_path() /
                ("count_generator_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
            // Clears what an interrupted earlier run may have left under the same name.
            std::filesystem::remove_all(contentDir);
            std::filesystem::create_directories(contentDir / "t");
            engine::ContentRoot::set(contentDir);
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(contentDir / "t" / (name + ".json"))
            << "{\"name\": \"CountScaleLevelGenerator\", \"components\": [{\"type\": "
               "\"BalanceScale.CountScaleLevelGenerator\", \"fields\": {\"randomSeed\": 7919, "
            << fields << "}}]}";
        const std::string path = "t/" + name;
        refs->countScaleLevelGenerator = BalanceScale::BalanceScalePrefRefs::Template(path);
        return path;
    }

    std::filesystem::path contentDir;
    std::filesystem::path previousRoot;
};

const std::string kKinds =
    "\"allowedWeights\": [{\"size\": \"Small\", \"weight\": 2}, {\"size\": \"Medium\", \"weight\": 3}, "
    "{\"size\": \"Big\", \"weight\": 5}]";

// Authored numbers that no level can be made from refuse the level with one error naming the file and the
// field: the level gets no weights and is never solved.
TEST_F(CountGeneratorFileTest, NumbersNoLevelCanBeMadeFromAreNamedAndTheLevelIsRefused) {
    struct Case {
        std::string fields;
        std::string error;
    };
    // Errors name the field by its path, with list entries counted from 0: the second weight kind
    // is allowedWeights/1. The cases lie below the ranges, at zero, and far above, where INT_MAX
    // plus any other positive weight would overflow an int.
    const Case cases[] = {
        {"\"allowedWeights\": []", "allowedWeights: the list of weight kinds is empty"},
        {kKinds + ", \"weightCount\": -3", "weightCount: -3 is out of range (1 to 64)"},
        {kKinds + ", \"weightCount\": 0", "weightCount: 0 is out of range (1 to 64)"},
        {"\"allowedWeights\": [{\"size\": \"Small\", \"weight\": 2}, {\"size\": \"Big\", \"weight\": " +
             std::to_string(INT_MAX) + "}]",
         "allowedWeights/1/weight: 2147483647 is out of range (1 to 99)"},
        {"\"allowedWeights\": [{\"size\": \"Small\", \"weight\": -2}]",
         "allowedWeights/0/weight: -2 is out of range (1 to 99)"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // A new name for each case ties the expected message to that case's file, so an error
        // about an earlier file cannot satisfy it.
        const std::string file = writeGenerator("generator" + std::to_string(++number), c.fields);
        log.clear();
        CountLevelConfigurator* configurator = configure(8);
        engine.runFrames(5);
        // The first case expects "t/generator1: allowedWeights: the list of weight kinds is empty;
        // count level 8 is refused".
        EXPECT_EQ(log.count(file + ": " + c.error + "; count level 8 is refused"), 1u);
        // The one error about the level (the fixture's level has no HUD template, which is reported too).
        std::string errors;
        for (const engine::LogLine& line : log.lines())
            if (line.level == engine::LogLevel::Error && line.text.find("levelUi") == std::string::npos)
                errors += line.text + "\n";
        // Each error collected above ends in one newline, so counting newlines counts errors.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_FALSE(configurator->solution);
        EXPECT_FALSE(level->isFinished()) << "a refused level is not solved";
    }
}

TEST_F(CountGeneratorFileTest, AGoodFileMakesItsLevelAndAFailedGenerationNamesTheFile) {
    const std::string file = writeGenerator("good", kKinds + ", \"weightCount\": 4");
    CountLevelConfigurator* configurator = configure(8);
    ASSERT_TRUE(configurator->solution);
    // A good file is not mentioned in the log at all, so the message counted at the end can only
    // come from the failed regeneration.
    EXPECT_FALSE(log.contains(file));
    EXPECT_EQ(configurator->levelGenerator->fileName(), file);
    // An empty list of kinds leaves nothing to draw from, so generation fails although the file
    // itself is good. The error still has to name the file the generator came from.
    configurator->regenerateLevel({}, 4, false, nullptr);
    engine.runFrames(3);
    EXPECT_EQ(log.count(file + ": allowedWeights: Cannot generate level!"), 1u);
}

}  // namespace
