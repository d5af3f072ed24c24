/*
 * Builds sort levels through SortLevelConfigurator and checks where their content comes from: a
 * controller already in the template, a hand-made record of the set in refs->configs, or the
 * generators. The fixture writes such sets as JSON into a temporary content folder, and
 * configureLevel then builds a level object and configures it at once. The result is read back as
 * lists of weight values, so whole levels compare with ==. The content root is shared state: the
 * first write of a test saves and replaces it, and TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"
#include "game/balancescale/levels/SortScaleWeightGenerator.h"
#include "tests/game/balancescale/BalanceFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::SortScaleConfig;
using BalanceScale::SortScaleController;

// A sort level template like the shipped one (its two generators), with `index` as its level index.
class SortLevelConfiguratorTest : public balance_test::BalanceFixture {
  protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        testsupport::resetServiceStandIns();
        BalanceScale::BalanceScaleTemplates::registerFactories();
    }
    void TearDown() override {
        testsupport::resetServiceStandIns();
        // Set only when the test wrote content; other tests never left the normal root and have
        // nothing to restore.
        if (!contentDir.empty()) {
            // Loaded records stay loaded, so those of the temporary folder are dropped before the
            // root changes back; otherwise a later test in the same process could still meet them.
            // The folder goes last, when the root no longer names it.
            engine::Resources::unloadAll();
            engine::ContentRoot::set(previousRoot);
            std::filesystem::remove_all(contentDir);
        }
        BalanceFixture::TearDown();
    }

    // Hand-made sort levels as content files: each entry a list of stacks of weight values (colour index
    // = stack index), on one scale with `left` stacks on the left plate.
    void writeSet(const std::vector<std::vector<std::vector<int>>>& levels, int left, int right) {
        // Every level of the set gets the same layout. For example {{{2}, {2}}} with 1 and 1 gives
        // one record with one stack per plate: colour 0 with weight 2 on the left, colour 1 with
        // weight 2 on the right.
        std::vector<std::string> records;
        for (size_t i = 0; i < levels.size(); ++i) {
            std::string stacks;
            for (size_t s = 0; s < levels[i].size(); ++s) {
                std::string weights;
                for (int v : levels[i][s])
                    weights += std::string(weights.empty() ? "" : ",") +
                               "{\"colorIndex\": " + std::to_string(s) +
                               ", \"weight\": " + std::to_string(v) + "}";
                stacks += std::string(stacks.empty() ? "" : ",") + "{\"weights\": [" + weights + "]}";
            }
            records.push_back("\"scales\": [{\"left\": " + std::to_string(left) +
                              ", \"right\": " + std::to_string(right) + "}], \"stacks\": [" + stacks + "]");
        }
        writeRecords(records);
    }

    // Hand-made sort levels as content files "t/<name><i>" with these fields (the text inside "fields"),
    // listed in the set "t/<name>_set" that the registry uses. Each call of a test takes a new name: loaded
    // records stay loaded.
    void writeRecords(const std::vector<std::string>& fields, const std::string& name = "level") {
        // Done once per test. A second call must not come in here: it would save the temporary
        // folder as the previous root and delete the files written before.
        if (contentDir.empty()) {
            previousRoot = engine::ContentRoot::get();
            // The seed and the test name keep the folders of different tests apart.
            contentDir = std::filesystem::temp_directory_path() /
                         ("sort_set_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                          "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
            // Clears what a run that ended before its TearDown may have left under the same name.
            std::filesystem::remove_all(contentDir);
            std::filesystem::create_directories(contentDir / "t");
        }
        std::string list;
        for (size_t i = 0; i < fields.size(); ++i) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before anything loads it.
            std::ofstream(contentDir / "t" / (name + std::to_string(i) + ".json"))
                << "{\"type\": \"BalanceScale.SortScaleConfig\", \"fields\": {" << fields[i] << "}}";
            list +=
                std::string(list.empty() ? "" : ",") + "{\"asset\": \"t/" + name + std::to_string(i) + "\"}";
        }
        std::ofstream(contentDir / "t" / (name + "_set.json"))
            << "{\"type\": \"BalanceScale.SortScaleConfigSet\", \"fields\": {\"configs\": [" << list << "]}}";
        // The root is switched before the reference is made and loaded, so that its path is looked
        // up in the temporary folder.
        engine::ContentRoot::set(contentDir);
        refs->configs = engine::AssetRef<BalanceScale::SortScaleConfigSet>("t/" + name + "_set");
        // In a helper a fatal check leaves only the helper: the test is marked failed but goes on
        // after the call. It looks at the set alone, so a set that lists a broken record passes.
        ASSERT_TRUE(refs->configs.get());
    }

    // Each call makes a new level object and leaves earlier ones alive, so controllers from
    // several calls can be compared. Without generators, only the set or a controller in the
    // template can supply content.
    BalanceScale::SortLevelConfigurator* configureLevel(int index, bool withGenerators = true) {
        auto* object = engine::GameObject::create("Level");
        auto* level = object->addComponent<BalanceScale::BalanceScaleLevel>();
        level->levelIndex = index;
        if (withGenerators) {
            // The generators have to hang under the level before configure runs at the end of this
            // method.
            auto* generators = engine::GameObject::create("SortGenerators", &object->transform());
            generators->addComponent<BalanceScale::SortScaleLayoutGenerator>();
            // The shipped palette (black where the content folder is swapped for hand-made levels).
            generators->addComponent<BalanceScale::SortScaleWeightGenerator>()->colors =
                engine::AssetRef<BalanceScale::ColorGroupConfig>("balancescale/palettes/bright");
        }
        auto* configurator = object->addComponent<BalanceScale::SortLevelConfigurator>();
        level->configurator = configurator;
        configurator->configure();
        return configurator;
    }

    // Per stack, the values bottom first.
    static std::vector<std::vector<int>> contents(const SortScaleController* controller) {
        std::vector<std::vector<int>> out;
        // A level without content reads as a level with no stacks, so callers fail on a size check
        // instead of crashing.
        if (!controller) return out;
        for (BalanceScale::WeightStack* stack : controller->getWeightStacks()) {
            std::vector<int> values;
            for (const BalanceScale::Weight* w : stack->getWeights())
                values.push_back(w->weight);
            out.push_back(values);
        }
        return out;
    }

    std::filesystem::path contentDir;
    std::filesystem::path previousRoot;
};

TEST_F(SortLevelConfiguratorTest, AGeneratedLevelIndexReproducesItsLevel) {
    for (int index : {6, 11, 50}) {
        SCOPED_TRACE(index);
        // The same index is configured twice as two separate levels. Equal values show that
        // generation follows from the index and not from something the first build moved on.
        const auto first = contents(configureLevel(index)->sortScaleController.get());
        const auto second = contents(configureLevel(index)->sortScaleController.get());
        ASSERT_GE(first.size(), 4u);
        ASSERT_LE(first.size(), 6u);
        EXPECT_EQ(first, second);
        size_t weights = 0;
        for (const auto& stack : first)
            weights += stack.size();
        // Twelve is the least expected, three colours with four weights each; level 50 meets it
        // exactly with stacks of 4, 1, 4 and 3 weights.
        EXPECT_GE(weights, 3u * 4u);
    }
}

// Per scale the stack counts of its plates, left then right.
std::vector<std::pair<size_t, size_t>> layoutOf(const SortScaleController* controller) {
    // The controller is used without a null check here and in colorCountOf, so the caller has to
    // assert it first.
    std::vector<std::pair<size_t, size_t>> out;
    for (BalanceScale::Scale* scale : controller->getScales())
        out.push_back({scale->getPlate(true)->getWeightStacks().size(),
                       scale->getPlate(false)->getWeightStacks().size()});
    return out;
}

size_t colorCountOf(const SortScaleController* controller) {
    // A plain list with a linear search, because equality is decided by the controller's own
    // sameColor: two weights count as one colour exactly when the game treats them so.
    std::vector<engine::Color> seen;
    for (BalanceScale::WeightStack* stack : controller->getWeightStacks())
        for (const BalanceScale::Weight* w : stack->getWeights())
            if (std::none_of(seen.begin(), seen.end(), [&](const engine::Color& c) {
                    return SortScaleController::sameColor(c, w->color);
                }))
                seen.push_back(w->color);
    return seen.size();
}

TEST_F(SortLevelConfiguratorTest, GeneratedLevelsKeepTheirRecordedStacksLayoutColoursAndWeights) {
    struct Golden {
        int index;
        std::vector<std::pair<size_t, size_t>> layout;
        size_t colors;
        // Stacks in the controller's order, values bottom first. Finished stacks also hold values
        // above 4, such as the 9 in level 50, so the range named below does not bound them.
        std::vector<std::vector<int>> weights;
    };
    // Recorded from the shipped generators (bright palette, values 2 to 4): a change here changes the
    // levels players already played.
    const Golden goldens[] = {
        {6,
         {{3, 3}},
         5,
         {{2, 3, 3, 4},
          {4, 3, 3, 4, 6},
          {2, 2, 3, 4, 6},
          {4, 3, 3, 3, 6, 7},
          {3, 2, 3, 2, 4, 4},
          {4, 2, 2, 3}}},
        {11, {{3, 2}}, 5, {{2, 3, 5, 4}, {4, 3, 8, 4}, {3, 6, 4, 2}, {4, 4, 4, 4}, {2, 4, 2, 4}}},
        {50, {{2, 2}}, 3, {{3, 3, 5, 9}, {4}, {4, 2, 5, 7}, {3, 4, 3}}},
    };
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(golden.index);
        const SortScaleController* controller = configureLevel(golden.index)->sortScaleController.get();
        ASSERT_NE(controller, nullptr);
        // Layout, colours and weights are compared one by one, so a failure tells which part of
        // generation moved.
        EXPECT_EQ(layoutOf(controller), golden.layout);
        EXPECT_EQ(colorCountOf(controller), golden.colors);
        EXPECT_EQ(contents(controller), golden.weights);
    }
}

TEST_F(SortLevelConfiguratorTest, AnEmptyHandMadeSetGeneratesEveryLevel) {
    // No set is written in this test, so even level 1, the first that a set would cover, has to
    // come from the generators.
    auto* configurator = configureLevel(1);
    ASSERT_TRUE(configurator->sortScaleController);
    EXPECT_FALSE(contents(configurator->sortScaleController.get()).empty());
}

TEST_F(SortLevelConfiguratorTest, WithoutGeneratorsALevelPastTheSetGetsNoContent) {
    // Neither a set nor generators are there: configure has to return normally and leave the
    // controller empty.
    auto* configurator = configureLevel(3, false);
    EXPECT_FALSE(configurator->sortScaleController);
}

TEST_F(SortLevelConfiguratorTest, LevelsWithinTheSetUseTheirAssetAndLaterOnesAreGenerated) {
    std::vector<std::vector<std::vector<int>>> levels;
    // Asset i holds i + 2 on both stacks: its values name it.
    for (int i = 0; i < 10; ++i)
        levels.push_back({{i + 2}, {i + 2}});
    writeSet(levels, 1, 1);
    const auto tenth = contents(configureLevel(10)->sortScaleController.get());
    // Level indexes count from 1 and assets from 0: level 10 takes asset 9, whose value is 9 + 2 =
    // 11. It is also the last one the set covers.
    EXPECT_EQ(tenth, (std::vector<std::vector<int>>{{11}, {11}}));
    const auto eleventh = contents(configureLevel(11)->sortScaleController.get());
    // With the set taken away the same index is built again. An equal result shows that level 11
    // ignored the set, neither wrapping round to an early asset nor repeating the last.
    refs->configs = {};
    const auto generated = contents(configureLevel(11)->sortScaleController.get());
    // Keeps the comparison meaningful: two empty results would also be equal, and the hand-made
    // levels here have only two stacks.
    ASSERT_GE(generated.size(), 4u);
    EXPECT_EQ(eleventh, generated);
}

// A hand-made record that cannot be built is refused with one error naming its file and field, and the
// level is generated in its place: never shown empty, so never counted as solved before a move.
TEST_F(SortLevelConfiguratorTest, ARecordThatCannotBeBuiltIsNamedAndItsLevelIsGeneratedInstead) {
    // The shared pieces are valid by themselves, one stack per plate and two stacks with a weight
    // each, so each case built on them breaks only the field it names.
    const std::string oneScale = "\"scales\": [{\"left\": 1, \"right\": 1}]";
    const std::string twoStacks =
        "\"stacks\": [{\"weights\": [{\"colorIndex\": 0, \"weight\": 2}]}, "
        "{\"weights\": [{\"colorIndex\": 1, \"weight\": 2}]}]";
    // The second stack is empty but present: the stack count still matches the layout, and the
    // weight under test is the only one in the level.
    auto oneWeight = [&](const std::string& weight) {
        return oneScale + ", \"stacks\": [{\"weights\": [" + weight + "]}, {\"weights\": []}]";
    };
    struct Case {
        std::string fields;
        std::string error;    // after the record's file and ": "
        // Changes three expectations below: what follows the file's name, whether the refusal line
        // appears, and whether the fallback line can name the file.
        bool loader = false;  // reported by the content loader, right after the file's name
    };
    // Some cases rule out a second cause. Four stacks on the left and one on the right come with
    // five entries, so only the plate template is missing; 2 and 1 make three stacks against two
    // entries. The weightScale cases fix only the field's name, not the rest of the message.
    const Case cases[] = {
        {"\"colorIndexOffset\": 2147483647, " + oneScale + ", " + twoStacks,
         "colorIndexOffset: 2147483647 is out of range"},
        {"\"colorIndexOffset\": -1, " + oneScale + ", " + twoStacks, "colorIndexOffset: -1 is out of range"},
        {oneWeight("{\"colorIndex\": 0, \"weight\": 2147483647}"),
         "stacks/0/weights/0/weight: 2147483647 is out of range"},
        {oneWeight("{\"colorIndex\": 0, \"weight\": -4}"), "stacks/0/weights/0/weight: -4 is out of range"},
        {oneWeight("{\"colorIndex\": 2147483647, \"weight\": 2}"),
         "stacks/0/weights/0/colorIndex: 2147483647 is out of range"},
        {"\"weightScale\": 0, " + oneScale + ", " + twoStacks, "weightScale: "},
        {"\"weightScale\": -1, " + oneScale + ", " + twoStacks, "weightScale: "},
        {"\"scales\": [{\"left\": 300, \"right\": 1}], " + twoStacks, "scales/0/left: 300 is out of range"},
        {"\"scales\": [{\"left\": 4, \"right\": 1}], \"stacks\": [{}, {}, {}, {}, "
         "{\"weights\": [{\"colorIndex\": 0, \"weight\": 2}]}]",
         "scales/0/left: no plate template with 4 stacks"},
        {"\"scales\": [], " + twoStacks, "scales: the level has no scale"},
        {"\"scales\": [{\"left\": 2, \"right\": 1}], " + twoStacks,
         "stacks: Cannot configure scale because number of stacks doesn't match number of config stacks"},
        {oneScale + ", \"stacks\": [{\"weights\": []}, {\"weights\": []}]",
         "stacks: the level has no weight"},
        // Cut off: the loader names the file and where its JSON breaks.
        {oneScale + ", \"stacks\": [{\"weights\": [{\"colorIndex\": 0, ",
         ".json: /: expected well-formed JSON", true},
    };
    // Taken before a set exists, as the level that each refused record has to be replaced by. Only
    // weight values are compared, so losing the palette with the swapped folder makes no
    // difference.
    const auto generated = contents(configureLevel(1)->sortScaleController.get());
    ASSERT_GE(generated.size(), 4u);
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string name = "case" + std::to_string(++number) + "_level";
        // Opened before the records are written, because writeRecords already loads the set and an
        // error from the loader may come at that point.
        engine::LogCapture capture;
        writeRecords({c.fields}, name);
        const std::string file = "t/" + name + "0";
        BalanceScale::SortLevelConfigurator* configurator = configureLevel(1);
        size_t errors = 0;
        // A comparison adds 0 or 1, so this counts the error lines. Exactly one is wanted: a
        // refused record must not set off further errors.
        for (const engine::LogLine& line : capture.lines())
            errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1u) << "one error";
        // A refused first case reads "t/case1_level0: colorIndexOffset: ...", while the loader's
        // case, the thirteenth, reads "t/case13_level0.json: /: ...".
        EXPECT_EQ(capture.count(file + (c.loader ? "" : ": ") + c.error), 1u);
        EXPECT_EQ(capture.contains("the sort level is refused"), !c.loader);
        EXPECT_TRUE(capture.contains(std::string("sort level 1") + (c.loader ? "" : " (\"" + file + "\")") +
                                     " cannot be built; a generated level is played"));
        SortScaleController* controller = configurator->sortScaleController.get();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(contents(controller), generated) << "level 1 is generated instead";
        EXPECT_FALSE(controller->isComplete()) << "the level is not solved before a move";
        EXPECT_EQ(configurator->transform().find("Configurator"), nullptr) << "nothing of the record is left";
        // Removes this case's level at once, so the next one starts without it. The configurator
        // and controller pointers dangle from here on and must not be used again.
        engine::destroyImmediate(&configurator->gameObject());
    }
}

TEST_F(SortLevelConfiguratorTest, AGoodRecordIsBuiltWithoutAnError) {
    // Large but accepted values: weight 99, and colour 255 with an offset of 1. Stacks without
    // weights are fine as long as some stack has one, and the layout of 3 and 1 matches the four
    // entries.
    writeRecords(
        {"\"colorIndexOffset\": 1, \"weightScale\": 1.5, \"scales\": [{\"left\": 3, \"right\": 1}], "
         "\"stacks\": [{\"weights\": [{\"colorIndex\": 0, \"weight\": 99}]}, {}, {}, "
         "{\"weights\": [{\"colorIndex\": 255, \"weight\": 1}]}]"});
    engine::LogCapture capture;
    const auto stacks = contents(configureLevel(1)->sortScaleController.get());
    EXPECT_FALSE(capture.containsLevel(engine::LogLevel::Error, ""));
    // The 99 comes back as 99, so a weightScale of 1.5 leaves the puzzle's value alone.
    EXPECT_EQ(stacks, (std::vector<std::vector<int>>{{99}, {}, {}, {1}}));
}

TEST_F(SortLevelConfiguratorTest, ATemplatesOwnControllerWinsOverItsAsset) {
    // The set covers level 1 too, so both sources are on offer and the test shows which one wins.
    writeSet({{{2}, {2}}}, 1, 1);
    auto* object = engine::GameObject::create("Level");
    auto* level = object->addComponent<BalanceScale::BalanceScaleLevel>();
    level->levelIndex = 1;
    // The level is put together by hand because the controller must be in place before configure
    // runs, which configureLevel does at once.
    auto* own = engine::GameObject::create("Own", &object->transform())->addComponent<SortScaleController>();
    auto* configurator = object->addComponent<BalanceScale::SortLevelConfigurator>();
    configurator->configure();
    EXPECT_EQ(configurator->sortScaleController.get(), own);
    EXPECT_EQ(configurator->transform().find("Configurator"), nullptr);
}

}  // namespace
