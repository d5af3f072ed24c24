// The balance family's scene as `--game balance` starts it: the boot loads "BalanceScale", whose game
// manager, finding no level at the scene's root, shows the family's home screen with the count sequence
// active.
#include <gtest/gtest.h>

#include "engine/content/content_scenes.h"
#include "engine/content/resources.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/register_all_types.h"
#include "engine/scene/engine.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"
#include "game/RegisterAllTypes.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceMenuUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/core/GameLoader.h"
#include "game/services/RegisterGameServices.h"
#include "tests/game/support/TempSettings.h"

namespace {

TEST(BalanceSceneTest, TheBootLoadsTheBalanceSceneAndItsHomeScreen) {
    engine::PublisherSdk::reset();
    engine::ServiceClock::reset();
    engine::ServiceLog::setFileEnabled(false);
    engine::Resources::unloadAll();
    gametest::TempSettings settings;
    engine::LogCapture log;
    {
        engine::Engine engine;
        engine::Screen::setSize(540, 960);
        engine::installContentScenes(engine.scenes());
        engine::registerAllTypes();
        game::registerAllTypes();
        registerGameServices();
        Common::GameLoader::setFamilyScene("BalanceScale");
        ASSERT_TRUE(engine.scenes().loadScene("Boot"));
        engine.runSeconds(3, 1.f / 60.f);
        Common::GameLoader::setFamilyScene("");

        EXPECT_EQ(engine.scenes().activeScene().name(), "BalanceScale");
        BalanceScale::BalanceGameManager* game = BalanceScale::BalanceGameManager::Instance();
        ASSERT_TRUE(game);
        EXPECT_FALSE(game->level);
        EXPECT_TRUE(dynamic_cast<BalanceScale::BalanceMenuUI*>(game->ui.get()));
        EXPECT_EQ(game->levelStructure.get(), game->countLevelStructure.get());
        ASSERT_TRUE(game->countLevelStructure && game->sortLevelStructure);
        EXPECT_NE(game->countLevelStructure->levelIndex->key, game->sortLevelStructure->levelIndex->key)
            << "count and sort progress are stored apart";
        BalanceScale::BalanceScalePrefRefs* refs = BalanceScale::BalanceScalePrefRefs::Instance();
        ASSERT_TRUE(refs);
        EXPECT_TRUE(refs->levelCelebrationUi.get());
        EXPECT_TRUE(refs->adNotReadyFeedback.get());
        EXPECT_TRUE(refs->levelSelectionUi.get());
        EXPECT_TRUE(game->countLevelStructure->getLevel(1));
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
    }
    engine::PublisherSdk::reset();
    engine::Resources::unloadAll();
}

}  // namespace
