#include "game/roadsort/board/BoostersManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

class BoostersManagerTest : public ::testing::Test {
  protected:
    BoostersManagerTest() {
        testsupport::resetServiceStandIns();
        manager = engine::GameObject::create("Boosters")->addComponent<RoadSort::BoostersManager>();
    }
    // A persisted counter asset in the content, as the scene configures them.
    void addCounter(const std::string& key, int32_t value) {
        // The key names both the content path and the stored value, so each counter needs its own
        // or two would share a number. The content is written before the reference to it is used.
        const std::string path = "boosters/" + key;
        content.write(path, R"({"type": "PersistedInt", "fields": {"key": ")" + key + R"("}})");
        engine::AssetRef<PersistedInt> counter{path};
        counter->setValue(value);
        manager->boosterCounts.push_back(counter);
    }
    std::vector<int32_t> values() const {
        std::vector<int32_t> out;
        for (const auto& counter : manager->boosterCounts)
            out.push_back(counter->getValue());
        return out;
    }

    engine::Engine engine;
    gametest::TempSettings settings;
    gametest::TempContent content;
    RoadSort::BoostersManager* manager = nullptr;
};

TEST_F(BoostersManagerTest, EverySpentBoosterGetsOneBackPerCompletedCity) {
    EXPECT_EQ(RoadSort::BoostersManager::Instance(), manager);
    addCounter("Booster_Fill", 0);
    addCounter("Booster_Erase", 3);
    addCounter("Booster_Hint", 0);
    addCounter("Booster_Odd", -2);
    manager->handleCityCompleted();
    // The two zeros become 1, while 3 and the negative -2 stay as they are.
    EXPECT_EQ(values(), (std::vector<int32_t>{1, 3, 1, -2}));
    EXPECT_EQ(settings.store().getInt("PersistedValue:Booster_Fill"), 1) << "stored";
    // The first call left no counter at zero, so a second one gives nothing: boosters do not pile
    // up over cities.
    manager->handleCityCompleted();
    EXPECT_EQ(values(), (std::vector<int32_t>{1, 3, 1, -2}));
}

}  // namespace
