/*
 * Checks how a composite trigger counts the triggers below it that are in range, and when its AND
 * and OR kinds tell their listeners. The helper builds the whole tree while it is inactive and
 * activates it last, so the composite finds its triggers and its listener in place. The tests then
 * move single triggers, or call the composite directly, and compare the calls written down.
 * Listeners hear changes of the combined state, not each trigger's own change.
 */
#include "game/guidepoints/CompositeProgressTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/AndProgressTrigger.h"
#include "game/guidepoints/OrProgressTrigger.h"

namespace {

// A composite of type T created over `count` triggers on direct children, plus the traps it must not
// combine: an inactive child, a disabled trigger and a grandchild.
template <class T>
struct Combined {
    T* composite = nullptr;
    std::vector<ProgressTrigger*> triggers;
    ProgressTrigger* inactive = nullptr;
    ProgressTrigger* disabled = nullptr;
    ProgressTrigger* grandchild = nullptr;
    // The values the composite's listeners heard, oldest first.
    std::vector<bool> told;

    explicit Combined(int count) {
        // Stays inactive until the last line of the constructor, because the composite must not
        // start before the triggers and traps exist.
        engine::GameObject* root = engine::GameObject::createInactive("Composite");
        for (int i = 0; i < count; ++i)
            triggers.push_back(
                engine::GameObject::create("T", &root->transform())->addComponent<ProgressTrigger>());
        engine::GameObject* off = engine::GameObject::createInactive("Off", &root->transform());
        inactive = off->addComponent<ProgressTrigger>();
        disabled =
            engine::GameObject::create("Disabled", &root->transform())->addComponent<ProgressTrigger>();
        // Only the component is switched off; its object stays active, so the next trap, which
        // hangs below it, is left out for its depth alone.
        disabled->setEnabled(false);
        grandchild =
            engine::GameObject::create("Deep", &disabled->transform())->addComponent<ProgressTrigger>();
        composite = root->addComponent<T>();
        // Captures this, so a Combined must not be copied or moved while its composite can still
        // call the listener.
        composite->listeners.addListener([this](bool b) { told.push_back(b); });
        root->setActive(true);
    }
};

TEST(CompositeProgressTriggerTest, CombinesOnlyTheActiveTriggersOnItsObjectAndDirectChildren) {
    engine::Engine engine;
    Combined<CompositeProgressTrigger> c(2);
    EXPECT_EQ(c.composite->triggerCount, 2);
    // The traps can still be put in range themselves, but the composite's count must not follow
    // them.
    for (ProgressTrigger* trap : {c.inactive, c.disabled, c.grandchild})
        trap->setInRange(true);
    EXPECT_EQ(c.composite->inRangeTriggerCount, 0);
    c.triggers[0]->setInRange(true);
    c.triggers[1]->setInRange(true);
    // Two enter and one leaves, so the count ends at 2 - 1 = 1.
    c.triggers[0]->setInRange(false);
    EXPECT_EQ(c.composite->inRangeTriggerCount, 1);
    EXPECT_TRUE(c.told.empty()) << "the base only counts";
}

TEST(CompositeProgressTriggerTest, AnAndTriggerFiresTrueWhenTheLastEntersAndFalseWhenTheFirstLeaves) {
    engine::Engine engine;
    Combined<AndProgressTrigger> c(3);
    c.triggers[0]->setInRange(true);
    c.triggers[1]->setInRange(true);
    EXPECT_TRUE(c.told.empty());
    c.triggers[2]->setInRange(true);
    EXPECT_EQ(c.told, (std::vector<bool>{true}));
    EXPECT_TRUE(c.composite->allInRange());
    c.triggers[1]->setInRange(false);
    EXPECT_EQ(c.told, (std::vector<bool>{true, false}));
    // Trigger 1 is already out, so the count goes 2, 1, 2, 1 here. It neither reaches three nor
    // falls from three, which are the only changes that are told.
    c.triggers[0]->setInRange(false);
    c.triggers[0]->setInRange(true);
    c.triggers[2]->setInRange(false);
    EXPECT_EQ(c.told, (std::vector<bool>{true, false})) << "nothing more while one is out";
    c.triggers[1]->setInRange(true);
    c.triggers[2]->setInRange(true);
    EXPECT_EQ(c.told, (std::vector<bool>{true, false, true}));
}

TEST(CompositeProgressTriggerTest, DirectCallsCountLikeReports) {
    engine::Engine engine;
    Combined<AndProgressTrigger> c(2);
    // Raises the count although no combined trigger moved; the second call brings it to 2 of 2 and
    // fires.
    c.composite->trigger(true);
    EXPECT_EQ(c.composite->inRangeTriggerCount, 1);
    EXPECT_TRUE(c.told.empty());
    c.composite->trigger(true);
    EXPECT_EQ(c.told, (std::vector<bool>{true}));

    // Zero triggers of zero do not count as all in range at creation: nothing is told until the
    // direct call with true.
    Combined<AndProgressTrigger> none(0);
    EXPECT_EQ(none.composite->triggerCount, 0);
    none.composite->trigger(false);
    none.composite->trigger(true);
    EXPECT_EQ(none.told, (std::vector<bool>{true})) << "no combined triggers: only direct calls move it";
}

TEST(CompositeProgressTriggerTest, AnOrTriggerIsInRangeWhileAnyCombinedOneIs) {
    engine::Engine engine;
    Combined<OrProgressTrigger> c(2);
    // The first entry tells true. The count then goes to 2 and back to 1 in silence, and only the
    // fall to 0 tells false.
    c.triggers[0]->setInRange(true);
    c.triggers[1]->setInRange(true);
    c.triggers[0]->setInRange(false);
    EXPECT_TRUE(c.composite->someInRange());
    c.triggers[1]->setInRange(false);
    EXPECT_FALSE(c.composite->someInRange());
    EXPECT_EQ(c.told, (std::vector<bool>{true, false}));
}

}  // namespace
