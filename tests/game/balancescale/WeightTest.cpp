/*
 * Follows single weights through flights between stacks and through their scale, colour, focus,
 * touch box and landing effect. A move takes the weight out of the source's list and starts a
 * flight, but its value stays with the source until a third of the flight has passed; then it
 * passes to the target and both stacks report. Near the end the weight lands, which gives it back
 * its collider and its effect. Several tests break into a flight before the counting point to
 * check that the value is still counted exactly once. Times are reached by running whole frames of
 * 1/60 s.
 */
#include "game/balancescale/Weight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_outline.h"
#include "engine/render/renderer.h"
#include "game/balancescale/BalanceScaleTemplates.h"
#include "game/balancescale/ScaleBox.h"
#include "game/balancescale/ScaleTouchController.h"
#include "game/balancescale/WeightPlacedEffect.h"
#include "tests/game/balancescale/BalanceFixture.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using balance_test::kBlue;
using balance_test::kRed;
using BalanceScale::Weight;
using BalanceScale::WeightSize;
using BalanceScale::WeightStack;

// The three pointers are null until setUpFlight has run, and landed reads the weight without a
// check, so a flight test has to call setUpFlight first.
class WeightTest : public balance_test::BalanceFixture {
  protected:
    // A weight of value 3 standing on a source stack at the origin, and a target stack `dx` away.
    void setUpFlight(float dx, bool phantomTarget = false) {
        source = makeStack({0, 0, 0}, "Source");
        target = makeStack({dx, 0, 0}, "Target");
        target->isPhantom = phantomTarget;
        weight = makeWeight(3);
        source->addWeight(weight, false, 0);
        engine.runFrames(1);
    }
    // Whether the landing happened: the collider is back on and the effect stands under the weight.
    bool landed() const { return weight->collider->enabled() && weight->transform().childCount() == 1; }

    // Replaced on each call of setUpFlight, so a test that loops over cases works on new stacks
    // and a new weight each time round.
    WeightStack* source = nullptr;
    WeightStack* target = nullptr;
    Weight* weight = nullptr;
};

TEST_F(WeightTest, AFlightCountsOnItsTargetFromOneThirdOnAndLandsAtNineTenths) {
    struct Case {
        bool cards;
        int framesBeforeCount, framesAfterCount, framesBeforeLanding, framesAfterLanding;
    };
    // 0.4 s: counted at 0.133 s, landed at 0.36 s; cards 0.3 s: 0.1 s and 0.27 s (frames of 1/60 s).
    for (const Case& c : {Case{false, 7, 9, 21, 22}, Case{true, 5, 7, 16, 17}}) {
        SCOPED_TRACE(c.cards ? "cards" : "blocks");
        flags->weightCards.setEnabled(c.cards);
        setUpFlight(-0.5f);
        move(*source, *target, *weight);
        EXPECT_FALSE(weight->collider->enabled());
        int frame = 0;
        // Takes frame numbers counted from the start of the flight and runs only the difference,
        // so the numbers must be given in rising order.
        auto runTo = [&](int f) {
            engine.runFrames(f - frame);
            frame = f;
        };
        // For blocks, 7 frames are 0.117 s and 9 are 0.15 s, on either side of 0.133 s. For cards,
        // 5 and 7 frames are 0.083 s and 0.117 s, on either side of 0.1 s. The frame nearest the
        // counting point is left out.
        runTo(c.framesBeforeCount);
        EXPECT_EQ(source->getTotalWeight(true), 3);
        EXPECT_EQ(target->getTotalWeight(true), 0);
        EXPECT_TRUE(weight->animating);
        const int reportsBeforeCount = reports;
        runTo(c.framesAfterCount);
        EXPECT_EQ(source->getTotalWeight(true), 0);
        EXPECT_EQ(target->getTotalWeight(true), 3);
        // The animating flag ends at the counting point and not at the landing: the weight is
        // still in the air here, and its collider stays off until it lands.
        EXPECT_FALSE(weight->animating);
        EXPECT_TRUE(source->lingeringWeights.empty());
        EXPECT_EQ(reports - reportsBeforeCount, 2) << "source and target report";
        // The landing is pinned to one frame: 21 frames are 0.35 s and 22 are 0.367 s around 0.36
        // s, and for cards 16 and 17 frames are 0.267 s and 0.283 s around 0.27 s.
        runTo(c.framesBeforeLanding);
        EXPECT_FALSE(landed());
        runTo(c.framesAfterLanding);
        EXPECT_TRUE(landed());
        // The landing comes before the end of the movement, so the last tenth of the flight has to
        // run out before the position can be compared.
        engine.runFrames(10);
        EXPECT_EQ(weight->transform().parent(), &target->transform());
        EXPECT_NEAR((weight->transform().position() - target->transform().position()).magnitude(), 0, 1e-4f);
    }
}

TEST_F(WeightTest, AFlightFarEnoughInXSpinsOnceAboutZUnlessItGoesIntoASpareBox) {
    struct Case {
        float dx;
        bool phantom;
        float zAtQuarter;  // in-out-quad at a quarter of the flight is an eighth of the turn
    };
    // A flight to the left turns by a positive angle and one to the right by a negative one. An
    // eighth of 360 is 45, and the same turn the other way reads as 315. A target only 0.5 away
    // gives no turn, and neither does a phantom target at full distance.
    for (const Case& c :
         {Case{-1.5f, false, 45}, Case{1.5f, false, 315}, Case{-1.5f, true, 0}, Case{-0.5f, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " phantom " << c.phantom);
        setUpFlight(c.dx, c.phantom);
        move(*source, *target, *weight);
        engine.runFrames(6);  // 0.1 s of 0.4 s
        const float z = weight->transform().eulerAngles().z;
        // A full turn is added before the remainder is taken, so an angle given as -45 compares as
        // 315.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), c.zAtQuarter, 0.5f);
        engine.runFrames(30);
        EXPECT_NEAR(weight->transform().eulerAngles().z, 0, 1e-2f);
    }
}

TEST_F(WeightTest, AWeightSentOnBeforeItsFlightCountedCountsOnceOnItsLastTarget) {
    setUpFlight(-0.5f);
    WeightStack* third = makeStack({0.5f, 0, 0}, "Third");
    // The boxes show each stack's total as last reported.
    for (WeightStack* stack : {source, target, third}) {
        // The boxes are added by hand and refreshed once to start from the real totals. After that
        // they change only when a stack reports, which lets the test tell a reported total from
        // one that is merely correct when asked.
        stack->box = stack->gameObject().addComponent<BalanceScale::ScaleBox>();
        stack->refreshText();
    }
    move(*source, *target, *weight);
    engine.runFrames(6);  // 0.1 s: before the first flight counted
    ASSERT_TRUE(weight->animating);
    // The second move starts from the target although the value has not arrived there: the
    // target's list already holds the weight, while the source still carries its value.
    move(*target, *third, *weight);
    EXPECT_EQ(source->getTotalWeight(true), 0) << "the first flight's count is settled";
    EXPECT_TRUE(source->lingeringWeights.empty());
    // The source is already at 0, so this sum shows that the other two together carry the 3
    // exactly once, at the moment when one flight replaces the other.
    EXPECT_EQ(source->getTotalWeight(true) + target->getTotalWeight(true) + third->getTotalWeight(true), 3);
    engine.runFrames(40);
    EXPECT_EQ(source->getTotalWeight(true), 0);
    EXPECT_EQ(target->getTotalWeight(true), 0);
    EXPECT_EQ(third->getTotalWeight(true), 3);
    EXPECT_FALSE(weight->animating);
    EXPECT_TRUE(target->lingeringWeights.empty());
    EXPECT_FALSE(weight->lingeringStack);
    EXPECT_EQ(weight->transform().parent(), &third->transform());
    EXPECT_EQ(source->box->weight, 0) << "the stack the weight first left reported it";
    EXPECT_EQ(target->box->weight, 0);
    EXPECT_EQ(third->box->weight, 3);
}

// Source and final target are the same stack here, so settling the first flight and counting the
// second both touch it. A value added twice would show as 6 and one taken away late as 0.
TEST_F(WeightTest, AWeightTakenBackBeforeItsFlightCountedEndsOnItsSource) {
    setUpFlight(-0.5f);
    move(*source, *target, *weight);
    engine.runFrames(3);
    move(*target, *source, *weight);
    engine.runFrames(40);
    EXPECT_EQ(source->getTotalWeight(true), 3);
    EXPECT_EQ(target->getTotalWeight(true), 0);
    EXPECT_FALSE(weight->animating);
    EXPECT_TRUE(source->lingeringWeights.empty());
    EXPECT_TRUE(target->lingeringWeights.empty());
}

// Weights re-placed before their flight counted, the way a direct placement or another stack's own
// handling does it (without the lingering step of a move).
class ReplacedFlightTest : public WeightTest {
  protected:
    // The base must be set up first, because setUpFlight needs its engine and its make functions.
    // Each test starts with the weight in the air and in no stack's list, its value still with the
    // source.
    void SetUp() override {
        WeightTest::SetUp();
        setUpFlight(-0.5f);
        third = makeStack({0.5f, 0, 0}, "Third");
        for (WeightStack* stack : {source, target, third}) {
            stack->box = stack->gameObject().addComponent<BalanceScale::ScaleBox>();
            stack->refreshText();
        }
        move(*source, *target, *weight);
        engine.runFrames(3);  // 0.05 s: before the flight counted
        ASSERT_TRUE(weight->animating);
        // The removal passes false and so reports nothing. Any change that the boxes show later
        // must come from the placement on the third stack.
        target->removeWeight(weight, false);
    }
    // Checks the totals and also the boxes, which hold what was last reported. Called again after
    // more frames, it would catch the old flight counting the weight late.
    void expectCountedOnceOnThird() {
        EXPECT_EQ(source->getTotalWeight(true), 0);
        EXPECT_EQ(target->getTotalWeight(true), 0);
        EXPECT_EQ(third->getTotalWeight(true), 3);
        EXPECT_FALSE(weight->animating);
        EXPECT_TRUE(source->lingeringWeights.empty());
        EXPECT_EQ(source->box->weight, 0);
        EXPECT_EQ(target->box->weight, 0);
        EXPECT_EQ(third->box->weight, 3);
    }
    WeightStack* third = nullptr;
};

TEST_F(ReplacedFlightTest, APlacementWithoutAFlightStopsTheOldOneWhereTheWeightNowStands) {
    third->addWeight(weight, false, 0);
    expectCountedOnceOnThird();
    // Forty frames are 0.67 s, longer than the whole flight of 0.4 s, so a counting point or a
    // landing left over from the old flight would have come by now.
    engine.runFrames(40);
    expectCountedOnceOnThird();
    EXPECT_EQ(weight->transform().parent(), &third->transform());
    EXPECT_NEAR((weight->transform().position() - third->transform().position()).magnitude(), 0, 1e-4f)
        << "the old jump no longer moves it";
    // The flight had switched the collider off, and the landing that would switch it on again was
    // cancelled, so the placement has to do it.
    EXPECT_TRUE(weight->collider->enabled());
    EXPECT_EQ(weight->transform().childCount(), 0) << "the old flight's landing never comes";
}

TEST_F(ReplacedFlightTest, ANewFlightCountsOnItsTargetOnlyAtItsOwnCountingPoint) {
    // With true the weight starts a second flight before the first has counted. The value leaves
    // the source at once, yet the third stack must wait, so for a while no box shows the 3.
    third->addWeight(weight, true, 0);
    EXPECT_TRUE(weight->animating);
    EXPECT_EQ(third->getTotalWeight(true), 0);
    EXPECT_EQ(third->box->weight, 0) << "the new target does not show the weight before its flight counts";
    EXPECT_EQ(source->box->weight, 0) << "the stack it first left reported it";
    engine.runFrames(40);
    expectCountedOnceOnThird();
    EXPECT_TRUE(landed());
}

TEST_F(WeightTest, RefreshScaleFollowsTheValueAgainstTheParentsWorldScale) {
    struct Case {
        int value;
        float parentScale, expected;
    };
    // The same value 3 gives 1.2 under a parent of 5 and 2.2 under a parent of 0. The last case
    // guards against dividing by the parent's scale, and both it and value 8 under 1 end at 2.2.
    for (const Case& c : {Case{3, 5, 1.2f}, Case{0, 10, 0.5f}, Case{8, 1, 2.2f}, Case{3, 0, 2.2f}}) {
        SCOPED_TRACE(testing::Message() << c.value << " under " << c.parentScale);
        auto* parent = engine::GameObject::create("Parent");
        parent->transform().setLocalScale({c.parentScale, c.parentScale, c.parentScale});
        Weight* w = makeWeight(0);
        // The parent is set before setWeight because the scale is worked out against the parent at
        // that moment. In the case with value 0 the weight already has that value, and its scale
        // must be refreshed all the same.
        w->transform().setParent(&parent->transform(), false);
        w->setWeight(c.value);
        const float s = w->transform().localScale().x;
        EXPECT_TRUE(std::isfinite(s));
        EXPECT_NEAR(s, c.expected, 1e-5f);
    }
}

TEST_F(WeightTest, BlackModeHidesTheColourAndRestoresTheStoredOne) {
    refs->blackWeightColor = {0.1f, 0.1f, 0.1f, 1};
    Weight* w = makeWeight(2, kBlue);
    engine.runFrames(1);
    auto material = w->getComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(material->color(), kBlue);
    w->setBlack(true);
    EXPECT_EQ(material->color(), refs->blackWeightColor);
    // The material is painted directly, behind the weight's back. If the second setBlack(true)
    // applied its colour again, the red would be overwritten.
    material->setColor(kRed);
    w->setBlack(true);
    EXPECT_EQ(material->color(), kRed) << "a second setBlack(true) changes nothing";
    // This changes what is drawn but not the colour stored in the weight, so leaving black mode
    // must bring back blue and not this green.
    w->setRendererColor({0, 1, 0, 1});
    w->setBlack(false);
    EXPECT_EQ(material->color(), kBlue) << "the stored colour, not the last renderer colour";
}

TEST_F(WeightTest, ThePraiseTextComesOnTheHudsSafeAreaInTheWeightsColourAfterItsDelay) {
    gametest::ScopedTemplate praise{"balancescale_test/praise", [](engine::GameObject& root) {
                                        root.addComponent<engine::TextGraphic>();
                                    }};
    refs->affirmationTextEffect = BalanceScale::BalanceScalePrefRefs::Template(praise.path());
    BalanceScale::BalanceScaleLevelUI* hud = putScaleInALevelWithAHud();
    WeightStack* stack = makeStack({0, 0, 0});
    Weight* w = makeWeight(2, kBlue);
    stack->addWeight(w, false, 0);
    engine::Transform* safeArea = &hud->safeArea->safeAreaTransform->transform();
    w->showAffirmationText(0.5f);
    // The delay is 0.5 s: nothing may be there after 0.4 s, and one text after 0.6 s. The count is
    // asserted before the first child is read.
    engine.runSeconds(0.4f);
    EXPECT_EQ(safeArea->childCount(), 0);
    engine.runSeconds(0.2f);
    ASSERT_EQ(safeArea->childCount(), 1);
    auto* text = safeArea->getChild(0)->gameObject().getComponent<engine::TextGraphic>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color(), kBlue);
}

TEST_F(WeightTest, FocusSwitchesTheOutlineInTheFocusColour) {
    Weight* w = makeWeight(2);
    auto* outline = w->gameObject().addComponent<engine::MeshOutline>();
    // Switched off by hand, so that the outline can be on below only because the focus turned it
    // on.
    outline->setEnabled(false);
    w->setFocused(true);
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->outlineColor, Weight::kFocusColor);
    w->setFocused(false);
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(outline->outlineColor, engine::Color::black());
}

TEST_F(WeightTest, AScaleTouchControllerKeepsOneWeightOutlined) {
    auto* controller =
        engine::GameObject::create("Touch")->addComponent<BalanceScale::ScaleTouchController>();
    Weight* first = makeWeight(2);
    Weight* second = makeWeight(3);
    auto* firstOutline = first->gameObject().addComponent<engine::MeshOutline>();
    auto* secondOutline = second->gameObject().addComponent<engine::MeshOutline>();
    firstOutline->setEnabled(false);
    secondOutline->setEnabled(false);
    controller->setFocusedWeight(first);
    EXPECT_TRUE(firstOutline->enabled());
    // Giving the focus to another weight also has to take it from the former one; the caller does
    // not clear it first. Passing null is the way to leave nothing focused.
    controller->setFocusedWeight(second);
    EXPECT_FALSE(firstOutline->enabled());
    EXPECT_TRUE(secondOutline->enabled());
    controller->setFocusedWeight(second);
    EXPECT_TRUE(secondOutline->enabled()) << "focusing the focused weight again changes nothing";
    controller->setFocusedWeight(nullptr);
    EXPECT_FALSE(secondOutline->enabled());
    EXPECT_EQ(controller->focusedWeight.get(), nullptr);
}

TEST_F(WeightTest, FocusLiftsTheWeightOnlyWithTheRaiseFlag) {
    for (bool raise : {false, true}) {
        flags->raiseWeights.setEnabled(raise);
        Weight* w = makeWeight(2);
        // The height is noted before the focus and compared again after it ends, so the lift must
        // be undone completely. Without the flag the height stays the same throughout.
        const float y = w->transform().localPosition().y;
        w->setFocused(true);
        engine.runFrames(20);
        EXPECT_NEAR(w->transform().localPosition().y - y, raise ? Weight::kRaiseStep : 0, 1e-5f);
        w->setFocused(false);
        engine.runFrames(20);
        EXPECT_NEAR(w->transform().localPosition().y, y, 1e-5f);
    }
}

TEST_F(WeightTest, ATouchBoxIsHalfAgainTheRendererBox) {
    Weight* w = makeWeight(2);
    w->transform().setPosition({1, 2, 3});
    // The scale differs between the axes so that a box enlarged by one common amount would fail:
    // each half-size is multiplied by 1.5 on its own axis, and the centre stays where it is.
    w->transform().setLocalScale({2, 1, 1});
    engine.runFrames(1);
    const engine::Bounds renderer = w->getComponent<engine::MeshRenderer>()->bounds();
    const engine::Bounds touch = w->getTouchBounds();
    EXPECT_EQ(touch.center, renderer.center);
    EXPECT_NEAR(touch.extents.x, renderer.extents.x * 1.5f, 1e-5f);
    EXPECT_NEAR(touch.extents.y, renderer.extents.y * 1.5f, 1e-5f);
    EXPECT_NEAR(touch.extents.z, renderer.extents.z * 1.5f, 1e-5f);
}

TEST(WeightSizesTest, LowerSizesAndSizeIndexes) {
    struct Case {
        WeightSize size, lower;
        int index;
    };
    // Small has nothing below it and returns itself, so stepping down repeatedly ends there.
    // Unknown has index 0 but steps down to Big, as if it stood above the known sizes.
    for (const Case& c :
         {Case{WeightSize::Small, WeightSize::Small, 1}, Case{WeightSize::Medium, WeightSize::Small, 2},
          Case{WeightSize::Big, WeightSize::Medium, 3}, Case{WeightSize::Unknown, WeightSize::Big, 0}}) {
        EXPECT_EQ(Weight::getLowerSize(c.size), c.lower);
        EXPECT_EQ(Weight::getSizeIndex(c.size), c.index);
    }
}

}  // namespace

namespace {

class WeightPlacedEffectTest : public balance_test::BalanceFixture {};

TEST_F(WeightPlacedEffectTest, TheLandingParticlesTakeTheWeightsColour) {
    refs->weightPlacedEffect = BalanceScale::BalanceScalePrefRefs::Template(
        BalanceScale::BalanceScaleTemplates::kWeightPlacedEffect);
    WeightStack* from = makeStack({0, 0, 0}, "From");
    WeightStack* to = makeStack({-0.5f, 0, 0}, "To");
    Weight* w = makeWeight(2, balance_test::kBlue);
    from->addWeight(w, false, 0);
    engine.runFrames(1);
    move(*from, *to, *w);
    // 23 frames are 0.383 s, just after the landing at 0.36 s of a 0.4 s flight, when the effect
    // has been put under the weight.
    engine.runFrames(23);
    auto* effect = w->getComponentInChildren<BalanceScale::WeightPlacedEffect>();
    ASSERT_NE(effect, nullptr);
    // Exactly one particle system is expected, and the size is asserted before the first entry is
    // read.
    ASSERT_EQ(effect->coloredParticles1.size(), 1u);
    EXPECT_EQ(effect->coloredParticles1[0]->startColor.color(), balance_test::kBlue);
}

}  // namespace
