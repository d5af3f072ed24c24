// The sort tutorials and the spare box's teaching on levels built the way the game builds them: the
// shipped HUD, the shipped hand-made levels or a generated one, the family's templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/PhantomScaleBoxContainer.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/hints/SortScaleHint.h"
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"
#include "game/balancescale/levels/SortScaleLevelGenerator.h"
#include "game/balancescale/levels/SortScaleWeightGenerator.h"
#include "game/balancescale/ui/HintText.h"
#include "game/core/FeatureFlags.h"
#include "game/ui/TextSpeechBubble.h"
#include "tests/game/balancescale/ui/BalanceUiFixture.h"

namespace {

using BalanceScale::PhantomScaleBoxContainer;
using BalanceScale::SortScaleController;
using BalanceScale::WeightStack;

class SortLevelTutorialTest : public balance_ui_test::BalanceUiFixture {
  protected:
    void SetUp() override {
        BalanceUiFixture::SetUp();
        BalanceScale::BalanceScaleTemplates::registerFactories();
        flags = refs->gameObject().addComponent<FeatureFlags>();
        // The tutorials depend on this flag, as the test with hints off shows, so it is on before
        // a level is played.
        flags->hints.setEnabled(true);
        refs->configs = engine::AssetRef<BalanceScale::SortScaleConfigSet>("balancescale/levels/sort_levels");
        // The shipped stored value, from a fresh start.
        refs->didTeachSortPhantomBoxAtLevel =
            engine::AssetRef<PersistedInt>("balancescale/sort_spare_box_taught");
        taught = refs->didTeachSortPhantomBoxAtLevel.get();
        ASSERT_NE(taught, nullptr);
        // Zero means not taught yet; otherwise the value is the level at which it was taught. It
        // outlives a level, so each test has to reset it.
        taught->setValue(0);
    }

    // Level `index` configured, its scales started as the level's start starts them, and one frame on.
    BalanceScale::SortLevelConfigurator* play(int index) {
        makeLevelWithHud();
        level->levelIndex = index;
        // Added for the hand-made levels as well; whether they are used depends on the index and
        // the set.
        auto* generators = engine::GameObject::create("SortGenerators", &level->transform());
        generators->addComponent<BalanceScale::SortScaleLayoutGenerator>();
        generators->addComponent<BalanceScale::SortScaleWeightGenerator>()->colors =
            engine::AssetRef<BalanceScale::ColorGroupConfig>("balancescale/palettes/bright");
        configurator = level->gameObject().addComponent<BalanceScale::SortLevelConfigurator>();
        level->configurator = configurator;
        configurator->configure();
        controller = configurator->sortScaleController.get();
        EXPECT_NE(controller, nullptr);
        // The check above does not stop a method that returns a value, so a missing controller
        // leaves here before it is used. Callers then find controller null.
        if (!controller) return configurator;
        // Scales are started first, then the controller that works on them.
        for (BalanceScale::Scale* scale : controller->getScales()) {
            scale->forceInitialize();
        }
        controller->forceInitialize();
        frames(1);
        // Looked for only after a frame has passed, and not every level has a spare box.
        if (auto* box = findBox()) box->forceInitialize();
        // The level finishes loading and starts; a frame later it runs the configurator's tutorial.
        frames(6);
        return configurator;
    }

    PhantomScaleBoxContainer* findBox() const {
        return controller ? controller->gameObject().getComponentInChildren<PhantomScaleBoxContainer>()
                          : nullptr;
    }

    // The texts of the hint texts the HUD shows now.
    std::vector<std::string> hintTexts() const {
        std::vector<std::string> out;
        for (BalanceScale::HintText* hint :
             hud->gameObject().getComponentsInChildren<BalanceScale::HintText>()) {
            // Uses the label the hint names, or else the first text below it, inactive ones
            // included. A hint without a label is left out of the list.
            engine::Text* label = hint->text.get();
            if (!label) label = hint->gameObject().getComponentInChildren<engine::Text>(true);
            if (label) out.push_back(label->text);
        }
        return out;
    }

    BalanceScale::SortScaleHint* hint() const {
        return level->gameObject().getComponentInChildren<BalanceScale::SortScaleHint>();
    }

    int bubbles(const std::string& message) const {
        int count = 0;
        for (TextSpeechBubble* b : level->gameObject().getComponentsInChildren<TextSpeechBubble>())
            count += b->message == message ? 1 : 0;
        return count;
    }

    FeatureFlags* flags = nullptr;
    PersistedInt* taught = nullptr;
    // Both are replaced by each play and dangle once that level is destroyed. findBox reads
    // controller, so a test that destroys a level has to clear it or play again.
    BalanceScale::SortLevelConfigurator* configurator = nullptr;
    SortScaleController* controller = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(SortLevelTutorialTest, LevelOneTurnsTheSelectTextIntoTheMoveTextAtTheFirstSelectionWithAHintHand) {
    play(1);
    // The whole list is compared, so this also says that no second hint text is showing.
    EXPECT_EQ(hintTexts(), Texts{"Tap to select weights"});
    BalanceScale::SortScaleHint* guide = hint();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->gameObject().name(), "Hint");
    EXPECT_TRUE(guide->showHand);
    EXPECT_TRUE(guide->showBubble);
    // Gives the hint time to bring up its bubble and hand, which are not expected on the first
    // frame.
    seconds(1.0f);
    EXPECT_EQ(bubbles("Tap to select"), 1) << "the hint's bubble over the weight to pick up";
    EXPECT_TRUE(guide->handPointer) << "and its hand";

    seconds(1.0f);
    EXPECT_EQ(hintTexts(), Texts{"Tap to select weights"}) << "no selection yet";
    // Picks up the very weight the hint points at, so that its next step is the target stack and
    // the bubble there can be checked.
    WeightStack* from = guide->fromStack.get();
    ASSERT_NE(from, nullptr);
    controller->setFocusedWeight(from->getTopWeight());
    // The text does not change in the same frame as the selection, so the check waits a little.
    seconds(0.6f);
    EXPECT_EQ(hintTexts(), Texts{"Tap to move..."});
    EXPECT_EQ(bubbles("Tap to move here"), 1);

    configurator->hideHint();
    // Leaves time for the removed objects to be gone before the level is searched again.
    frames(2);
    EXPECT_EQ(hint(), nullptr) << "the level's completion removes the hint";
    EXPECT_TRUE(hintTexts().empty());
}

TEST_F(SortLevelTutorialTest, LevelTwoTurnsTheColourRuleIntoTheBalanceTextOnceColoursAreSorted) {
    play(2);
    EXPECT_EQ(hintTexts(), Texts{"Only weights of the same color can be stacked on top of each other"});
    BalanceScale::SortScaleHint* guide = hint();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->showHand);
    EXPECT_FALSE(guide->showBubble);
    EXPECT_TRUE(controller->allowShowingHintArrows);
    // Longer than the second after which level 1 already shows its bubble and hand, so their
    // absence means something here.
    seconds(1.5f);
    EXPECT_EQ(bubbles("Tap to select"), 0);
    EXPECT_FALSE(guide->handPointer);
    // Reds onto one stack, a green onto the empty right stack, a blue onto the empty left stack: no colour
    // on both plates, but the plates are not yet equal.
    const std::vector<WeightStack*> stacks = controller->getWeightStacks();
    ASSERT_EQ(stacks.size(), 4u);
    // The order counts: stack 1 gives its red to stack 0 and its green to stack 3, and only then
    // is it empty and able to take the blue from stack 2.
    for (auto [from, to] : {std::pair{1, 0}, std::pair{1, 3}, std::pair{2, 1}}) {
        // Checked before each move: the rule's text stays alone on screen while colours are still
        // mixed.
        EXPECT_EQ(hintTexts().size(), 1u);
        controller->move(stacks[size_t(from)], stacks[size_t(to)]);
        seconds(1.0f);
    }
    // Both conditions are needed. The balance text belongs to the state between sorted and solved,
    // and a finished level would prove nothing about it.
    ASSERT_TRUE(controller->areAllColorsSorted());
    ASSERT_FALSE(controller->isComplete());
    seconds(0.6f);
    EXPECT_EQ(hintTexts(), Texts{"Great! Now balance the scale..."});
}

TEST_F(SortLevelTutorialTest, WithHintsOffNeitherTutorialRuns) {
    // Switched off before play, since the tutorials start during its frames.
    flags->hints.setEnabled(false);
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        play(index);
        seconds(1.0f);
        EXPECT_TRUE(hintTexts().empty());
        EXPECT_EQ(hint(), nullptr);
        // The next round makes its own level and HUD, so the old level is removed first.
        engine::destroyImmediate(&level->gameObject());
    }
}

// Level 11 is generated: five stacks, four or five colours. A level whose stack tops all differ.
class SpareBoxTeachingTest : public SortLevelTutorialTest {
  protected:
    // A generated level with a spare box (as many colours as stacks), its stacks refilled so that every
    // top has its own colour when `distinctTops`.
    PhantomScaleBoxContainer* playWithBox(bool distinctTops) {
        // Which generated levels have a spare box depends on their colour count, so indexes are
        // tried from 6 up to 59 until one has it.
        for (int index = 6; index < 60; ++index) {
            play(index);
            if (findBox()) break;
            engine::destroyImmediate(&level->gameObject());
            // The controller went with its level. Were it kept and no level found, findBox after
            // the loop would read a destroyed object.
            controller = nullptr;
        }
        PhantomScaleBoxContainer* box = findBox();
        // This method returns a value, so it cannot use a fatal check; it returns null and each
        // caller asserts the result.
        EXPECT_NE(box, nullptr) << "some generated level has as many colours as stacks";
        if (!box) return nullptr;
        // Make the tops as asked: distinct colours, or two stacks sharing a top colour.
        const std::vector<WeightStack*> stacks = box->scale->getWeightStacks();
        std::vector<WeightStack*> real;
        // The spare box's own stack is in the scale's list as well and must not be given a top
        // colour or be counted.
        for (WeightStack* s : stacks)
            if (!s->isPhantom) real.push_back(s);
        EXPECT_GE(real.size(), 2u);
        for (size_t i = 0; i < real.size(); ++i) {
            BalanceScale::Weight* top = real[i]->getTopWeight();
            EXPECT_NE(top, nullptr);
            // Without distinct tops, stacks 0 and 1 both get colour 0 and the others their own:
            // four stacks come out as 0, 0, 2, 3, which leaves one move open.
            if (top) top->setColor(distinctTops || i > 1 ? palette(i) : palette(0));
        }
        return box;
    }
    static engine::Color palette(size_t i) {
        // Each step moves red up and green down by 0.1, so index 0 gives 0.1 and 0.9, index 3
        // gives 0.4 and 0.6. Up to index 9 both stay between 0 and 1.
        const float f = float(i) / 10.f;
        return {0.1f + f, 0.9f - f, 0.5f, 1};
    }
    PersistedInt* taughtValue() const { return taught; }
};

TEST_F(SpareBoxTeachingTest, BoxJoinsTheRightPlateWithoutCountingAndStartsUntaught) {
    PhantomScaleBoxContainer* box = playWithBox(true);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->weightStack.get(), nullptr);
    EXPECT_TRUE(box->weightStack->isPhantom);
    // False asks for the right plate.
    EXPECT_EQ(box->weightStack->plate.get(), box->scale->getPlate(false));
    EXPECT_EQ(box->scale->phantomStackCount, 1);
    EXPECT_EQ(box->scale.get(), controller->getScales().front());
}

TEST_F(SpareBoxTeachingTest, AHeldWeightWithEveryTopDistinctShowsTheTeachingAndStoringItEndsIt) {
    PhantomScaleBoxContainer* box = playWithBox(true);
    ASSERT_NE(box, nullptr);
    // The condition for the teaching: no stack is empty and no two tops match, so a weight can
    // only go to the box.
    EXPECT_FALSE(box->areWeightsMovableWithoutPhantom());
    // More frames than the seven that are enough once a weight is held, so the hint is not merely
    // late.
    frames(12);
    EXPECT_FALSE(box->isShowingHint()) << "nothing before a weight is held";
    WeightStack* from = nullptr;
    // There is no break, so the inner choice keeps the first stack found and passes over the later
    // ones.
    for (WeightStack* s : box->scale->getWeightStacks())
        if (!s->isPhantom && s->getTopWeight()) from = from ? from : s;
    ASSERT_NE(from, nullptr);
    controller->setFocusedWeight(from->getTopWeight());
    frames(7);  // 0.1 s, and the frame in which it ends
    EXPECT_TRUE(box->isShowingHint());
    EXPECT_NE(std::find(hintTexts().begin(), hintTexts().end(), "You can store weights on the table"),
              hintTexts().end());
    ASSERT_NE(box->speechBubble.get(), nullptr);
    EXPECT_EQ(box->speechBubble->message, "You can store a weight here");
    EXPECT_EQ(bubbles("You can store a weight here"), 1);

    // Read before the move, to compare with the total after the weight has been stored on this
    // plate's box.
    const int total = box->scale->getPlate(false)->getTotalWeight(false);
    controller->move(from, box->weightStack.get());
    // Short enough to stay within the half second before the value is written: 0.3 s and two
    // frames have passed at the check for 0, and 0.5 s more takes it beyond.
    seconds(0.3f);
    EXPECT_FALSE(box->isShowingHint()) << "a stored weight removes the hint";
    frames(2);
    EXPECT_EQ(bubbles("You can store a weight here"), 0) << "and the bubble";
    EXPECT_EQ(taughtValue()->getValue(), 0) << "the teaching is written down half a second later";
    EXPECT_EQ(box->scale->getPlate(false)->getTotalWeight(false), total) << "the box does not count";
    seconds(0.5f);
    // The level's index is stored, not just a mark; it is at least 6 here, so it also reads as
    // taught.
    EXPECT_EQ(taughtValue()->getValue(), level->levelIndex);
}

TEST_F(SpareBoxTeachingTest, WithAMoveOpenNothingShowsEvenWithAWeightHeld) {
    // Two stacks share a top colour, so one can be moved onto the other without the box.
    PhantomScaleBoxContainer* box = playWithBox(false);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->areWeightsMovableWithoutPhantom());
    for (WeightStack* s : box->scale->getWeightStacks())
        if (!s->isPhantom && s->getTopWeight()) {
            controller->setFocusedWeight(s->getTopWeight());
            break;
        }
    // Far longer than the 0.1 s the teaching needs when it does appear.
    seconds(1.0f);
    EXPECT_FALSE(box->isShowingHint());
    EXPECT_EQ(box->speechBubble.get(), nullptr);
    EXPECT_EQ(taughtValue()->getValue(), 0);
}

TEST_F(SpareBoxTeachingTest, AStoredLevelAboveZeroEndsTheTeachingForGood) {
    // Set before the level is played, because the box is started in there.
    taught->setValue(3);
    PhantomScaleBoxContainer* box = playWithBox(true);
    ASSERT_NE(box, nullptr);
    for (WeightStack* s : box->scale->getWeightStacks())
        if (!s->isPhantom && s->getTopWeight()) {
            controller->setFocusedWeight(s->getTopWeight());
            break;
        }
    seconds(1.0f);
    EXPECT_FALSE(box->isShowingHint());
    EXPECT_EQ(bubbles("You can store a weight here"), 0);
    // The earlier level is kept and not overwritten with this one's index.
    EXPECT_EQ(taughtValue()->getValue(), 3);
}

TEST_F(SpareBoxTeachingTest, AnEmptyStackIsAMoveAndNoStacksAtAllCountAsMovable) {
    PhantomScaleBoxContainer* box = playWithBox(true);
    ASSERT_NE(box, nullptr);
    for (WeightStack* s : box->scale->getWeightStacks())
        if (!s->isPhantom) {
            // The tops are all distinct, so the emptied stack alone is what turns the answer to
            // movable.
            s->clear();
            break;
        }
    EXPECT_TRUE(box->areWeightsMovableWithoutPhantom());
    // Without a scale there are no stacks to look at. The answer has to be movable, so nothing is
    // taught, and the null must not be followed.
    box->scale = nullptr;
    EXPECT_TRUE(box->areWeightsMovableWithoutPhantom());
}

TEST_F(SortLevelTutorialTest, OnACountLevelTheBoxIsTaughtAtOnce) {
    makeLevelWithHud();
    level->levelIndex = 4;
    engine::GameObject* prefab =
        BalanceScale::BalanceScalePrefRefs::Template(BalanceScale::BalanceScaleTemplates::kCountScale).get();
    ASSERT_NE(prefab, nullptr);
    // The count scale has to be under the level before its configurator runs.
    engine::instantiate(*prefab, &level->transform());
    auto* count = level->gameObject().addComponent<BalanceScale::CountLevelConfigurator>();
    level->configurator = count;
    count->configure();
    ASSERT_NE(count->scaleController.get(), nullptr);
    const engine::AssetRef<PersistedInt> countTaught("balancescale/count_spare_box_taught");
    ASSERT_NE(countTaught.get(), nullptr);
    // Reset before the box is created, as a value above zero would keep it from teaching.
    countTaught->setValue(0);
    PhantomScaleBoxContainer* box = PhantomScaleBoxContainer::create(
        refs->phantomScaleBoxSingleContainer.get(), &count->scaleController->transform(), countTaught);
    ASSERT_NE(box, nullptr);
    box->weightStack->maxWeightCount = 1;
    // No frame is run between this and the checks, so the hint has to come from the start itself.
    // On a sort level the box waits for a held weight instead.
    box->forceInitialize();
    EXPECT_TRUE(box->isShowingHint()) << "no waiting for a held weight";
    EXPECT_NE(box->speechBubble.get(), nullptr);
    EXPECT_EQ(box->scale->phantomStackCount, 1);
    EXPECT_EQ(countTaught->getValue(), 0) << "written down once a weight is stored";
}

TEST_F(SortLevelTutorialTest, TheDeveloperPanelRegeneratesWithItsCountsUndoesAndDrawsNewCounts) {
    play(12);
    // The handle turns false once its object is destroyed, which the plain controller pointer
    // cannot show.
    const engine::Handle<SortScaleController> before(controller);
    auto* panel = level->gameObject().addComponent<BalanceScale::SortScaleLevelGenerator>();
    // The panel looks up its level when it first runs, so it needs a frame before a button is
    // pressed.
    frames(1);
    EXPECT_EQ(panel->level.get(), level) << "found when the panel first runs";
    panel->weightStackCount = 5;
    panel->colorCount = 4;
    panel->weightCountPerStack = 4;
    panel->handleDebugButtonPressed(panel->generateLevel);
    SortScaleController* made = configurator->sortScaleController.get();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(before) << "the old group is replaced";
    size_t weights = 0;
    for (WeightStack* stack : made->getWeightStacks())
        weights += stack->getWeights().size();
    EXPECT_EQ(made->getWeightStacks().size(), 5u);
    // The third count works per colour, not per stack: 4 colours of 4 weights make 16, where 5
    // stacks of 4 would make 20.
    EXPECT_EQ(weights, 16u) << "four of each colour";

    // The regenerated group is new and has not been started, so it is started by hand in the same
    // order as in play.
    for (BalanceScale::Scale* scale : made->getScales())
        scale->forceInitialize();
    made->forceInitialize();
    frames(1);
    const std::vector<WeightStack*> stacks = made->getWeightStacks();
    // An empty stack is the preferred target, with the first other stack as the source; without
    // one, stack 0 moves onto stack 1.
    WeightStack* empty = nullptr;
    for (WeightStack* stack : stacks)
        if (stack->getWeights().empty()) empty = stack;
    // A move as a tap makes it: recorded for undo.
    made->actions.push_back(empty ? made->move(stacks[0] == empty ? stacks[1] : stacks[0], empty)
                                  : made->move(stacks[0], stacks[1]));
    ASSERT_TRUE(made->canUndo());
    panel->handleDebugButtonPressed(panel->undo);
    // One action was recorded, so a single undo has to empty the history.
    EXPECT_FALSE(made->canUndo());

    panel->handleDebugButtonPressed(panel->randomizeParamsAndGenerate);
    EXPECT_GE(panel->weightStackCount, 4);
    EXPECT_LE(panel->weightStackCount, 6);
    // Colours equal the stacks or are one fewer: with 5 stacks, 4 or 5 colours are allowed.
    EXPECT_GE(panel->colorCount, panel->weightStackCount - 1);
    EXPECT_LE(panel->colorCount, panel->weightStackCount);
    EXPECT_GE(panel->weightCountPerStack, 4);
    EXPECT_LE(panel->weightCountPerStack, 6);
    // Read from the configurator again, because generating replaces the group and the earlier
    // pointer no longer stands for the level.
    ASSERT_NE(configurator->sortScaleController.get(), nullptr);
    EXPECT_EQ(configurator->sortScaleController->getWeightStacks().size(), size_t(panel->weightStackCount));
}

}  // namespace
