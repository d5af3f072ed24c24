/*
 * Covers the data that weights are configured from: a colour palette, the table of weight kinds,
 * and the registry that lends both table and templates. The palette tests need no engine, as they
 * work on a plain object. The table tests fill a configurator, put a registry on the same object,
 * and then let weights look their kind up through it. The last test gives the registry nothing and
 * expects built-in defaults.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/ColorGroupConfig.h"
#include "game/balancescale/PredefinedWeight.h"
#include "game/balancescale/WeightConfigurator.h"

namespace {

using BalanceScale::ColorGroupConfig;
using BalanceScale::WeightSize;

TEST(ColorGroupConfigTest, IndexesOutsideThePaletteGiveOpaqueBlack) {
    ColorGroupConfig palette;
    palette.colors = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}};
    // Two colours make 0 and 1 the valid indexes, so -1 and 2 are the nearest misses on either
    // side. The fallback has alpha 1, and a valid entry keeps its own alpha of 0.5.
    for (int index : {-1, 2, 100})
        EXPECT_EQ(palette.getColor(index), (engine::Color{0, 0, 0, 1})) << index;
    EXPECT_EQ(palette.getColor(1), (engine::Color{0, 1, 0, 0.5f}));
}

TEST(ColorGroupConfigTest, ColourIndexesNeedAnExactMatch) {
    ColorGroupConfig palette;
    palette.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
    EXPECT_EQ(palette.getColorIndex({0, 1, 0, 1}), 1) << "the first equal entry";
    // Small enough that a tolerant comparison would accept it, yet large enough for a float to
    // tell 1 - 1e-6 from 1. Each case shifts one of the four channels, so a channel left out of
    // the comparison would show up.
    const float tiny = 1e-6f;
    for (engine::Color near : {engine::Color{1 - tiny, 0, 0, 1}, engine::Color{1, tiny, 0, 1},
                               engine::Color{1, 0, tiny, 1}, engine::Color{1, 0, 0, 1 - tiny}})
        EXPECT_EQ(palette.getColorIndex(near), -1);
}

class WeightTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* object = engine::GameObject::create("Registry");
        auto* configurator = object->addComponent<BalanceScale::WeightConfigurator>();
        // Filled before the registry is added, so the registry finds a complete table beside it.
        configurator->configs = {{WeightSize::Small, 2, {0, 1, 0, 1}, {1, 1, 1}},
                                 {WeightSize::Medium, 3, {0, 0, 1, 1}, {1.2f, 1.2f, 1.2f}},
                                 {WeightSize::Big, 5, {1, 0, 0, 1}, {1.6f, 1.6f, 1.6f}}};
        object->addComponent<BalanceScale::BalanceScalePrefRefs>();
        table = configurator;
    }
    engine::Engine engine;
    BalanceScale::WeightConfigurator* table = nullptr;
};

TEST_F(WeightTableTest, LooksKindsUpByValueAndBySize) {
    EXPECT_EQ(table->getConfig(3)->size, WeightSize::Medium);
    EXPECT_EQ(table->getConfig(WeightSize::Big)->weight, 5);
    // 4 lies between the kinds 3 and 5: a lookup by value does not round to a neighbour, it
    // returns null.
    EXPECT_EQ(table->getConfig(4), nullptr);
    EXPECT_EQ(table->getConfig(WeightSize::Unknown), nullptr);
    // The static call is given no table, so the 1.2 can reach it only by way of the registry.
    EXPECT_EQ(BalanceScale::Weight::getScale(WeightSize::Medium), (engine::Vector3{1.2f, 1.2f, 1.2f}));
}

TEST_F(WeightTableTest, APredefinedWeightTakesItsKindFromTheTable) {
    auto* weight = engine::GameObject::create("Weight")->addComponent<BalanceScale::PredefinedWeight>();
    weight->weight = 5;
    ASSERT_TRUE(weight->configure());
    EXPECT_EQ(weight->getSize(), WeightSize::Big);
    EXPECT_EQ(weight->color, (engine::Color{1, 0, 0, 1}));
    // The table's scale is multiplied by a further 1.25, so a big weight ends at 1.6 x 1.25 = 2.
    EXPECT_NEAR(weight->transform().localScale().x, 1.6f * 1.25f, 1e-5f);
    weight->weight = 4;
    EXPECT_FALSE(weight->configure()) << "no kind of value 4";
    // A failed configure leaves the kind from the last successful one in place.
    EXPECT_EQ(weight->getSize(), WeightSize::Big);
}

}  // namespace

namespace {

TEST(BalanceScalePrefRefsTest, TheRegistryFallsBackOnTheBuiltInTemplatesAndWeightKinds) {
    engine::Engine engine;
    auto* refs = engine::GameObject::create("Registry")->addComponent<BalanceScale::BalanceScalePrefRefs>();
    ASSERT_EQ(BalanceScale::BalanceScalePrefRefs::Instance(), refs);
    // Each slot is resolved through get(), which must yield an object although nothing was
    // assigned. The slot's path is printed to identify the one that fails.
    for (auto* slot : {&refs->weight, &refs->weightCard, &refs->predefinedWeight, &refs->weightStackHintArrow,
                       &refs->weightStackHintCheckmark, &refs->weightStackHintCross,
                       &refs->scaleBalanceEffect, &refs->weightPlacedEffect, &refs->weightCelebrationEffect})
        EXPECT_NE(slot->get(), nullptr) << slot->path();
    engine::GameObject* weight = refs->weight.get();
    ASSERT_NE(weight, nullptr);
    EXPECT_NE(weight->getComponent<BalanceScale::Weight>(), nullptr);
    EXPECT_NE(refs->predefinedWeight.get()->getComponent<BalanceScale::PredefinedWeight>(), nullptr);
    BalanceScale::WeightConfigurator* kinds = refs->getWeightConfigurator();
    ASSERT_NE(kinds, nullptr);
    struct Kind {
        int value;
        WeightSize size;
    };
    // These are the built-in kinds, as this registry's object carries no configurator of its own.
    // The lookup is asserted first because the next line dereferences it.
    for (const Kind& k :
         {Kind{2, WeightSize::Small}, Kind{3, WeightSize::Medium}, Kind{5, WeightSize::Big}}) {
        ASSERT_NE(kinds->getConfig(k.value), nullptr) << k.value;
        EXPECT_EQ(kinds->getConfig(k.value)->size, k.size);
    }
}

}  // namespace
