// The road HUD's flag-driven buttons and the idle-mode screen's upgrade buttons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_typewriter.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/LevelGenerationIterator.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/ui/RoadIdleUI.h"
#include "game/roadsort/levels/ui/RoadSortLevelUI.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

// Needs a live engine, so callers make one first. The object is inactive until the defaults are
// emptied, so the flags start without preset values and each test sets what it needs.
FeatureFlags* addFlags() {
    engine::GameObject* object = engine::GameObject::createInactive("FeatureFlags");
    auto* flags = object->addComponent<FeatureFlags>();
    flags->defaults = {};
    object->setActive(true);
    return flags;
}

// The solve button follows its flag alone, while the debug buttons need both their flag and a
// developer build. The third case has both flags on in an ordinary build, so only the solve button
// stays. The fourth turns just the solve flag off, which shows that the two don't affect each
// other.
TEST(RoadSortLevelUITest, TheSolveButtonFollowsItsFlagAndDeveloperButtonsNeedADeveloperBuild) {
    struct Case {
        bool solveFlag;
        bool debugFlag;
        bool developerBuild;
        bool solveShown;
        bool debugShown;
    };
    // The build kind is a static setting that outlives each engine, so its value is kept here and
    // put back after the loop.
    const bool wasDeveloper = engine::Application::isDeveloperBuild();
    for (const Case& c : {Case{false, false, true, false, false}, Case{true, true, true, true, true},
                          Case{true, true, false, true, false}, Case{false, true, true, false, true}}) {
        // Each case gets new settings, services and engine, so no flag carries over to the next.
        // The engine is declared last and so is destroyed first, while the settings still exist.
        gametest::TempSettings settings;
        testsupport::resetServiceStandIns();
        engine::Engine engine;
        engine::Application::setDeveloperBuild(c.developerBuild);
        FeatureFlags* flags = addFlags();
        flags->showSolveButton.setEnabled(c.solveFlag);
        flags->debugButtons.setEnabled(c.debugFlag);
        // The HUD is activated only after the flags and its button references are set, since it
        // decides what to show from them.
        engine::GameObject* root = engine::GameObject::createInactive("Hud");
        root->addComponent<engine::Canvas>();
        auto* hud = root->addComponent<RoadSort::RoadSortLevelUI>();
        hud->solveButton = engine::GameObject::create("Solve", &root->transform());
        hud->debugButtons.emplace_back(engine::GameObject::create("Erase", &root->transform()));
        // A second debug button shows that the whole list is handled and not just its first entry.
        hud->debugButtons.emplace_back(engine::GameObject::create("Finish", &root->transform()));
        root->setActive(true);
        engine.runFrames(1, 1.f / 60);
        // The buttons are created active, so a hidden one was switched off by the HUD.
        EXPECT_EQ(hud->solveButton->activeSelf(), c.solveShown)
            << c.solveFlag << c.debugFlag << c.developerBuild;
        for (const auto& button : hud->debugButtons)
            EXPECT_EQ(button->activeSelf(), c.debugShown) << c.solveFlag << c.debugFlag << c.developerBuild;
    }
    // The checks in the loop don't return on failure, so this line is reached even when a case
    // fails.
    engine::Application::setDeveloperBuild(wasDeveloper);
}

TEST(RoadSortLevelUITest, TheCityTitleShowsAndIsTypedAwayAfterItsDuration) {
    gametest::TempSettings settings;
    testsupport::resetServiceStandIns();
    engine::Engine engine;
    addFlags();
    engine::GameObject* root = engine::GameObject::create("Hud");
    root->addComponent<engine::Canvas>();
    auto* hud = root->addComponent<RoadSort::RoadSortLevelUI>();
    // The label starts inactive, so finding it active later shows that showCityTitle turned it on.
    engine::GameObject* titleObject = engine::GameObject::createInactive("CityTitle", &root->transform());
    hud->cityTitleText = titleObject->addComponent<engine::Text>();
    auto* typewriter = titleObject->addComponent<engine::TextTypewriter>();
    engine.runFrames(1, 1.f / 60);
    hud->showCityTitle("Harborview", 2.5f);
    EXPECT_TRUE(titleObject->activeSelf());
    EXPECT_EQ(hud->cityTitleText->text, "Harborview");
    // 145 frames are about 2.42 s, just short of the 2.5 s duration. The ten that follow bring it
    // to about 2.58 s, so the typing away must begin between the two checks.
    engine.runFrames(145, 1.f / 60);
    EXPECT_NE(typewriter->phase(), engine::TextTypewriter::Phase::Disappearing);
    engine.runFrames(10, 1.f / 60);
    EXPECT_EQ(typewriter->phase(), engine::TextTypewriter::Phase::Disappearing);
    EXPECT_TRUE(titleObject->activeSelf()) << "the label stays active";
}

TEST(RoadIdleUITest, EachButtonShowsWhatIsLeftAndIsUsableWhileSomethingIs) {
    gametest::TempSettings settings;
    testsupport::resetServiceStandIns();
    engine::Engine engine;
    // The screen is handed no board. It is made under the level, from which the links run to the
    // board, its iterator, the generator and the level's data.
    auto* level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
    auto* board =
        engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    auto* generator = board->gameObject().addComponent<RoadSort::RoadLevelGenerator>();
    generator->levelMeta = std::make_shared<RoadSort::RoadLevelGenerator::Meta>();
    // Two roads with a road index of 2 leave 2 - 2 = 0 to add, while the single pedestrian path is
    // still to come.
    generator->levelMeta->layout.paths.resize(2);
    generator->levelMeta->layout.pedestrians.resize(1);
    auto* steps = board->gameObject().addComponent<RoadSort::LevelGenerationIterator>();
    steps->generator = generator;
    steps->roadIndex = 2;  // every road is on the board
    board->generationIterator = steps;
    level->board = board;

    engine::GameObject* root = engine::GameObject::createInactive("Idle", &level->transform());
    root->addComponent<engine::Canvas>();
    auto* screen = root->addComponent<RoadSort::RoadIdleUI>();
    // Gives each upgrade button its own clickable part and number label, which the checks below
    // read.
    auto makeButton = [&](const char* name) {
        engine::GameObject* object = engine::GameObject::create(name, &root->transform());
        auto* upgrade = object->addComponent<RoadSort::RoadIdleUpgradeButton>();
        upgrade->button = object->addComponent<engine::Button>();
        upgrade->numberText =
            engine::GameObject::create("Number", &object->transform())->addComponent<engine::Text>();
        return upgrade;
    };
    screen->roadButton = makeButton("Road");
    screen->pedestrianButton = makeButton("BusStop");
    root->setActive(true);
    engine.runFrames(1, 1.f / 60);
    // The two buttons end in opposite states, so a screen that read one count for both would fail.
    // The used-up button still shows its zero.
    EXPECT_FALSE(screen->roadButton->button->interactable);
    EXPECT_EQ(screen->roadButton->numberText->text, "0");
    EXPECT_TRUE(screen->pedestrianButton->button->interactable);
    EXPECT_EQ(screen->pedestrianButton->numberText->text, "1");
}

}  // namespace
