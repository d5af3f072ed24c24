#include "game/guidepoints/AndProgressProvider.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/EnabledObjectProgressCondition.h"

namespace {

class FixedProgress : public ProgressProvider {
    PP_TYPE(FixedProgress, ProgressProvider)
  public:
    float value = 1;
    bool ignored = false;
    float getProgress() override { return value; }
    bool shouldIgnore() override { return ignored; }
};

class AndProgressProviderTest : public ::testing::Test {
  protected:
    // An inactive composite with children of the given values, activated once they exist.
    AndProgressProvider& make(std::initializer_list<float> values) {
        root = engine::GameObject::createInactive("And");
        for (float v : values) {
            auto* child =
                engine::GameObject::create("Child", &root->transform())->addComponent<FixedProgress>();
            child->value = v;
            children.push_back(child);
        }
        auto* provider = root->addComponent<AndProgressProvider>();
        return *provider;
    }

    engine::Engine engine;
    engine::GameObject* root = nullptr;
    std::vector<FixedProgress*> children;
};

TEST_F(AndProgressProviderTest, ReportsTheMeanOfTheChildrenItCollectedLeavingOutTheMarkedOnes) {
    AndProgressProvider& provider = make({0.2f, 0.6f, 0.9f});
    children[2]->ignoredByParentCompositeProgressProvider = true;
    root->setActive(true);
    ASSERT_EQ(provider.providers.size(), 2u);
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.4f);
    children[0]->ignored = true;
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.6f) << "a child that asks to be ignored is skipped";
    children[1]->ignored = true;
    EXPECT_FLOAT_EQ(provider.getProgress(), 1) << "nothing left to combine";
}

TEST_F(AndProgressProviderTest, ReportsZeroWhileAConditionIsUnmet) {
    AndProgressProvider& provider = make({0.5f});
    root->setActive(true);
    EXPECT_TRUE(provider.areConditionsMet());
    engine::GameObject* switchObject = engine::GameObject::create("Switch");
    auto* condition = engine::GameObject::create("Condition")->addComponent<EnabledObjectProgressCondition>();
    condition->obj = switchObject;
    provider.conditions.emplace_back(condition);
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.5f);
    switchObject->setActive(false);
    EXPECT_FALSE(provider.areConditionsMet());
    EXPECT_FLOAT_EQ(provider.getProgress(), 0);
}

TEST_F(AndProgressProviderTest, GivenProvidersAreKeptAndMoreCanBeAdded) {
    FixedProgress* given = engine::GameObject::create("Given")->addComponent<FixedProgress>();
    given->value = 0;
    AndProgressProvider& provider = make({1});
    provider.providers.emplace_back(given);
    root->setActive(true);
    EXPECT_EQ(provider.providers.size(), 1u) << "children are collected only when none were given";
    auto* added = engine::GameObject::create("Added")->addComponent<FixedProgress>();
    added->value = 0.5f;
    provider.addProvider(added);
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.25f);
}

}  // namespace
