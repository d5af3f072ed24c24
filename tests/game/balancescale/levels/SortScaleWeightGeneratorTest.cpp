/*
 * Runs saveConfig of the weight generator on a generated sort level and checks both of its
 * results, the config object it fills and the JSON file it writes. The fixture puts the generators
 * and the configurator on level objects, lets configure() build the controller and its stacks, and
 * points the data folder at a temporary directory. The tests then pass the shared config to
 * saveConfig and compare it with the live stacks of that controller. Writing depends on the
 * developer build flag, which is global: tests switch it on and TearDown switches it off.
 */
#include "game/balancescale/levels/SortScaleWeightGenerator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/app/application.h"
#include "engine/content/resource_path.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/settings/data_folder.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"
#include "tests/game/balancescale/BalanceFixture.h"
#include "tests/support/service_stand_ins.h"
#include "tests/support/test_folder.h"

namespace {

using BalanceScale::SortScaleConfig;
using BalanceScale::SortScaleWeightGenerator;

// A generated sort level (index 6: one scale of three stacks a side) with the shipped palette, and a data
// folder of the test's own.
class SortScaleWeightGeneratorSaveTest : public balance_test::BalanceFixture {
  protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        testsupport::resetServiceStandIns();
        BalanceScale::BalanceScaleTemplates::registerFactories();
        dataDir = testsupport::testTempPath("sort_save");
        // A folder left behind by an earlier run would fail the check that nothing was written,
        // since that test expects the directory itself to be missing.
        std::filesystem::remove_all(dataDir);
        engine::setDataFolder(dataDir);
        auto* object = engine::GameObject::create("Level");
        auto* level = object->addComponent<BalanceScale::BalanceScaleLevel>();
        level->levelIndex = 6;
        // The object's name becomes the file name on saving, so it holds a parent path, a slash
        // and a space on purpose.
        auto* generators = engine::GameObject::create("../Level 6", &object->transform());
        generators->addComponent<BalanceScale::SortScaleLayoutGenerator>();
        generator = generators->addComponent<SortScaleWeightGenerator>();
        generator->colors = engine::AssetRef<BalanceScale::ColorGroupConfig>("balancescale/palettes/bright");
        auto* configurator = object->addComponent<BalanceScale::SortLevelConfigurator>();
        level->configurator = configurator;
        configurator->configure();
        controller = configurator->sortScaleController.get();
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests may
        // use the controller without checking it again.
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(generator->group.get(), controller);
        // These three settings are in the config before any save and have to survive it; the
        // offset also shifts the colour indices that are saved.
        config.colorIndexOffset = 1;
        config.weightScale = 2;
        config.visuals = SortScaleConfig::Visuals::Cards;
    }
    void TearDown() override {
        engine::Application::setDeveloperBuild(false);
        // The global folder setting is cleared first, so nothing points at the directory once it
        // is deleted.
        engine::setDataFolder({});
        std::filesystem::remove_all(dataDir);
        testsupport::resetServiceStandIns();
        BalanceFixture::TearDown();
    }

    std::filesystem::path dataDir;
    SortScaleWeightGenerator* generator = nullptr;
    BalanceScale::SortScaleController* controller = nullptr;
    SortScaleConfig config;
};

TEST_F(SortScaleWeightGeneratorSaveTest, OutsideADeveloperBuildNothingIsWritten) {
    // An empty path is the answer for "not saved". The config has to stay untouched as well, not
    // just the disk.
    EXPECT_TRUE(generator->saveConfig(&config).empty());
    EXPECT_TRUE(config.scales.empty());
    EXPECT_TRUE(config.stacks.empty());
    EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST_F(SortScaleWeightGeneratorSaveTest, TheGroupIsWrittenIntoTheAssetAndUnderTheDataFolder) {
    engine::Application::setDeveloperBuild(true);
    EXPECT_TRUE(generator->saveConfig(nullptr).empty()) << "no asset, none made";
    const std::filesystem::path file = generator->saveConfig(&config);
    ASSERT_FALSE(file.empty());
    // From "../Level 6" the first dot, the slash and the space each turn into an underscore while
    // the second dot stays, which gives "_._Level_6".
    EXPECT_EQ(file, dataDir / SortScaleWeightGenerator::kSavedConfigFolder / "_._Level_6.json")
        << "one safe name under the data folder";
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_FALSE(std::filesystem::exists(engine::ContentRoot::get() / "developer"));

    ASSERT_EQ(config.scales.size(), 1u);
    EXPECT_EQ(config.scales[0].left, 3);
    EXPECT_EQ(config.scales[0].right, 3);
    const std::vector<BalanceScale::WeightStack*> stacks = controller->getWeightStacks();
    // Stacks are saved in the order getWeightStacks() returns them. The size check is an ASSERT
    // because the loop below indexes both lists with the same number.
    ASSERT_EQ(config.stacks.size(), stacks.size());
    const BalanceScale::ColorGroupConfig* palette = generator->colors.get();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(config.colors.get(), palette);
    for (size_t s = 0; s < stacks.size(); ++s) {
        const std::vector<BalanceScale::Weight*> weights = stacks[s]->getWeights();
        ASSERT_EQ(config.stacks[s].weights.size(), weights.size()) << "stack " << s;
        for (size_t w = 0; w < weights.size(); ++w) {
            // With the offset of 1, a saved index of 2 is looked up as palette entry 3.
            const SortScaleConfig::WeightConfig& saved = config.stacks[s].weights[w];
            EXPECT_EQ(saved.weight, weights[w]->weight) << s << "/" << w;
            // Loading applies the offset, so the saved index finds the weight's own colour again.
            EXPECT_EQ(palette->getColor(config.colorIndexOffset + saved.colorIndex), weights[w]->color)
                << s << "/" << w;
        }
    }
    EXPECT_EQ(config.colorIndexOffset, 1);
    EXPECT_EQ(config.weightScale, 2);
    EXPECT_EQ(config.visuals, SortScaleConfig::Visuals::Cards);

    // Reading the file back shows that the disk holds the same group as the object. The palette is
    // stored as a reference by asset path, not as a list of colours.
    const nlohmann::json written = nlohmann::json::parse(std::ifstream(file));
    EXPECT_EQ(written.at("type"), "BalanceScale.SortScaleConfig");
    EXPECT_EQ(written.at("fields").at("stacks").size(), stacks.size());
    EXPECT_EQ(written.at("fields").at("colors").at("asset"), "balancescale/palettes/bright");
}

TEST_F(SortScaleWeightGeneratorSaveTest, SpareStacksAreLeftOutOnTheRightAndEmptiedOnTheLeft) {
    engine::Application::setDeveloperBuild(true);
    BalanceScale::Scale* scale = controller->getScales().at(0);
    const std::vector<BalanceScale::WeightStack*> left = scale->getPlate(true)->getWeightStacks();
    const std::vector<BalanceScale::WeightStack*> right = scale->getPlate(false)->getWeightStacks();
    // Without weights here, the later check that this stack is saved empty would prove nothing.
    ASSERT_FALSE(left[1]->getWeights().empty());
    left[1]->isPhantom = true;
    right[2]->isPhantom = true;
    ASSERT_FALSE(generator->saveConfig(&config).empty());
    ASSERT_EQ(config.scales.size(), 1u);
    EXPECT_EQ(config.scales[0].left, 3);
    EXPECT_EQ(config.scales[0].right, 2);
    // Three entries for the left, the spare one included, and two for the right make five.
    ASSERT_EQ(config.stacks.size(), 5u);
    EXPECT_TRUE(config.stacks[1].weights.empty()) << "its weights are skipped";
    // The spare left stack keeps its place, so the right plate starts at index 3.
    EXPECT_EQ(config.stacks[3].weights.size(), right[0]->getWeights().size());
    EXPECT_EQ(config.stacks[4].weights.size(), right[1]->getWeights().size());
}

TEST_F(SortScaleWeightGeneratorSaveTest, AFileThatCannotBeWrittenIsLoggedAndReportedAsNotSaved) {
    engine::Application::setDeveloperBuild(true);
    std::filesystem::create_directories(dataDir);
    // A plain file already has the name of the folder to be made, so creating that folder must
    // fail. The temporary stream closes the file at the end of this statement, before the save
    // runs.
    std::ofstream(dataDir / "developer") << "a file where the folder would go";
    engine::LogCapture log;
    EXPECT_TRUE(generator->saveConfig(&config).empty());
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "cannot create"));
}

}  // namespace
