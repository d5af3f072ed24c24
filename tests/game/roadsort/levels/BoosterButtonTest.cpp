/*
 * Runs the booster panel and its fill and erase buttons inside a small scene, stepping the engine
 * frame by frame. A fixture builds the level, board, panel and persisted counters, then the tests
 * let time pass, click, and look at visibility, captions, badges and counts. The level type and
 * stored index decide what is locked, the counters decide what can be spent, and a timer decides
 * when the buttons appear. The fixture's build must run before a test touches any of its pointers.
 */
#include "game/roadsort/levels/BoosterButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/RoadDrawPathHint.h"
#include "game/roadsort/levels/ui/NumberBadge.h"
#include "tests/game/support/FixedIndexStructure.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::BoosterButton;
using RoadSort::BoostersPanel;
using RoadSort::RoadSortLevel;
using Type = BoosterButton::BoosterType;
using LevelType = RoadSortLevel::LevelType;

// The lock rule is a static function of type, level type and index, so no scene is needed. The two
// erase rows at 19 and 20 pin the threshold on both sides. The hint row shows that a tutorial does
// not lock every type, and the last row that a bonus level does not lock by itself.
TEST(BoosterButtonTest, FillIsLockedInTutorialsEraseAlsoBeforeLevelTwenty) {
    struct Case {
        Type type;
        LevelType level;
        int index;
        bool locked;
    };
    for (const Case& c :
         {Case{Type::Fill, LevelType::Regular, 19, false}, Case{Type::Erase, LevelType::Regular, 19, true},
          Case{Type::Erase, LevelType::Regular, 20, false}, Case{Type::Fill, LevelType::Tutorial, 20, true},
          Case{Type::Erase, LevelType::Tutorial, 25, true}, Case{Type::Shufle, LevelType::Regular, 40, true},
          Case{Type::Hint, LevelType::Tutorial, 1, false}, Case{Type::Unknown, LevelType::Bonus, 1, false}})
        EXPECT_EQ(BoosterButton::isLockedFor(c.type, c.level, c.index), c.locked)
            << int(c.type) << " in level type " << int(c.level) << " at " << c.index;
}

// A level structure whose stored index the test sets.
using gametest::FixedIndexStructure;

// A road-sorting level at a stored index with a board and a panel of a fill and an erase booster, each
// with stored counts.
class BoostersPanelScene : public ::testing::Test {
  protected:
    // A power of two, so the step is exact in binary and 64 frames make exactly one second.
    static constexpr float kFrame = 1.f / 64.f;

    // Builds the whole scene for one level. The stored index reaches the level code through the
    // GameManager's level structure, so that is set up first. A second call within a test points
    // the members at the newly built objects.
    void build(LevelType type, int storedIndex, int fillCount, int eraseCount) {
        testsupport::resetServiceStandIns();
        // Created inactive so that the defaults are already in place when the object is activated.
        engine::GameObject* flagsObject = engine::GameObject::createInactive("FeatureFlags");
        flagsObject->addComponent<FeatureFlags>()->defaults = {};
        flagsObject->setActive(true);
        engine::GameObject* manager = engine::GameObject::create("GameManager");
        auto* structure = manager->addComponent<FixedIndexStructure>();
        structure->index = storedIndex;
        manager->addComponent<GameManager>()->levelStructure = structure;

        level = engine::GameObject::create("Level")->addComponent<RoadSortLevel>();
        level->levelType = type;
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        // The panel stays inactive until both buttons are wired and listed, so activation finds
        // them complete. Its anchored position (40, 120) is the resting place the slide has to end
        // at.
        engine::GameObject* panelObject = engine::GameObject::createInactive("Boosters", &level->transform());
        engine::RectTransform::of(*panelObject).setAnchoredPosition({40, 120});
        panel = panelObject->addComponent<BoostersPanel>();
        fill = addButton(Type::Fill, "Fill", fillCount);
        erase = addButton(Type::Erase, "Erase", eraseCount);
        panelObject->setActive(true);
        // The panel is initialised before its buttons, and the board is handed to the level last,
        // once everything that may react to it exists.
        panel->forceInitialize();
        fill->forceInitialize();
        erase->forceInitialize();
        level->setBoard(board);
    }

    // Needs the panel to exist already, since the button becomes its child and joins its list. The
    // name also forms the counter keys: "Fill" gives Booster_Fill and Booster_Fill_Usage.
    BoosterButton* addButton(Type type, const std::string& name, int storedCount) {
        engine::GameObject* object = engine::GameObject::create(name, &panel->transform());
        engine::RectTransform::of(*object);
        auto* button = object->addComponent<BoosterButton>();
        button->boosterType = type;
        button->button = object->addComponent<engine::Button>();
        button->text =
            engine::GameObject::create("Caption", &object->transform())->addComponent<engine::Text>();
        engine::GameObject* badgeObject = engine::GameObject::create("Badge", &object->transform());
        auto* badge = badgeObject->addComponent<RoadSort::NumberBadge>();
        badge->numberText = badgeObject->addComponent<engine::Text>();
        button->numberBadge = badge;
        button->count = counter("Booster_" + name, storedCount);
        button->usageCount = counter("Booster_" + name + "_Usage", 0);
        panel->boosterButtons.push_back(button);
        return button;
    }

    // Writes a small asset file and refers to it by the same path, so the file has to be written
    // before the reference is used. Setting the value explicitly replaces whatever an earlier
    // build stored under that key.
    engine::AssetRef<PersistedInt> counter(const std::string& key, int value) {
        const std::string path = "boosters/" + key;
        content.write(path, R"({"type": "PersistedInt", "fields": {"key": ")" + key + R"("}})");
        engine::AssetRef<PersistedInt> ref{path};
        ref->setValue(value);
        return ref;
    }

    // Rounds to the nearest whole frame: 28.9 s is 1849.6 frames and runs as 1850.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }
    // Reads the fill button's own active flag, not the panel object's, so it tells whether the
    // button itself was switched on.
    bool panelShown() const { return fill->gameObject().activeSelf(); }
    engine::Vector2 panelPosition() const {
        return engine::RectTransform::of(panel->gameObject()).anchoredPosition();
    }

    // Declared first and therefore destroyed last, after the temporary settings and content.
    engine::Engine engine;
    gametest::TempSettings settings;
    gametest::TempContent content;
    RoadSortLevel* level = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    BoostersPanel* panel = nullptr;
    BoosterButton* fill = nullptr;
    BoosterButton* erase = nullptr;
};

TEST_F(BoostersPanelScene, AtLevelNineteenThePanelSlidesInAfterThirtySecondsWithFillUsableAndEraseLocked) {
    build(LevelType::Regular, 19, 1, 1);
    seconds(1);
    EXPECT_FALSE(panelShown()) << "hidden when the level loads";
    seconds(28.9f);
    EXPECT_FALSE(panelShown());
    // The runs so far make 64 + 1850 = 1914 frames. This adds 7, reaching 1921, one frame past the
    // 1920 that make thirty seconds.
    seconds(0.1f + kFrame);
    ASSERT_TRUE(panelShown());
    EXPECT_LT(panelPosition().y, 0) << "starts below its place";
    seconds(BoostersPanel::kSlideSeconds + 0.05f);
    EXPECT_FLOAT_EQ(panelPosition().x, 40);
    EXPECT_FLOAT_EQ(panelPosition().y, 120);
    EXPECT_TRUE(fill->button->interactable);
    EXPECT_FALSE(erase->button->interactable);
    EXPECT_EQ(erase->text->text, BoosterButton::kLockedCaption);
    EXPECT_FALSE(erase->numberBadge->gameObject().activeSelf());
    EXPECT_TRUE(fill->numberBadge->gameObject().activeSelf());
    EXPECT_EQ(fill->numberBadge->numberText->text, "1");
}

TEST_F(BoostersPanelScene, FromLevelTwentyEraseIsUsable) {
    build(LevelType::Regular, 20, 1, 2);
    seconds(30.1f);
    ASSERT_TRUE(panelShown());
    EXPECT_TRUE(erase->button->interactable);
    EXPECT_NE(erase->text->text, BoosterButton::kLockedCaption);
    EXPECT_EQ(erase->numberBadge->numberText->text, "2");
}

TEST_F(BoostersPanelScene, ATutorialOrABonusLevelNeverShowsThePanel) {
    // Index 25 and three uses of each booster rule out the level threshold and empty counters,
    // which leaves the level type as the reason for staying hidden.
    for (LevelType type : {LevelType::Tutorial, LevelType::Bonus}) {
        build(type, 25, 3, 3);
        seconds(40);
        EXPECT_FALSE(panelShown()) << int(type);
        EXPECT_FALSE(fill->shouldButtonBeVisible()) << int(type);
        EXPECT_FALSE(erase->shouldButtonBeVisible()) << int(type);
    }
}

TEST_F(BoostersPanelScene, AUseSpendsOneHidesThePanelAndItReturnsThirtySecondsLater) {
    build(LevelType::Regular, 20, 2, 1);
    seconds(30.1f);
    ASSERT_TRUE(panelShown());
    fill->button->press();
    EXPECT_EQ(fill->count->getValue(), 1);
    EXPECT_EQ(fill->usageCount->getValue(), 1);
    EXPECT_EQ(settings.store().getInt("PersistedValue:Booster_Fill"), 1) << "stored";
    EXPECT_FALSE(panelShown());
    // 29.8 s is 1907 frames after the click, short of 1920; the 0.3 s that follow add 19 and pass
    // it. One fill and one erase are still left, so the panel has something to offer.
    seconds(29.8f);
    EXPECT_FALSE(panelShown());
    seconds(0.3f);
    EXPECT_TRUE(panelShown());
}

TEST_F(BoostersPanelScene, AClickWithNoUseLeftIsRefused) {
    build(LevelType::Regular, 20, 1, 0);
    seconds(30.1f);
    ASSERT_TRUE(panelShown());
    // Two clicks in one frame, before the button's state follows the count.
    fill->handleClick();
    fill->handleClick();
    erase->handleClick();
    EXPECT_EQ(fill->count->getValue(), 0);
    EXPECT_EQ(fill->usageCount->getValue(), 1);
    EXPECT_EQ(erase->count->getValue(), 0);
    EXPECT_EQ(erase->usageCount->getValue(), 0);
}

TEST_F(BoostersPanelScene, NoBoosterIsOfferedWhileAHintPlaysOverTheBoard) {
    build(LevelType::Regular, 20, 1, 1);
    seconds(30.1f);
    ASSERT_TRUE(panelShown());
    ASSERT_TRUE(fill->button->interactable);
    engine::GameObject* hint = engine::GameObject::create("DrawHint", &level->transform());
    hint->addComponent<RoadSort::RoadDrawPathHint>();
    // Visibility is worked out on request, so it changes before any frame has run. The
    // interactable flag is checked only after 0.3 s, which gives the monitor time to update it.
    EXPECT_FALSE(fill->shouldButtonBeVisible());
    EXPECT_FALSE(erase->shouldButtonBeVisible());
    seconds(0.3f);
    EXPECT_FALSE(fill->button->interactable) << "the monitor follows the hint";
    engine::destroy(hint);
    seconds(0.3f);
    EXPECT_TRUE(fill->shouldButtonBeVisible());
    EXPECT_TRUE(fill->button->interactable) << "usable again once the hint is gone";
}

TEST_F(BoostersPanelScene, NoBoosterLeftKeepsThePanelHidden) {
    // Both counters have to be empty for this: with one fill and no erase, as in the refused-click
    // test, the panel does appear.
    build(LevelType::Regular, 20, 0, 0);
    seconds(40);
    EXPECT_FALSE(panelShown());
}

}  // namespace
