// The scale hints on small headless levels: a sort level with one move to the solution and a count level
// whose solution takes two moves, both on a HUD with a canvas so that the hand can be counted.
#include "game/balancescale/hints/ScaleHint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/HandPointer.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/hints/CountScaleHint.h"
#include "game/balancescale/hints/SortScaleHint.h"
#include "game/balancescale/hints/SortScaleHintOld.h"
#include "game/balancescale/solvers/CountScaleAutosolver.h"
#include "game/ui/SafeArea.h"
#include "game/ui/TextSpeechBubble.h"
#include "tests/game/balancescale/ControllerFixture.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::HandPointer;
using BalanceScale::ScaleHint;
using BalanceScale::Weight;
using BalanceScale::WeightStack;

constexpr engine::Color kGreen{0, 1, 0, 1};

// Shared ground for the hint tests. The query helpers search the scene anew on each call and keep
// nothing, so a test reads what is shown at that moment, after the frames it has run.
class HintFixture : public balance_test::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        testsupport::resetServiceStandIns();
        refs->handPointer = BalanceScale::BalanceScalePrefRefs::Template("balancescale/ui/hand_pointer");
    }
    void TearDown() override {
        testsupport::resetServiceStandIns();
        ControllerFixture::TearDown();
    }

    template <class Hint>
    Hint* makeHint(bool showBubble) {
        auto* hint = engine::GameObject::create("Hint", &level->transform())->addComponent<Hint>();
        // Set between creating the hint and the caller's generate, which starts its wait, so the
        // choice is in place before anything is shown.
        hint->showBubble = showBubble;
        return hint;
    }

    // Bubbles are looked for below the level and hands below the HUD, since the two are shown in
    // different parts of the scene.
    std::vector<TextSpeechBubble*> bubbles() const {
        return level->gameObject().getComponentsInChildren<TextSpeechBubble>();
    }
    std::vector<HandPointer*> hands() const {
        return hud->gameObject().getComponentsInChildren<HandPointer>();
    }
    // The one bubble's text, "" when none or several are shown.
    std::string bubbleText() const {
        // Several bubbles also give an empty text, so comparing the text with an expected one
        // checks at the same time that there is exactly one.
        const std::vector<TextSpeechBubble*> shown = bubbles();
        return shown.size() == 1 ? shown[0]->message : "";
    }
    // The transform the one hand follows, none when none or several are shown.
    engine::Transform* handTarget() const {
        const std::vector<HandPointer*> shown = hands();
        return shown.size() == 1 ? shown[0]->followedTransform.get() : nullptr;
    }
    // Accepts a bubble straight over the weight, level with its position or up to 0.25 higher. For
    // a weight at height 1 that is from 0.999 to 1.25; the depth is not compared.
    static bool above(const TextSpeechBubble* bubble, const Weight* w) {
        const engine::Vector3 at = bubble->transform().position();
        const engine::Vector3 weightAt = w->transform().position();
        return std::abs(at.x - weightAt.x) < 1e-3f && at.y >= weightAt.y - 1e-3f &&
               at.y <= weightAt.y + 0.25f;
    }
};

// Left: red 2 and blue 1; right: blue 1 and an empty stack. The one move to the solution puts the left
// blue onto the right blue.
class SortHintTest : public HintFixture {
  protected:
    void SetUp() override {
        HintFixture::SetUp();
        configurator = level->gameObject().addComponent<BalanceScale::SortLevelConfigurator>();
        level->configurator = configurator;
        // The indexes do not run from left to right: 0 and 1 are at -1 and -2 on the left, 2 and 3
        // at 1 and 2 on the right. The left starts with 2 + 1 = 3 against 1; moving the blue makes
        // it 2 against 2 with the colours apart.
        stacks = {stackAt(-1), stackAt(-2), stackAt(1), stackAt(2)};
        put(stacks[0], 2, balance_test::kRed);
        sourceTop = put(stacks[1], 1, balance_test::kBlue);
        targetTop = put(stacks[2], 1, balance_test::kBlue);
        controller = makeController<BalanceScale::SortScaleController>();
        // This link is how the hint gets from the level to the controller. The tests of the older
        // hint cut it on purpose.
        configurator->scaleController = controller;
        engine.runFrames(2);
    }

    BalanceScale::SortLevelConfigurator* configurator = nullptr;
    BalanceScale::SortScaleController* controller = nullptr;
    std::vector<WeightStack*> stacks;
    // The blue that has to move, and below it the blue on which it is to land.
    Weight* sourceTop = nullptr;
    Weight* targetTop = nullptr;
};

TEST_F(SortHintTest, SelectThenMoveHereThenTheLandedStackPraisesAQuarterSecondLater) {
    // The template is an empty object, because the test only counts the children that the praise
    // adds to the HUD.
    gametest::ScopedTemplate praise{"balancescale_test/hint_praise", [](engine::GameObject&) {}};
    refs->affirmationTextEffect = BalanceScale::BalanceScalePrefRefs::Template(praise.path());
    auto* hint = makeHint<BalanceScale::SortScaleHint>(true);
    hint->generate();
    engine.runSeconds(0.4f);
    EXPECT_TRUE(bubbles().empty()) << "the hint waits half a second before planning";
    EXPECT_TRUE(hands().empty());

    // One second has now passed in all: the half-second wait, the planning and the showing of the
    // guide.
    engine.runSeconds(0.6f);
    EXPECT_EQ(hint->fromStack.get(), stacks[1]);
    EXPECT_EQ(hint->toStack.get(), stacks[2]);
    ASSERT_EQ(bubbleText(), ScaleHint::kTapToSelect);
    EXPECT_TRUE(above(bubbles()[0], sourceTop)) << "over the source's top weight";
    EXPECT_EQ(handTarget(), &stacks[1]->transform());
    EXPECT_FLOAT_EQ(hands()[0]->followedPositionOffset.y, -0.5f) << "the finger points from below";
    EXPECT_TRUE(hint->isAwaitingFocus);

    // Stands in for the player's tap. The hint notices the focus by itself and moves both bubble
    // and hand from the source to the target.
    controller->setFocusedWeight(sourceTop);
    engine.runSeconds(0.3f);
    ASSERT_EQ(bubbleText(), ScaleHint::kTapToMoveHere);
    EXPECT_TRUE(above(bubbles()[0], targetTop)) << "over the target's top weight";
    EXPECT_EQ(handTarget(), &stacks[2]->transform());
    EXPECT_FALSE(hint->isAwaitingFocus);

    engine::Transform* safeArea = &hud->safeArea->safeAreaTransform->transform();
    // Taken while the hint lives: a hint whose move was made may be gone by the end.
    const engine::Handle<BalanceScale::SortScaleHint> alive(hint);
    bool moved = false;
    controller->weightMovedListeners.connect([&moved] { moved = true; });
    controller->move(stacks[1], stacks[2], {sourceTop});
    // Runs at most 120 frames, which is 2 s, and stops at the frame in which the move is reported.
    // The quarter second before the praise is measured from there, so running on further would
    // spoil the checks at 0.2 s and 0.3 s.
    for (int frame = 0; frame < 120 && !moved; ++frame)
        engine.runFrames(1);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(hands().empty());
    engine.runSeconds(0.2f);
    EXPECT_EQ(safeArea->childCount(), 0) << "the praise waits a quarter second";
    engine.runSeconds(0.1f);
    EXPECT_EQ(safeArea->childCount(), 1);
    EXPECT_TRUE(!alive || !alive->to) << "the move was made";
}

TEST_F(SortHintTest, NothingShowsWhileAWeightFlies) {
    auto* hint = makeHint<BalanceScale::SortScaleHint>(true);
    // The flag is set by hand and no flight is started, so nothing clears it until the test does,
    // and the hint can be held back for as long as needed.
    targetTop->animating = true;
    hint->generate();
    // Two seconds are far longer than the half-second wait, so the missing guide is due to the
    // flag and not to the delay.
    engine.runSeconds(2.0f);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(hands().empty());
    EXPECT_EQ(hint->from.get(), nullptr) << "no planning while weights fly";
    targetTop->animating = false;
    engine.runSeconds(0.45f);
    EXPECT_EQ(bubbleText(), ScaleHint::kTapToSelect) << "the next quarter-second check plans";
    EXPECT_EQ(handTarget(), &stacks[1]->transform());
}

TEST_F(SortHintTest, ASecondActivationDuringTheWaitLeavesOneBubbleAndOneHand) {
    auto* hint = makeHint<BalanceScale::SortScaleHint>(true);
    hint->generate();
    engine.runSeconds(0.3f);
    // The second activation at 0.3 s starts the wait over. The first plan would have been due at
    // 0.5 s and the new one is due at 0.8 s, so the check at 0.7 s falls between them.
    hint->activate();
    engine.runSeconds(0.4f);
    EXPECT_TRUE(hands().empty()) << "the first plan was cancelled";
    // By 1.7 s the second plan has been carried out. If the first had survived beside it, there
    // would be two bubbles and two hands.
    engine.runSeconds(1.0f);
    EXPECT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(hands().size(), 1u);
    EXPECT_EQ(bubbleText(), ScaleHint::kTapToSelect);
}

TEST_F(SortHintTest, TheShowSwitchesChooseBetweenHandAndBubble) {
    struct Case {
        bool showHand;
        bool showBubble;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::string("hand ") + (c.showHand ? "on" : "off") + ", bubble " +
                     (c.showBubble ? "on" : "off"));
        // Each case makes its own hint and destroys it at the end; otherwise the hand of the first
        // case would be counted in the second.
        auto* hint = makeHint<BalanceScale::SortScaleHint>(c.showBubble);
        hint->showHand = c.showHand;
        hint->generate();
        engine.runSeconds(1.0f);
        EXPECT_EQ(hands().size(), c.showHand ? 1u : 0u);
        EXPECT_EQ(bubbles().size(), c.showBubble ? 1u : 0u);
        // Waiting for the focus does not depend on what is shown: with only a hand or only a
        // bubble the hint is still in its first step.
        EXPECT_TRUE(hint->isAwaitingFocus);
        engine::destroy(&hint->gameObject());
        engine.runFrames(2);
        EXPECT_TRUE(hands().empty()) << "a destroyed hint takes its hand and bubble away";
        EXPECT_TRUE(bubbles().empty());
    }
}

TEST_F(SortHintTest, AnAlreadyFocusedSourceSkipsToMoveHere) {
    // The focus is set before the hint starts, so there is no change of focus to react to; the
    // hint must look at the current focus when it plans.
    controller->setFocusedWeight(sourceTop);
    auto* hint = makeHint<BalanceScale::SortScaleHint>(true);
    hint->generate();
    engine.runSeconds(1.0f);
    EXPECT_EQ(bubbleText(), ScaleHint::kTapToMoveHere);
    EXPECT_EQ(handTarget(), &stacks[2]->transform());
    EXPECT_FALSE(hint->isAwaitingFocus);
}

TEST_F(SortHintTest, FocusingAnotherWeightPlansFromIt) {
    auto* hint = makeHint<BalanceScale::SortScaleHint>(true);
    hint->generate();
    engine.runSeconds(1.0f);
    ASSERT_EQ(hint->fromStack.get(), stacks[1]);
    // This weight is not the one the hint asked for. The hint does not insist on its first plan
    // but looks for a move that starts with the weight the player has chosen, and goes straight to
    // showing its target.
    controller->setFocusedWeight(targetTop);
    engine.runFrames(1);
    EXPECT_TRUE(bubbles().empty()) << "the focus change hides the guide at once";
    EXPECT_TRUE(hands().empty());
    engine.runSeconds(1.0f);
    EXPECT_EQ(hint->fromStack.get(), stacks[2]) << "the move out of the focused weight's stack";
    EXPECT_EQ(bubbleText(), ScaleHint::kTapToMoveHere);
}

// The older sort hint on the same level: it works on the group set on it, which the level's configurator
// no longer names, so nothing here can come from the level's controller.
class OldSortHintTest : public SortHintTest {
  protected:
    BalanceScale::SortScaleHintOld* makeOldHint(bool showBubble) {
        configurator->scaleController = nullptr;
        auto* hint = makeHint<BalanceScale::SortScaleHintOld>(showBubble);
        // The hint gets its controller from this field alone, since the line above has removed the
        // level's link to it.
        hint->scaleGroup = controller;
        return hint;
    }
};

TEST_F(OldSortHintTest, ItGuidesWithTheStacksOwnHandsAndTheMovedWeightPraisesAQuarterSecondLater) {
    gametest::ScopedTemplate praise{"balancescale_test/old_hint_praise", [](engine::GameObject&) {}};
    refs->affirmationTextEffect = BalanceScale::BalanceScalePrefRefs::Template(praise.path());
    BalanceScale::SortScaleHintOld* hint = makeOldHint(true);
    hint->generate();
    engine.runSeconds(0.4f);
    EXPECT_TRUE(bubbles().empty()) << "half a second before planning";
    engine.runSeconds(0.6f);
    // In this hint, from and to are the two stacks themselves, which the newer hint keeps in
    // fromStack and toStack.
    EXPECT_EQ(hint->from.get(), stacks[1]);
    EXPECT_EQ(hint->to.get(), stacks[2]);
    // The hint also remembers the weight that is to be moved, and it is this weight that gives the
    // praise after the move.
    EXPECT_EQ(hint->expectedWeightToMove.get(), sourceTop);
    ASSERT_EQ(bubbleText(), ScaleHint::kTapToSelect);
    EXPECT_TRUE(above(bubbles()[0], sourceTop));
    EXPECT_EQ(handTarget(), &stacks[1]->transform());
    EXPECT_TRUE(hint->isAwaitingFocus);

    controller->setFocusedWeight(sourceTop);
    engine.runSeconds(0.3f);
    ASSERT_EQ(bubbleText(), ScaleHint::kTapToMoveHere);
    EXPECT_TRUE(above(bubbles()[0], targetTop));
    EXPECT_EQ(handTarget(), &stacks[2]->transform());

    engine::Transform* safeArea = &hud->safeArea->safeAreaTransform->transform();
    bool moved = false;
    controller->weightMovedListeners.connect([&moved] { moved = true; });
    controller->move(stacks[1], stacks[2], {sourceTop});
    for (int frame = 0; frame < 120 && !moved; ++frame)
        engine.runFrames(1);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(hands().empty());
    EXPECT_FALSE(hint->to) << "the move was made";
    // The bottom weight of the stack is not the one that praises here: without it the praise still comes.
    engine::destroy(&targetTop->gameObject());
    // The praise is due a quarter second after the reported move, so it is still missing at 0.2 s
    // and present at 0.3 s.
    engine.runSeconds(0.2f);
    EXPECT_EQ(safeArea->childCount(), 0) << "the praise waits a quarter second";
    engine.runSeconds(0.1f);
    EXPECT_EQ(safeArea->childCount(), 1);
}

TEST_F(OldSortHintTest, WithoutItsGroupItShowsNothingAndKeepsAsking) {
    BalanceScale::SortScaleHintOld* hint = makeOldHint(true);
    // Takes away the one source of a controller that this hint has. It must neither show a guide
    // nor give up, because the group may be set later.
    hint->scaleGroup = nullptr;
    hint->generate();
    engine.runSeconds(3.0f);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(hands().empty());
    EXPECT_FALSE(hint->from);
    EXPECT_TRUE(hint->activateTask.isRunning()) << "it polls about once a second";
    hint->scaleGroup = controller;
    // The hint asks about once a second, so 1.2 s is enough for the next poll to find the group
    // and show the first step.
    engine.runSeconds(1.2f);
    EXPECT_EQ(bubbleText(), ScaleHint::kTapToSelect);
}

TEST_F(OldSortHintTest, AnAlreadyFocusedSourceSkipsToMoveHereAndAnotherFocusPlansFromIt) {
    controller->setFocusedWeight(sourceTop);
    BalanceScale::SortScaleHintOld* hint = makeOldHint(false);
    hint->generate();
    engine.runSeconds(1.0f);
    EXPECT_EQ(handTarget(), &stacks[2]->transform());
    EXPECT_FALSE(hint->isAwaitingFocus);
    EXPECT_TRUE(bubbles().empty()) << "bubbles off: the hand only";

    controller->setFocusedWeight(targetTop);
    engine.runFrames(1);
    EXPECT_TRUE(hands().empty()) << "the focus change hides the guide at once";
    // The wait and the planning have to pass again after the focus has changed before a new guide
    // can be expected.
    engine.runSeconds(1.0f);
    EXPECT_EQ(hint->from.get(), stacks[2]) << "the move out of the focused weight's stack";
    // The hand is compared with the target the hint has chosen and not with a fixed stack, so the
    // test leaves open where the focused weight is to go.
    EXPECT_EQ(handTarget(), &hint->to->transform());
    engine::destroy(&hint->gameObject());
    engine.runFrames(2);
    EXPECT_TRUE(hands().empty()) << "a destroyed hint takes its hand away";
}

TEST(SortScaleHintOldTypeTest, IsItsOwnComponentAndNotAScaleHint) {
    // The type is looked up by its registered name, so renaming it or its scaleGroup field makes
    // this test fail even where the C++ code still compiles.
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find("BalanceScale.SortScaleHintOld");
    ASSERT_NE(type, nullptr);
    // Code that looks for a ScaleHint does not find this type, as it shares only the component
    // base; the tests above therefore use its own fields.
    EXPECT_FALSE(type->isA(engine::typeOf<ScaleHint>()));
    EXPECT_TRUE(type->isA(engine::typeOf<engine::Component>()));
    EXPECT_NE(type->findField("scaleGroup"), nullptr);
}

// Left 3, 3, 1, 1 and an empty right stack: a solution moves one 3 and one 1 across.
class CountHintTest : public HintFixture {
  protected:
    void SetUp() override {
        HintFixture::SetUp();
        configurator = level->gameObject().addComponent<BalanceScale::CountLevelConfigurator>();
        level->configurator = configurator;
        leftStack = stackAt(-2);
        rightStack = stackAt(2);
        // The total is 8, so each side needs 4, and the only way to reach it with these values is
        // one 3 and one 1 on the right. Either of the two may go first.
        for (int v : {3, 3, 1, 1})
            put(leftStack, v, kGreen);
        controller = makeController<BalanceScale::CountScaleController>();
        configurator->scaleController = controller;
        engine.runFrames(2);
    }

    // Plays the hint's move as the controller would and lets the weight land and the hint plan again.
    void playHintedMove(const BalanceScale::CountScaleHint& hint) {
        // Needs a hint that has a planned move: the weight is dereferenced here to find its
        // current stack, so callers assert it beforehand.
        controller->move(hint.fromWeight->stack.get(), hint.toStack.get(), {hint.fromWeight.get()});
        engine.runSeconds(2.0f);
    }

    BalanceScale::CountLevelConfigurator* configurator = nullptr;
    BalanceScale::CountScaleController* controller = nullptr;
    WeightStack* leftStack = nullptr;
    WeightStack* rightStack = nullptr;
};

TEST_F(CountHintTest, TheHintKeepsItsPlanWhileItIsFollowedAndPlansAgainWhenAMoveLeavesIt) {
    auto* hint = makeHint<BalanceScale::CountScaleHint>(false);
    hint->generate();
    engine.runSeconds(1.0f);
    ASSERT_NE(hint->fromWeight.get(), nullptr);
    ASSERT_EQ(hint->toStack.get(), rightStack);
    ASSERT_NE(hint->autosolver.get(), nullptr);
    EXPECT_EQ(handTarget(), &hint->fromWeight->transform());
    EXPECT_EQ(hint->autosolver->plan().planCount(), 1);
    // Kept as a number because the hint puts the next weight into fromWeight once the move has
    // been made.
    const int firstValue = hint->fromWeight->weight;

    // Played along the plan: the hint guides the plan's remaining move without planning again.
    playHintedMove(*hint);
    ASSERT_NE(hint->fromWeight.get(), nullptr);
    // The count of plannings is still 1 after the move, which shows that the second step came from
    // the stored plan and was not worked out anew.
    EXPECT_EQ(hint->autosolver->plan().planCount(), 1);
    EXPECT_EQ(hint->toStack.get(), rightStack);
    // If the 3 went first, the 1 must follow, and the other way round; in both cases the two add
    // up to 4.
    EXPECT_EQ(hint->fromWeight->weight, 4 - firstValue) << "the other half of the right's 4";

    // Taking the first weight back leaves the plan: it is made again.
    Weight* back = rightStack->getTopWeight();
    ASSERT_NE(back, nullptr);
    // The right stack holds just the one weight played so far, so this restores the starting
    // totals of 8 and 0. The stored plan expected a move to the right, and the count of plannings
    // goes up to 2.
    controller->move(rightStack, leftStack, {back});
    engine.runSeconds(2.0f);
    EXPECT_EQ(hint->autosolver->plan().planCount(), 2);
    EXPECT_NE(hint->fromWeight.get(), nullptr);
}

TEST_F(CountHintTest, FocusingTheExpectedWeightShowsWhereToPutIt) {
    auto* hint = makeHint<BalanceScale::CountScaleHint>(true);
    hint->generate();
    engine.runSeconds(1.0f);
    ASSERT_EQ(bubbleText(), ScaleHint::kTapToSelect);
    ASSERT_NE(hint->fromWeight.get(), nullptr);
    controller->setFocusedWeight(hint->fromWeight.get());
    engine.runSeconds(0.3f);
    EXPECT_EQ(bubbleText(), ScaleHint::kTapToMoveHere);
    // In the first step the hand follows the weight to be taken, in the second the target stack
    // itself. The right stack is empty here, so there is no top weight the guide could rely on.
    EXPECT_EQ(handTarget(), &rightStack->transform());
}

}  // namespace
