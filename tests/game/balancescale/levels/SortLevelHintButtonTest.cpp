/*
 * Checks when a sort level offers its hint button: it is there once content has been built, stays
 * after a hint is asked for, and goes at the first completion report. The HUD's hintAction stands
 * for the button and is empty while none is registered. The configurator is added to the fixture's
 * own level, so configure has to run before hintAction is looked at.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"
#include "game/balancescale/levels/SortScaleWeightGenerator.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "tests/game/balancescale/ControllerFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

class SortLevelHintButtonTest : public balance_test::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        testsupport::resetServiceStandIns();
        BalanceScale::BalanceScaleTemplates::registerFactories();
    }
    void TearDown() override {
        testsupport::resetServiceStandIns();
        ControllerFixture::TearDown();
    }

    BalanceScale::SortLevelConfigurator* configure(int index, bool withGenerators) {
        level->levelIndex = index;
        if (withGenerators) {
            auto* generators = engine::GameObject::create("SortGenerators", &level->transform());
            generators->addComponent<BalanceScale::SortScaleLayoutGenerator>();
            generators->addComponent<BalanceScale::SortScaleWeightGenerator>();
        }
        auto* configurator = level->gameObject().addComponent<BalanceScale::SortLevelConfigurator>();
        level->configurator = configurator;
        configurator->configure();
        return configurator;
    }
};

TEST_F(SortLevelHintButtonTest, AGeneratedLevelKeepsItsHintButtonUntilCompleted) {
    auto* configurator = configure(11, true);
    ASSERT_TRUE(configurator->sortScaleController);
    ASSERT_TRUE(hud->hintAction);
    // Pressing the button is what puts the autosolver on the level object.
    hud->hintAction();
    EXPECT_TRUE(level->gameObject().getComponent<BalanceScale::SortScaleAutosolver>());
    EXPECT_TRUE(hud->hintAction) << "the hint button stays available after a hint";
    configurator->handleCompleted();
    // Reported twice in a row to show that the repeat does no harm.
    configurator->handleCompleted();
    EXPECT_FALSE(hud->hintAction);
    // A second completion report does not act again: a hint registered since stays.
    hud->registerHintButtonFunctionality([] {}, 0);
    // If every report cleared the button, this one would remove the action registered just above.
    configurator->handleCompleted();
    EXPECT_TRUE(hud->hintAction);
}

TEST_F(SortLevelHintButtonTest, WithoutGeneratedContentTheHintButtonIsNotRegistered) {
    // With nothing to build from there is no puzzle to give a hint for.
    configure(11, false);
    EXPECT_FALSE(hud->hintAction);
}

}  // namespace
