/*
 * Checks the boot step that starts the SDKs, waits for the publisher's ready signal and then loads
 * the game scene once. The fixture registers a small "Game" scene and notes when the ready signal
 * and the load happen, so the tests can measure the time between them. boot() creates the loader,
 * and the engine must then be run for some seconds, since the waiting takes place over frames.
 */
#include "game/core/GameLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/mobile_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "tests/support/service_stand_ins.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

class GameLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetServiceStandIns();
        // The object only bears the name GameManager and has no such component. That is enough for
        // counting loads, and one test below relies on the component being absent.
        engine.scenes().registerScene("Game",
                                      [](engine::Scene&) { engine::GameObject::create("GameManager"); });
        engine.scenes().sceneLoaded = [this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() == "Game") {
                ++gameLoads;
                loadedAt = engine::Time::unscaledTime();
            }
        };
        engine::PublisherSdk::addReadyListener([this] { readyAt = engine::Time::unscaledTime(); });
    }
    void TearDown() override { testsupport::resetServiceStandIns(); }

    Common::GameLoader& boot(float minimumDelay) {
        // The object is created inactive so that minimumDelay is set before the loader wakes up.
        engine::GameObject* object = engine::GameObject::createInactive("Boot");
        auto* loader = object->addComponent<Common::GameLoader>();
        loader->minimumDelay = minimumDelay;
        object->setActive(true);
        return *loader;
    }

    engine::LogCapture log;
    engine::Engine engine;
    int gameLoads = 0;
    // Both times start at -1, which tells an event that has not happened from one at time 0.
    float readyAt = -1;
    float loadedAt = -1;
};

struct BootCase {
    float minimumDelay;
    float waited;  // from the ready signal to the scheduling, the one frame included
};

class GameLoaderDelayTest : public GameLoaderTest, public ::testing::WithParamInterface<BootCase> {};

TEST_P(GameLoaderDelayTest, TheGameSceneLoadsAfterTheReadySignalTheWaitAndATenthOfASecond) {
    boot(GetParam().minimumDelay);
    // Three seconds cover the longest wait among the cases, about 2.12 seconds after the ready
    // signal.
    engine.runSeconds(3, kFrame);
    ASSERT_EQ(gameLoads, 1);
    ASSERT_GE(readyAt, 0);
    // For a delay of 2 the load is expected at 2 + 1/60 + 0.1, about 2.117 seconds after the
    // signal. For 6 it is about 0.117, as for 0. The tolerance of one and a half frames allows for
    // events landing on whole frames.
    EXPECT_NEAR(loadedAt - readyAt, GetParam().waited + 0.1f, 1.5f * kFrame);
}

// A delay of 5 s or more is not waited at all.
INSTANTIATE_TEST_SUITE_P(MinimumDelays, GameLoaderDelayTest,
                         ::testing::Values(BootCase{0, kFrame}, BootCase{2, 2 + kFrame}, BootCase{6, kFrame}),
                         [](const ::testing::TestParamInfo<BootCase>& info) {
                             return "Delay" + std::to_string(int(info.param.minimumDelay)) + "s";
                         });

TEST_F(GameLoaderTest, TheBootObjectSurvivesAndASecondReadySignalLoadsNothing) {
    Common::GameLoader& loader = boot(0);
    engine.runSeconds(1, kFrame);
    ASSERT_EQ(gameLoads, 1);
    EXPECT_TRUE(loader.gameLoaded);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Game");
    ASSERT_NE(engine::GameObject::find("Boot"), nullptr) << "kept across the load";

    // Both callbacks are called by hand after the load, as a repeated signal would do. The count
    // must stay at 1.
    loader.onKestraneReady();
    loader.onReady();
    engine.runSeconds(1, kFrame);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(GameLoaderTest, ItStartsBothSdksAndWaitsForGoodWithoutTheReadySignal) {
    engine::PublisherSdkConfig never;
    // With a delay of a billion seconds the signal cannot arrive within the five seconds run
    // below.
    never.readyDelay = 1e9f;
    engine::PublisherSdk::configure(never);
    boot(0);
    // The publisher SDK is checked before a single frame has run, so booting must start it at
    // once.
    EXPECT_TRUE(engine::PublisherSdk::isInitialized());
    engine.runSeconds(5, kFrame);
    EXPECT_TRUE(engine::MobileAnalytics::isInitialized());
    EXPECT_EQ(gameLoads, 0);
}

TEST_F(GameLoaderTest, AGameSceneWithoutAGameManagerIsReportedOnceItHasLoaded) {
    // The scene registered above holds only an object named like one.
    boot(0);
    engine.runSeconds(1, kFrame);
    ASSERT_EQ(gameLoads, 1);
    EXPECT_EQ(log.count("the scene \"Game\" has no GameManager"), 1u);

    engine.scenes().registerScene("WithManager", [](engine::Scene&) {
        engine::GameObject* object = engine::GameObject::createInactive("GameManager");
        // Keeps the manager from loading a level, as this test needs no more than its presence.
        object->addComponent<GameManager>()->loadLevelOnStart = false;
    });
    // The first boot has logged the missing manager, so the log is emptied to make the zero count
    // below refer to the second boot alone.
    log.clear();
    Common::GameLoader& loader = boot(0);
    // The loader is already awake at this point. The new name still takes effect because it is
    // read when the scene is loaded.
    loader.gameSceneName = "WithManager";
    loader.startGame();
    engine.runSeconds(1, kFrame);
    EXPECT_EQ(engine.scenes().activeScene().name(), "WithManager");
    EXPECT_EQ(log.count("has no GameManager"), 0u);
}

}  // namespace

namespace {

// The app's --game option: the boot loads the family's scene instead of "Game", once.
TEST_F(GameLoaderTest, AFamilySceneIsLoadedInsteadOfTheGameScene) {
    int familyLoads = 0;
    engine.scenes().registerScene("Hexa", [&](engine::Scene&) { ++familyLoads; });
    Common::GameLoader::setFamilyScene("Hexa");
    boot(0);
    engine.runSeconds(1, kFrame);
    // The family scene is a static setting and would redirect the boots of later tests, so it is
    // reset as soon as the run is over and before the checks.
    Common::GameLoader::setFamilyScene("");
    EXPECT_EQ(familyLoads, 1);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(engine.scenes().activeScene().name(), "Hexa");
}

}  // namespace
