/*
 * Exercises the level selection screen together with the game manager and two level sequences of
 * forty levels, one for counting and one for sorting. SetUp leaves the manager on its home menu. A
 * test then sets the stored index, opens the selection and reads its buttons, or presses one and
 * waits for the level to load. The stored index has to be set before the selection opens, because
 * the buttons are made from it at that point. What was loaded is told by two things: the object's
 * name gives the sequence, the level's definition gives the number.
 */
#include "game/balancescale/BalanceLevelSelectionUI.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/balancescale/BalanceMenuUI.h"
#include "game/balancescale/ui/BalanceLevelSelectionButton.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelStructureManager.h"
#include "tests/game/balancescale/ui/BalanceUiFixture.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using balance_ui_test::BalanceUiFixture;
using BalanceScale::BalanceGameManager;
using BalanceScale::BalanceLevelSelectionUI;

// A sequence of 40 levels whose stored index the test sets; level n's template is a level named
// "<name> n".
class FakeSequence : public LevelStructureManager {
  public:
    std::string name;
    int storedIndex = 1;
    // The scene owns these components; the vector only points to them, so shrinking it destroys
    // none.
    std::vector<LevelDefinition*> definitions;

    void initialize() override {}
    int getLevelIndex() override { return storedIndex; }
    void setLevelIndex(int index) override { storedIndex = index; }
    int getMaxLevelIndex() override { return int(definitions.size()); }
    // Levels count from 1 and the vector from 0: level 3 is definitions[2]. Index 0, a negative
    // one or one beyond the end gives null, which stands for a level the sequence doesn't have.
    LevelDefinition* getLevel(int index) override {
        return index >= 1 && index <= int(definitions.size()) ? definitions[size_t(index - 1)] : nullptr;
    }
};

class LevelSelectionTest : public BalanceUiFixture {
  protected:
    void SetUp() override {
        BalanceUiFixture::SetUp();
        auto* object = engine::GameObject::create("GameManager");
        manager = object->addComponent<BalanceGameManager>();
        // Keeps the manager from loading a level by itself. The sequences are linked before the
        // first frame, with the count sequence as the active one.
        manager->loadLevelOnStart = false;
        count = makeSequence(*object, "Count");
        sort = makeSequence(*object, "Sort");
        manager->countLevelStructure = count;
        manager->sortLevelStructure = sort;
        manager->levelStructure = count;
        // With no level in the scene the manager opens on the home menu.
        seconds(1);
        // The menu tests and showSelection start from this screen, so a different one stops the
        // test here.
        ASSERT_NE(dynamic_cast<BalanceScale::BalanceMenuUI*>(manager->ui.get()), nullptr);
    }
    FakeSequence* makeSequence(engine::GameObject& owner, const std::string& name) {
        auto* sequence = owner.addComponent<FakeSequence>();
        sequence->name = name;
        for (int n = 1; n <= 40; ++n) {
            auto* definition =
                engine::GameObject::create(name + " definition " + std::to_string(n), &owner.transform())
                    ->addComponent<LevelDefinition>();
            // The forty definitions of a sequence share one template, so a loaded object's name
            // tells only which sequence it came from. To learn the level, a test compares the
            // definition pointer.
            definition->levelPrefabPath = "balancescale_test/" + name + "_level";
            definition->localLevelIndex = n;
            sequence->definitions.push_back(definition);
        }
        return sequence;
    }
    BalanceLevelSelectionUI* showSelection() {
        // Removes whatever screen is open, the menu or an earlier selection, so this can be called
        // repeatedly in one test. The new selection becomes the manager's ui before the frame in
        // which it starts.
        if (GameScreen* menu = manager->ui.get()) engine::destroy(&menu->gameObject());
        selection = instantiate("balancescale/ui/level_selection").getComponent<BalanceLevelSelectionUI>();
        manager->ui = selection;
        frames(1);
        return selection;
    }
    // Gives an empty name while the manager holds no level.
    std::string loadedLevelName() {
        Level* loaded = manager->level.get();
        return loaded ? loaded->gameObject().name() : "";
    }

    BalanceGameManager* manager = nullptr;
    FakeSequence* count = nullptr;
    FakeSequence* sort = nullptr;
    BalanceLevelSelectionUI* selection = nullptr;
    // Makes a template available under the path that the definitions name. As a member it exists
    // before SetUp runs and lasts as long as the fixture.
    gametest::ScopedTemplate countLevel{"balancescale_test/Count_level", [](engine::GameObject& root) {
                                            root.setName("Count level");
                                            root.addComponent<Level>();
                                        }};
    gametest::ScopedTemplate sortLevel{"balancescale_test/Sort_level", [](engine::GameObject& root) {
                                           root.setName("Sort level");
                                           root.addComponent<Level>();
                                       }};
};

TEST_F(LevelSelectionTest, FortyButtonsAreLabelledOneToForty) {
    showSelection();
    ASSERT_EQ(selection->buttons.size(), 40u);
    for (size_t i = 0; i < 40; ++i) {
        BalanceScale::BalanceLevelSelectionButton* button = selection->buttons[i].get();
        EXPECT_EQ(button->levelText.get()->text, std::to_string(i + 1));
        EXPECT_EQ(button->transform().parent(), &selection->layout.get()->transform());
    }
}

TEST_F(LevelSelectionTest, TheGridIsTwoHundredUnitsPerRowOfFive) {
    showSelection();
    engine::RectTransform& content = engine::RectTransform::of(selection->layout.get()->gameObject());
    // Forty buttons in rows of five make 8 rows, 1600 units.
    EXPECT_FLOAT_EQ(content.sizeDelta().y, 8 * 200);
    EXPECT_FLOAT_EQ(selection->scrollRect.get()->normalizedPosition().y, 1) << "scrolled to the top";
    for (int buttons : {1, 5, 6, 7, 11}) {
        selection->generateButtons(buttons);
        // Adding 4 before dividing rounds up: 5 buttons fill one row, 6 need two and 11 need
        // three.
        const int rows = (buttons + 4) / 5;
        EXPECT_FLOAT_EQ(content.sizeDelta().y, float(rows) * 200) << buttons;
    }
}

TEST_F(LevelSelectionTest, TheLevelsUpToTheStoredIndexArePlayableTheRestShownDisabled) {
    count->storedIndex = 5;
    showSelection();
    for (size_t i = 0; i < 40; ++i) {
        const BalanceScale::BalanceLevelSelectionButton* button = selection->buttons[i].get();
        // Button 4 is level 5, the stored index itself, so the next level to play is enabled along
        // with the earlier ones.
        EXPECT_EQ(button->isEnabled(), i < 5) << "level " << i + 1;
        // A locked level shows its padlock; a playable one none.
        ASSERT_TRUE(button->lockIcon) << "level " << i + 1;
        EXPECT_EQ(button->lockIcon->activeInHierarchy(), i >= 5) << "level " << i + 1;
    }
}

TEST_F(LevelSelectionTest, TappingALevelReplaysThatLevelOfTheActiveSequenceOnce) {
    count->storedIndex = 5;
    // Makes sort the active sequence, so the level loaded below shows that the selection follows
    // the active sequence and not the count one set up at the start.
    manager->configureSortLevels();
    sort->storedIndex = 5;
    showSelection();
    engine::Button* three = selection->buttons[2].get()->button.get();
    ASSERT_TRUE(three->press());
    EXPECT_FALSE(selection->inputEnabled);
    EXPECT_TRUE(manager->nextLoadedLevelIsReplayed);
    selection->buttons[3].get()->button.get()->press();  // ignored: the screen is leaving
    // Gives the screen time to leave and the level time to load. The name then proves the
    // sequence, and the definition proves it was level 3 and not the later tap on level 4.
    seconds(1.5f);
    EXPECT_EQ(loadedLevelName(), "Sort level(Clone)");
    EXPECT_EQ(manager->level.get()->levelDefinition.get(), sort->definitions[2]);
}

// The selection shows every level up to the stored index (the last 500 of them past 500, from the start
// of a row), scrolls the next level into view and repairs a stored index below 1 to 1.
TEST_F(LevelSelectionTest, EveryLevelUpToTheNextIsShownAndTheNextIsScrolledIntoView) {
    struct Case {
        int stored;
        int first;
        int count;
        int next;
    };
    // Up to 40 the screen shows forty buttons, and above that it ends at the stored level. For 600
    // the last 500 begin at 101, already the start of a row of five. For INT_MAX they would begin
    // at 2147483148, inside a row, so the start moves up to 2147483151 and 497 remain.
    const Case cases[] = {
        {1, 1, 40, 1},       {33, 1, 40, 33},
        {40, 1, 40, 40},     {41, 1, 41, 41},
        {173, 1, 173, 173},  {600, 101, 500, 600},
        {0, 1, 40, 1},       {-3, 1, 40, 1},
        {INT_MIN, 1, 40, 1}, {INT_MAX, 2147483151, 497, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        count->storedIndex = c.stored;
        // Drops the messages of the earlier case, so the count below belongs to this one.
        log.clear();
        showSelection();
        EXPECT_EQ(count->storedIndex, c.next) << "the stored index after the selection opened";
        EXPECT_EQ(log.count("is below 1; level 1 is the next level"), c.stored < 1 ? 1u : 0u);
        ASSERT_EQ(selection->buttons.size(), size_t(c.count));
        EXPECT_EQ(selection->firstLevel, c.first);
        // Checks the two ends of the list. With the stored index at 1 the last button is a locked
        // level 40; from 40 upwards the last one is the next level itself.
        for (size_t i : {size_t(0), selection->buttons.size() - 1}) {
            BalanceScale::BalanceLevelSelectionButton* button = selection->buttons[i].get();
            // Added in 64 bits because the last number reaches INT_MAX, leaving no room above it
            // in an int.
            const int64_t number = int64_t(c.first) + int64_t(i);
            EXPECT_EQ(button->levelText.get()->text, std::to_string(number));
            EXPECT_EQ(button->isEnabled(), number <= c.next) << number;
        }
        BalanceScale::BalanceLevelSelectionButton* next =
            selection->buttons[size_t(int64_t(c.next) - c.first)].get();
        EXPECT_TRUE(next->isEnabled());
        const auto view = engine::RectTransform::of(selection->scrollRect.get()->gameObject()).worldCorners();
        const auto button = engine::RectTransform::of(next->gameObject()).worldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so the two checks together ask
        // for the button's full height inside the view.
        EXPECT_GE(button[0].y, view[0].y) << "the next level's button is inside the view";
        EXPECT_LE(button[2].y, view[2].y) << "the next level's button is inside the view";
    }
}

TEST_F(LevelSelectionTest, ALevelTheSequenceDoesNotHaveIsNamedAndNotPlayed) {
    count->storedIndex = 40;
    // The stored index still allows forty levels while the sequence now has two, so button 3 is
    // enabled but getLevel(3) gives null.
    count->definitions.resize(2);
    showSelection();
    ASSERT_TRUE(selection->buttons[2].get()->button.get()->press());
    EXPECT_EQ(log.count("BalanceLevelSelectionUI: the active level sequence has no level 3"), 1u);
    // Input stays on, so the player can still choose another level; the wait below makes sure that
    // nothing loads later either.
    EXPECT_TRUE(selection->inputEnabled);
    seconds(1);
    EXPECT_FALSE(manager->level);
}

TEST_F(LevelSelectionTest, ADisabledLevelCannotBeTapped) {
    showSelection();
    // The stored index is still 1, so level 2 is locked and its button refuses the press.
    EXPECT_FALSE(selection->buttons[1].get()->button.get()->press());
    EXPECT_TRUE(selection->inputEnabled);
}

TEST_F(LevelSelectionTest, TheMenusSortButtonSelectsTheSortSequenceBeforeOpeningTheSelection) {
    engine::GameObject& menuObject = manager->ui.get()->gameObject();
    engine::Transform* sortButton = menuObject.transform().find("SortButton");
    ASSERT_NE(sortButton, nullptr);
    ASSERT_TRUE(sortButton->gameObject().getComponent<engine::Button>()->press());
    // Checked with no frame in between: the press itself switches the sequence. The selection
    // opens later and builds its buttons from the active sequence, so the switch has to come
    // first.
    EXPECT_EQ(manager->levelStructure.get(), sort);
    seconds(1.5f);
    ASSERT_NE(dynamic_cast<BalanceLevelSelectionUI*>(manager->ui.get()), nullptr);
    EXPECT_EQ(manager->levelStructure.get(), sort);
}

TEST_F(LevelSelectionTest, TheMenusCountButtonSelectsTheCountSequence) {
    // Starts from the other sequence, because count is active after SetUp and the press would
    // otherwise change nothing that can be seen.
    manager->configureSortLevels();
    engine::GameObject& menuObject = manager->ui.get()->gameObject();
    menuObject.transform().find("CountButton")->gameObject().getComponent<engine::Button>()->press();
    EXPECT_EQ(manager->levelStructure.get(), count);
    // A second tap opens no second selection.
    menuObject.transform().find("SortButton")->gameObject().getComponent<engine::Button>()->press();
    // Had the second tap been taken, the active sequence would now be sort.
    EXPECT_EQ(manager->levelStructure.get(), count);
}

}  // namespace
