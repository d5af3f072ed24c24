/*
 * Presses a debug panel's buttons and checks the effect on a scale with one stack on each side. A
 * press goes through the handler, which makes a weight of the button's size from the registry's
 * table and puts it on the stack chosen by index. Placement is immediate, while the scale's tilt
 * is animated. The remaining tests cover requests that must leave the scene unchanged: remove
 * buttons, an index without a stack, and a size the table does not hold.
 */
#include "game/balancescale/ScaleDebugger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "game/balancescale/PredefinedWeight.h"
#include "tests/game/balancescale/ScaleFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::PredefinedWeight;
using BalanceScale::ScaleDebugger;
using BalanceScale::WeightSize;
using BalanceScale::WeightStack;

// The base setup runs first because it makes the scale, plates and registry used here. The left
// stack has index 0 and the right one index 1.
class ScaleDebuggerTest : public balance_test::ScaleFixture {
  protected:
    void SetUp() override {
        ScaleFixture::SetUp();
        testsupport::resetServiceStandIns();
        left = stackOn(leftPlate, 1);
        right = stackOn(rightPlate, 1);
        debugger = engine::GameObject::create("ScaleDebugger")->addComponent<ScaleDebugger>();
        debugger->scale = scale;
    }

    WeightStack* left = nullptr;
    WeightStack* right = nullptr;
    ScaleDebugger* debugger = nullptr;
};

TEST_F(ScaleDebuggerTest, AddButtonsPutAWeightOfTheirSizeOnTheChosenStackAndTiltTheScale) {
    struct Case {
        // A pointer to member, so that each case names a button and the handler gets that very
        // button from the debugger under test.
        DebugActionButton ScaleDebugger::*button;
        WeightSize size;
        int value;
    };
    debugger->stackIndex = 1;
    // Weights stay on the stack from case to case, so the expected total grows 2, 5, 10.
    int total = 0;
    for (const Case& c : {Case{&ScaleDebugger::addSmall, WeightSize::Small, 2},
                          Case{&ScaleDebugger::addMedium, WeightSize::Medium, 3},
                          Case{&ScaleDebugger::addBig, WeightSize::Big, 5}}) {
        SCOPED_TRACE(c.value);
        debugger->handleDebugButtonPressed(debugger->*c.button);
        ASSERT_FALSE(right->getWeights().empty());
        // The stack lists plain weights; the cast proves that the debugger placed a predefined
        // one, whose kind comes from the table.
        auto* added = dynamic_cast<PredefinedWeight*>(right->getWeights().back());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->getSize(), c.size);
        EXPECT_EQ(added->weight, c.value);
        EXPECT_EQ(added->color, refs->getWeightConfigurator()->getConfig(c.size)->color) << "configured";
        EXPECT_FALSE(added->animating) << "placed without animation";
        total += c.value;
        EXPECT_EQ(rightPlate->getTotalWeight(true), total);
        EXPECT_TRUE(scale->tween.isActive()) << "the scale re-tilts with animation";
        // The target angle is checked and not the current one, since no frame runs and the tween
        // has not moved the scale yet. Negative means right side down.
        EXPECT_LT(scale->targetTiltAngle, 0) << "towards the heavier right";
    }
    EXPECT_TRUE(left->getWeights().empty());
}

TEST_F(ScaleDebuggerTest, RemoveButtonsAndAMissingStackChangeNothing) {
    // The index is untouched here, and the weight lands on the left stack, so the default choice
    // is stack 0.
    debugger->handleDebugButtonPressed(debugger->addBig);
    ASSERT_EQ(left->getWeights().size(), 1u);
    for (const DebugActionButton* button :
         {&debugger->removeSmall, &debugger->removeMedium, &debugger->removeBig})
        debugger->handleDebugButtonPressed(*button);
    EXPECT_EQ(left->getWeights().size(), 1u);

    engine::LogCapture log;
    // New weights would show up as children of the debugger, so an equal count proves that none
    // was created and then left without a stack.
    const int childrenBefore = debugger->transform().childCount();
    // With two stacks the valid indexes are 0 and 1; these are the nearest misses below and above.
    for (int index : {-1, 2}) {
        debugger->stackIndex = index;
        EXPECT_EQ(debugger->addWeight(WeightSize::Small), nullptr);
    }
    EXPECT_EQ(debugger->transform().childCount(), childrenBefore) << "no weight is made for no stack";
    EXPECT_EQ(left->getWeights().size() + right->getWeights().size(), 1u);
    EXPECT_TRUE(log.contains("no stack at index 2"));
}

TEST_F(ScaleDebuggerTest, ASizeTheWeightTableLacksAddsNothing) {
    // A reference, so erasing changes the live table that the debugger will consult.
    std::vector<BalanceScale::CountWeightConfig>& kinds = refs->getWeightConfigurator()->configs;
    std::erase_if(kinds, [](const BalanceScale::CountWeightConfig& c) { return c.size == WeightSize::Big; });
    engine::LogCapture log;
    const int childrenBefore = debugger->transform().childCount();
    debugger->handleDebugButtonPressed(debugger->addBig);
    EXPECT_TRUE(left->getWeights().empty());
    // The lookup fails without leaving a half-made weight behind, and the failure is logged as an
    // error.
    EXPECT_EQ(debugger->transform().childCount(), childrenBefore);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "no weight kind"));
    // Pressed after the failure to show that the debugger still works for the kinds that remain.
    debugger->handleDebugButtonPressed(debugger->addSmall);
    EXPECT_EQ(left->getWeights().size(), 1u) << "the other kinds still come";
}

}  // namespace
