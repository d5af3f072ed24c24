/*
 * Checks that a ProgressTrigger starts out of range and calls its listeners just when setInRange
 * changes the state: of the six calls here, the first false and the two repeats are silent,
 * leaving true, false, true.
 */
#include "game/guidepoints/ProgressTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

TEST(ProgressTriggerTest, StartsOutOfRangeAndTellsItsListenersOnlyOfChanges) {
    engine::Engine engine;
    auto* trigger = engine::GameObject::create("Trigger")->addComponent<ProgressTrigger>();
    std::vector<bool> told;
    trigger->listeners.addListener([&told](bool b) { told.push_back(b); });
    EXPECT_FALSE(trigger->isInRange());
    for (bool b : {false, true, true, false, false, true})
        trigger->setInRange(b);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(trigger->isInRange());
}

}  // namespace
