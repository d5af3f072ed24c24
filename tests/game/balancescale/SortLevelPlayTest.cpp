// A scripted sort level played headless through injected taps on the screen, on the family's own
// templates: plates hung by chains, the sort controller reading touches from the level's touch hub.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_injector.h"
#include "game/balancescale/SortScaleController.h"
#include "tests/game/balancescale/TemplateScaleScene.h"

namespace {

using balance_test::TemplateScaleScene;
using BalanceScale::WeightStack;

constexpr engine::Color kRed{0.9f, 0.25f, 0.2f, 1};
constexpr engine::Color kBlue{0.2f, 0.4f, 0.9f, 1};

class SortLevelPlayTest : public TemplateScaleScene {
  protected:
    void tap(const WeightStack* on) {
        engine::InputInjector::tap(0, screenPointOf(on));
        engine.runFrames(3);
    }
    static std::vector<int> values(const WeightStack* on) {
        std::vector<int> out;
        for (const BalanceScale::Weight* w : on->getWeights())
            out.push_back(w->weight);
        return out;
    }
};

TEST_F(SortLevelPlayTest, TwoMovesByTapSortAndBalanceTheScaleAndFinishTheLevelOnce) {
    auto* sort = dynamic_cast<BalanceScale::SortScaleController*>(
        buildGroup(BalanceScale::BalanceScaleTemplates::kSortScaleGroup, 2));
    ASSERT_NE(sort, nullptr);
    // Left: blue 2 under red 3, and red 1; right: blue 2, and an empty stack.
    put(stack(0), 2, kBlue);
    put(stack(0), 3, kRed);
    put(stack(1), 1, kRed);
    put(stack(2), 2, kBlue);
    startLevel();
    engine.runFrames(60);

    tap(stack(0));
    ASSERT_NE(sort->getFocusedWeight(), nullptr);
    EXPECT_EQ(sort->getFocusedWeight()->weight, 3);
    tap(stack(1));  // red onto red
    EXPECT_EQ(sort->getFocusedWeight(), nullptr);
    engine.runFrames(60);
    EXPECT_EQ(values(stack(1)), (std::vector<int>{1, 3}));
    EXPECT_EQ(finishes, 0) << "blue still on both plates";

    tap(stack(0));
    ASSERT_NE(sort->getFocusedWeight(), nullptr);
    EXPECT_EQ(sort->getFocusedWeight()->weight, 2);
    tap(stack(3));  // the empty stack on the right
    engine.runFrames(90);
    EXPECT_TRUE(stack(0)->getWeights().empty());
    EXPECT_EQ(values(stack(3)), (std::vector<int>{2}));
    EXPECT_TRUE(scale->isBalanced());
    EXPECT_TRUE(scale->areAllColorsSorted());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(sort->actions.size(), 2u);

    tap(stack(1));  // a finished level takes no more moves
    tap(stack(0));
    engine.runFrames(60);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(values(stack(1)), (std::vector<int>{1, 3}));
}

}  // namespace
