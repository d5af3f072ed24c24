/*
 * Checks how an AND composite averages its children's progress when it collects them itself, when
 * a condition blocks it and when providers were given beforehand. The fixture builds the composite
 * on an inactive object under a level, so a test can still change flags or the provider list
 * before startLevel activates it and the frames run in which collection happens. After that the
 * tests read getProgress directly and change values, flags or conditions between reads.
 */
#include "game/guidepoints/AndProgressProvider.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"
#include "game/guidepoints/EnabledObjectProgressCondition.h"
#include "tests/game/guidepoints/ProgressTestProviders.h"

namespace {

using gametest::FixedProgress;

class AndProgressProviderTest : public ::testing::Test {
  protected:
    // An inactive composite inside a level, with children of the given values; startLevel activates it.
    AndProgressProvider& make(std::initializer_list<float> values) {
        root = engine::GameObject::createInactive("And", &level->transform());
        for (float v : values) {
            auto* child =
                engine::GameObject::create("Child", &root->transform())->addComponent<FixedProgress>();
            child->value = v;
            children.push_back(child);
        }
        return *root->addComponent<AndProgressProvider>();
    }
    // Activates the composite and runs the frames in which the level reaches Started.
    void startLevel() {
        root->setActive(true);
        engine.runFrames(8, 1.f / 60.f);
    }

    // Declared before level, because members are initialised in order and the level's object has
    // to be created while the engine exists.
    engine::Engine engine;
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    engine::GameObject* root = nullptr;
    std::vector<FixedProgress*> children;
};

TEST_F(AndProgressProviderTest, DividesTheChildrenItCollectedByTheirNumberLeavingOutTheMarkedOnes) {
    AndProgressProvider& provider = make({0.2f, 0.6f, 0.9f});
    // Has to be set before startLevel: the mark is looked at when the children are collected, and
    // it keeps this one out of the list.
    children[2]->ignoredByParentCompositeProgressProvider = true;
    startLevel();
    ASSERT_TRUE(provider.isInitialized());
    ASSERT_EQ(provider.providers.size(), 2u);
    // (0.2 + 0.6) / 2 = 0.4; the marked 0.9 is neither in the sum nor in the divisor.
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.4f);
    // Unlike the mark above, this flag takes effect on the next read: 0.6 / 2 = 0.3.
    children[0]->ignored = true;
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.3f) << "a child that asks to be ignored still counts in n";
    children[1]->ignored = true;
    EXPECT_FLOAT_EQ(provider.getProgress(), 0);
}

TEST_F(AndProgressProviderTest, ReportsZeroWhileAConditionIsUnmet) {
    AndProgressProvider& provider = make({0.5f});
    startLevel();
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
    // The child's 1 must stay out: the result below is (0 + 0.5) / 2 = 0.25, while collecting the
    // child too would give 1.5 / 3 = 0.5.
    AndProgressProvider& provider = make({1});
    provider.providers.emplace_back(given);
    startLevel();
    EXPECT_EQ(provider.providers.size(), 1u) << "children are collected only when none were given";
    auto* added = engine::GameObject::create("Added")->addComponent<FixedProgress>();
    added->value = 0.5f;
    provider.addProvider(added);
    EXPECT_FLOAT_EQ(provider.getProgress(), 0.25f);
}

}  // namespace
