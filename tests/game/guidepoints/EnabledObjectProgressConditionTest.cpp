/*
 * Checks that the condition follows the watched object's own active flag and not its state within
 * the hierarchy, and that a forced deactivation can be read back.
 */
#include "game/guidepoints/EnabledObjectProgressCondition.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

TEST(EnabledObjectProgressConditionTest, HoldsWhileTheObjectIsActiveOfItsOwnWhateverItsParents) {
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::create("Parent");
    engine::GameObject* object = engine::GameObject::create("Object", &parent->transform());
    auto* condition = engine::GameObject::create("Condition")->addComponent<EnabledObjectProgressCondition>();
    condition->obj = object;
    // The object is now inactive in the hierarchy, but its own flag is still set, so the condition
    // goes on holding.
    parent->setActive(false);
    EXPECT_TRUE(condition->checkProgressCondition());
    object->setActive(false);
    EXPECT_FALSE(condition->checkProgressCondition());
    EXPECT_FALSE(condition->autocompleteAll());
    condition->forceDeactivate();
    EXPECT_TRUE(condition->checkForcedDeactivation());
}

}  // namespace
