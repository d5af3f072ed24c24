/*
 * Checks how a packer spreads weights over its columns, picks a layout for the sizes it holds and
 * closes gaps after a removal. Weights enter through the packer, which chooses a column and stands
 * each weight on those already there. The packer keeps its own list of weights beside the lists of
 * the columns, and the layout choice follows the packer's list. Columns are registered as they are
 * made, but layouts are not found until collectLayouts runs.
 */
#include "game/balancescale/WeightStackPacker.h"

#include <gtest/gtest.h>

#include "engine/render/primitives.h"
#include "game/balancescale/PredefinedWeight.h"
#include "tests/game/balancescale/BalanceFixture.h"

namespace {

using BalanceScale::PredefinedWeight;
using BalanceScale::Weight;
using BalanceScale::WeightPackingStack;
using BalanceScale::WeightSize;
using BalanceScale::WeightStackLayout;
using BalanceScale::WeightStackPacker;

class WeightPackingTest : public balance_test::BalanceFixture {
  protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        packer = engine::GameObject::create("Packer")->addComponent<WeightStackPacker>();
    }
    // The order of these calls is the order of the packer's column list, which the removal test
    // relies on when it drops the last one.
    WeightPackingStack* column(WeightSize size, float x) {
        auto* c =
            engine::GameObject::create("Column", &packer->transform())->addComponent<WeightPackingStack>();
        c->size = size;
        c->transform().setPosition({x, 0, 0});
        packer->stacks.emplace_back(c);
        return c;
    }
    // The mesh is a unit cube whatever the size says, so a column's height equals the number of
    // weights standing in it.
    PredefinedWeight* sized(WeightSize size, int value = 1) {
        engine::GameObject* cube = engine::createPrimitive(engine::PrimitiveType::Cube);
        auto* w = cube->addComponent<PredefinedWeight>();
        w->size = size;
        w->weight = value;
        return w;
    }
    // Places start at x = 10 and go up by 1, away from the columns at 0 and 2, so a column that
    // has moved to its place is easy to tell.
    WeightStackLayout* layoutOf(std::vector<WeightSize> sizes) {
        auto* l =
            engine::GameObject::create("Layout", &packer->transform())->addComponent<WeightStackLayout>();
        float x = 10;
        for (WeightSize s : sizes) {
            auto* place = engine::GameObject::create("Place", &l->transform());
            place->transform().setPosition({x, 0, 0});
            x += 1;
            l->orientations.push_back({s, &place->transform()});
        }
        return l;
    }
    static std::vector<Weight*> held(const WeightPackingStack* c) {
        std::vector<Weight*> out;
        for (const auto& w : c->weights)
            out.push_back(w.get());
        return out;
    }

    WeightStackPacker* packer = nullptr;
};

// When b arrives the big column is 1 high against 0, a lead of 1, and b still goes there. When c
// arrives the lead is 2, so c goes to the medium column.
TEST_F(WeightPackingTest, ABigWeightGoesOnTheMediumColumnOnceTheBigOneIsTwoHigher) {
    WeightPackingStack* big = column(WeightSize::Big, 0);
    WeightPackingStack* medium = column(WeightSize::Medium, 2);
    Weight* a = sized(WeightSize::Big);
    Weight* b = sized(WeightSize::Big);
    Weight* c = sized(WeightSize::Big);
    for (Weight* w : {a, b, c})
        packer->addWeight(w, false);
    EXPECT_EQ(held(big), (std::vector<Weight*>{a, b}));
    EXPECT_EQ(held(medium), (std::vector<Weight*>{c}));
    EXPECT_EQ(packer->getStack(c), medium);
    EXPECT_EQ(packer->getTotalWeight(), 3);
    EXPECT_NEAR(b->transform().position().y, 1.0f, 1e-4f) << "stands on the first";
}

TEST_F(WeightPackingTest, TheLayoutListingTheSizesInOrderOfFirstUseIsTaken) {
    column(WeightSize::Big, 0);
    column(WeightSize::Medium, 2);
    WeightStackLayout* bigFirst = layoutOf({WeightSize::Big, WeightSize::Medium});
    WeightStackLayout* mediumFirst = layoutOf({WeightSize::Medium, WeightSize::Big});
    WeightStackLayout* last = layoutOf({WeightSize::Small});
    packer->collectLayouts();
    ASSERT_EQ(packer->layouts.size(), 3u);
    EXPECT_EQ(packer->findBestLayout(), nullptr) << "no weights";
    packer->addWeight(sized(WeightSize::Medium), false);
    packer->addWeight(sized(WeightSize::Big), false);
    // Medium was added first, so the layout listing Medium before Big matches; the same sizes in
    // the other order do not.
    EXPECT_EQ(packer->findBestLayout(), mediumFirst);
    EXPECT_NE(packer->findBestLayout(), bigFirst);
    // Empties the packer's list alone; the columns keep their weights. The next choice therefore
    // sees a single Big. The layout that starts with Big but also lists Medium does not match it,
    // so the whole list has to agree, not just its beginning.
    packer->weights.clear();
    packer->addWeight(sized(WeightSize::Big), false);
    EXPECT_EQ(packer->findBestLayout(), last) << "no layout lists Big alone: the last is taken";
}

TEST_F(WeightPackingTest, RemovingTheBottomLetsTheOthersDropInOrder) {
    WeightPackingStack* big = column(WeightSize::Big, 0);
    column(WeightSize::Medium, 2);
    // With the medium column still registered, the third weight would go there, as the big column
    // would be 2 higher.
    packer->stacks.pop_back();  // one column only: all three stand on it
    Weight* a = sized(WeightSize::Big);
    Weight* b = sized(WeightSize::Big);
    Weight* c = sized(WeightSize::Big);
    for (Weight* w : {a, b, c})
        packer->addWeight(w, false);
    ASSERT_EQ(held(big), (std::vector<Weight*>{a, b, c}));
    // Taking a out closes the gap from below: b drops from 1 to 0 and c from 2 to 1, keeping their
    // order. The lists change at once, while the positions need frames to follow.
    EXPECT_TRUE(packer->removeWeight(a));
    EXPECT_FALSE(packer->removeWeight(a)) << "not held any more";
    EXPECT_EQ(held(big), (std::vector<Weight*>{b, c}));
    EXPECT_TRUE(b->animating);
    engine.runFrames(60);
    EXPECT_NEAR(b->transform().position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(c->transform().position().y, 1.0f, 1e-3f);
}

TEST_F(WeightPackingTest, WithoutWeightsNothingMoves) {
    WeightPackingStack* big = column(WeightSize::Big, 0);
    layoutOf({WeightSize::Big});
    packer->collectLayouts();
    EXPECT_EQ(packer->findBestLayout(), nullptr);
    // An empty packer has no layout to follow, so the column stays at x = 0 even though a layout
    // has been collected.
    packer->layout(false);
    EXPECT_EQ(big->transform().position(), (engine::Vector3{0, 0, 0}));
    // No call to layout follows: adding a weight is enough to send the column to the first place,
    // at x = 10.
    packer->addWeight(sized(WeightSize::Big), false);
    engine.runFrames(30);
    EXPECT_NEAR(big->transform().position().x, 10.0f, 1e-3f) << "with a weight the column moves to its place";
}

}  // namespace
