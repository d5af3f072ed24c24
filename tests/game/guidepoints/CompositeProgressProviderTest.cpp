/*
 * Checks the arithmetic of the composite providers, how they collect, filter and edit their lists,
 * and the simple providers and conditions that can feed them. The combining tests run one table of
 * cases through four composite kinds, each over equal children and the same condition. The
 * remaining tests build small object trees by hand and, where collection matters, call
 * forceInitialize themselves instead of running a level.
 */
#include "game/guidepoints/CompositeProgressProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/ActiveGameObjectConditionProgressProvider.h"
#include "game/guidepoints/AdditiveProgressProvider.h"
#include "game/guidepoints/AndProgressProvider.h"
#include "game/guidepoints/CompositeProgressProviderChildrenSetter.h"
#include "game/guidepoints/CustomValueProgressProvider.h"
#include "game/guidepoints/EnabledComponentConditionProgressProvider.h"
#include "game/guidepoints/EnabledObjectProgressCondition.h"
#include "game/guidepoints/LeastProgressProvider.h"
#include "game/guidepoints/OrProgressProvider.h"
#include "game/guidepoints/ProgressProviderCondition.h"
#include "game/guidepoints/ReverseProgressProvider.h"
#include "tests/game/guidepoints/ProgressTestProviders.h"

namespace {

using gametest::FixedProgress;

// One row of input with the result expected from each composite kind, so that the differences
// between the kinds show side by side.
struct CombineCase {
    // Becomes the end of the test's name, so it has to be unique in the table and made of
    // characters GoogleTest accepts there.
    const char* name;
    std::vector<float> children;
    bool conditionHolds;
    float expectedAnd, expectedOr, expectedLeast, expectedAdditive;
};

class CompositeCombineTest : public ::testing::TestWithParam<CombineCase> {
  protected:
    // A composite of the given kind over the case's children and its one condition.
    template <class Composite>
    float read() {
        // Each call makes a new composite and new children, so the four kinds read in one test
        // share nothing but the condition.
        auto* composite = engine::GameObject::create("Composite")->addComponent<Composite>();
        for (float v : GetParam().children) {
            auto* child = engine::GameObject::create("Child")->addComponent<FixedProgress>();
            child->value = v;
            composite->addProvider(child);
        }
        composite->conditions.emplace_back(condition);
        return composite->getProgress();
    }

    void SetUp() override {
        switchObject = engine::GameObject::create("Switch");
        // The condition holds exactly while this switch is active, which lets a row decide it with
        // one flag.
        switchObject->setActive(GetParam().conditionHolds);
        condition = engine::GameObject::create("Condition")->addComponent<EnabledObjectProgressCondition>();
        condition->obj = switchObject;
    }

    engine::Engine engine;
    engine::GameObject* switchObject = nullptr;
    EnabledObjectProgressCondition* condition = nullptr;
};

// Results may leave the range 0 to 1: the additive kind gives -0.5 for two children at 0.25.
TEST_P(CompositeCombineTest, CombinesTheChildrenArithmeticallyWithoutClamping) {
    const CombineCase& c = GetParam();
    EXPECT_FLOAT_EQ(read<AndProgressProvider>(), c.expectedAnd);
    EXPECT_FLOAT_EQ(read<OrProgressProvider>(), c.expectedOr);
    EXPECT_FLOAT_EQ(read<LeastProgressProvider>(), c.expectedLeast);
    EXPECT_FLOAT_EQ(read<AdditiveProgressProvider>(), c.expectedAdditive);
}

// And averages, so {1, 1, 0} gives 2/3. Or agrees with the largest child and Least with the
// smallest. Additive agrees with 1 minus what each child lacks to 1: two quarters give 1 - 0.75 -
// 0.75 = -0.5. An unmet condition turns And and Or to 0, while Least and Additive still combine
// their children. Without children Or gives 0 and the other three give 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, CompositeCombineTest,
    ::testing::Values(CombineCase{"OneUndone", {1, 1, 0}, true, 2.f / 3, 1, 0, 0},
                      CombineCase{"TwoQuarters", {0.25f, 0.25f}, true, 0.25f, 0.25f, 0.25f, -0.5f},
                      CombineCase{"ConditionUnmet", {1, 1, 1}, false, 0, 0, 1, 1},
                      CombineCase{"ConditionUnmetOneUndone", {1, 1, 0}, false, 0, 0, 0, 0},
                      CombineCase{"Empty", {}, true, 1, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class CompositeProgressProviderTest : public ::testing::Test {
  protected:
    // With a null parent the child lies outside every composite's tree, so it can get into a list
    // only by being added or given.
    FixedProgress* child(engine::GameObject* parent, float value) {
        auto* c = engine::GameObject::create("Child", parent ? &parent->transform() : nullptr)
                      ->addComponent<FixedProgress>();
        c->value = value;
        return c;
    }
    engine::Engine engine;
};

TEST_F(CompositeProgressProviderTest, AndDividesByEveryChildIncludingIgnoredOnes) {
    auto* composite = engine::GameObject::create("And")->addComponent<AndProgressProvider>();
    FixedProgress* a = child(nullptr, 0.6f);
    FixedProgress* b = child(nullptr, 0.9f);
    composite->addProvider(a);
    composite->addProvider(b);
    // The ignored 0.9 leaves the sum but not the divisor: 0.6 / 2 = 0.3.
    b->ignored = true;
    EXPECT_FLOAT_EQ(composite->getProgress(), 0.3f);
    EXPECT_FLOAT_EQ(composite->lastProgress, 0.3f);
    // This condition never gets an object to watch, and without one it does not hold.
    composite->conditions.emplace_back(
        engine::GameObject::create("Never")->addComponent<EnabledObjectProgressCondition>());
    EXPECT_FLOAT_EQ(composite->getProgress(), 0);
    EXPECT_FLOAT_EQ(composite->lastProgress, 0.3f) << "an early answer is not recorded";
    EXPECT_EQ(a->reads, 1) << "children are not read while a condition is unmet";
}

TEST_F(CompositeProgressProviderTest, AtLevelStartItCollectsNearbyProvidersAndDropsItselfAndFlaggedOnes) {
    engine::GameObject* root = engine::GameObject::create("Root");
    auto* composite = root->addComponent<LeastProgressProvider>();
    // Sits on the composite's own object, which is searched as well as the direct children, and
    // comes first in the list.
    FixedProgress* own = root->addComponent<FixedProgress>();
    FixedProgress* direct = child(root, 0.5f);
    FixedProgress* flagged = child(root, 0.1f);
    flagged->ignoredByParentCompositeProgressProvider = true;
    child(&direct->gameObject(), 0.2f);  // a grandchild is too deep
    engine::GameObject::create("Condition", root ? &root->transform() : nullptr)
        ->addComponent<EnabledObjectProgressCondition>();
    // Called only once the tree is complete, since the providers and conditions are collected at
    // this point.
    composite->forceInitialize();
    ASSERT_EQ(composite->providers.size(), 2u);
    EXPECT_EQ(composite->providers[0].get(), own);
    EXPECT_EQ(composite->providers[1].get(), direct);
    EXPECT_EQ(composite->conditions.size(), 1u);
    // The flagged 0.1 and the grandchild's 0.2 are both lower than 0.5, so either would show here
    // if it had been collected. The collected condition has no object and does not hold, but Least
    // does not let that change its result.
    EXPECT_FLOAT_EQ(composite->getProgress(), 0.5f);
}

TEST_F(CompositeProgressProviderTest, AGivenListKeepsItsOrderLessItselfAndFlaggedOnes) {
    engine::GameObject* root = engine::GameObject::create("Root");
    auto* composite = root->addComponent<AndProgressProvider>();
    FixedProgress* given = child(nullptr, 0);
    FixedProgress* flagged = child(nullptr, 1);
    flagged->ignoredByParentCompositeProgressProvider = true;
    child(root, 1);  // not collected: a list was given
    auto* setter = root->addComponent<CompositeProgressProviderChildrenSetter>();
    // Switched off while its list is filled, so that enabling it hands the complete list over.
    // Enabling also finds the composite on the same object, as the test never assigns one.
    setter->setEnabled(false);
    // The composite is put in its own list on purpose: if it stayed there, reading it would call
    // its own getProgress without end.
    setter->progressProviders = {composite, given, flagged};
    setter->setEnabled(true);
    EXPECT_EQ(setter->optionalCompositeProgressProvider.get(), composite);
    composite->forceInitialize();
    ASSERT_EQ(composite->providers.size(), 1u);
    EXPECT_EQ(composite->providers[0].get(), given);
    // Flagged providers are dropped at initialisation, not when added later. The list therefore
    // grows from one to three, and the single removal leaves two.
    composite->addProviders({flagged, flagged});
    composite->removeProvider(flagged);
    EXPECT_EQ(composite->providers.size(), 2u) << "only the first occurrence goes";
    // Removing a provider that is not in the list changes nothing.
    composite->removeProvider(child(nullptr, 0));
    EXPECT_EQ(composite->providers.size(), 2u);
}

TEST_F(CompositeProgressProviderTest, ProgressProviderConditionIncludesTheThreshold) {
    FixedProgress* read = child(nullptr, 0.2f);
    auto* condition = engine::GameObject::create("Condition")->addComponent<ProgressProviderCondition>();
    condition->progressProvider = read;
    condition->value = 0.2f;
    struct Case {
        ProgressProviderCondition::Operator oper;
        float value;
        bool holds;
    };
    // Both operators count the threshold itself as met: 0.2 passes for either, while 0.21 fails
    // LessThan and 0.19 fails GreaterThan. The last row casts a number to the operator type and
    // expects the condition to hold.
    for (Case c : {Case{ProgressProviderCondition::Operator::LessThan, 0.2f, true},
                   Case{ProgressProviderCondition::Operator::LessThan, 0.21f, false},
                   Case{ProgressProviderCondition::Operator::GreaterThan, 0.2f, true},
                   Case{ProgressProviderCondition::Operator::GreaterThan, 0.19f, false},
                   Case{ProgressProviderCondition::Operator(7), 0.5f, true}}) {
        condition->oper = c.oper;
        read->value = c.value;
        EXPECT_EQ(condition->checkProgressCondition(), c.holds) << int(c.oper) << " at " << c.value;
    }
    condition->forceAutocompleteAll = true;
    EXPECT_TRUE(condition->autocompleteAll());
}

TEST_F(CompositeProgressProviderTest, ConditionProvidersReadZeroWhileTheirStateHolds) {
    engine::GameObject* a = engine::GameObject::create("A");
    engine::GameObject* b = engine::GameObject::create("B");
    b->setActive(false);
    auto* active =
        engine::GameObject::create("Active")->addComponent<ActiveGameObjectConditionProgressProvider>();
    // Reads 0 only when the main object and all additional ones are in the wanted state, active by
    // default or inactive when reversed; one exception gives 1.
    active->obj = a;
    active->additionalGameObjects = {b};
    EXPECT_FLOAT_EQ(active->getProgress(), 1) << "one additional object is inactive";
    // Now both objects are inactive, which is what the reversed mode asks for.
    a->setActive(false);
    active->reverse = true;
    EXPECT_FLOAT_EQ(active->getProgress(), 0) << "reversed, all inactive";
    active->obj = nullptr;
    EXPECT_FLOAT_EQ(active->getProgress(), 1) << "an absent object fails in both modes";

    auto* enabled =
        engine::GameObject::create("Enabled")->addComponent<EnabledComponentConditionProgressProvider>();
    auto* watched = engine::GameObject::create("Watched")->addComponent<FixedProgress>();
    enabled->component = watched;
    EXPECT_FLOAT_EQ(enabled->getProgress(), 0);
    watched->setEnabled(false);
    EXPECT_FLOAT_EQ(enabled->getProgress(), 1);
    // The watched component was disabled just before and read 1; forcing brings the reading back
    // to 0.
    enabled->setForceEnabled(true);
    EXPECT_FLOAT_EQ(enabled->getProgress(), 0);
}

TEST_F(CompositeProgressProviderTest, HandSetAndReversedValues) {
    auto* custom = engine::GameObject::create("Custom")->addComponent<CustomValueProgressProvider>();
    // Adding stops at 1, although 0.7 + 0.7 is 1.4, whereas setProgress below stores 1.4 as it is.
    custom->addProgress(0.7f);
    custom->addProgress(0.7f);
    EXPECT_FLOAT_EQ(custom->progress, 1);
    custom->setProgress(1.4f);
    EXPECT_FLOAT_EQ(custom->getProgress(), 1.4f);
    custom->setProgress(0.3f);
    // Turns the stored value round when it is read: 1 - 0.3 = 0.7. The reverse provider then turns
    // that round again, 1 - 0.7 = 0.3.
    custom->zeroMeansCompletion = false;
    EXPECT_FLOAT_EQ(custom->getProgress(), 0.7f);
    auto* reverse = engine::GameObject::create("Reverse")->addComponent<ReverseProgressProvider>();
    reverse->progressProvider = custom;
    EXPECT_FLOAT_EQ(reverse->getProgress(), 0.3f);
}

}  // namespace
