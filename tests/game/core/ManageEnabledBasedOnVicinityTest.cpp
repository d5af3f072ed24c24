/*
 * Runs a vicinity manager through engine frames and reads back the active flags of four objects,
 * one for each rule condition. The fixture places two points 5 apart with a threshold of 1, and
 * the tests then move the first point to within 0.5 of the second. Since the manager waits for its
 * level and applies a change late, the assertions depend on exact frame counts. The last test is
 * separate and covers a component that leaves its listed components disabled.
 */
#include "game/core/ManageEnabledBasedOnVicinity.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/EnableComponentIfSztuczka.h"
#include "game/core/Level.h"

namespace {

class ManageEnabledBasedOnVicinityTest : public ::testing::Test {
  protected:
    ManageEnabledBasedOnVicinityTest() {
        from = engine::GameObject::create("From", &level->transform());
        to = engine::GameObject::create("To", &level->transform());
        to->transform().setPosition({0, 0, 5});
        manager = engine::GameObject::create("Manager", &level->transform())
                      ->addComponent<ManageEnabledBasedOnVicinity>();
        manager->from = &from->transform();
        manager->to = &to->transform();
        manager->distance = 1;
        // The order of this list is the order of the flags in actives(): close, far,
        // close-and-far, none.
        for (auto condition : {Condition::EnableWhenClose, Condition::EnableWhenFar,
                               Condition::EnableWhenCloseAndDisableWhenFar, Condition::None}) {
            engine::GameObject* object = engine::GameObject::create("Ruled");
            // Starting inactive means that a true flag later can be credited to a rule.
            object->setActive(false);
            manager->rules.push_back({condition, object});
        }
    }
    using Condition = ManageEnabledBasedOnVicinity::Condition;
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }
    // The active flags of the four rules' objects.
    std::vector<bool> actives() const {
        std::vector<bool> out;
        for (const auto& rule : manager->rules)
            out.push_back(rule.obj->activeSelf());
        return out;
    }

    engine::LogCapture log;
    engine::Engine engine;
    // Members initialise in declaration order, so the engine above exists before this object is
    // created, and the constructor body can already parent to the level.
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    ManageEnabledBasedOnVicinity* manager = nullptr;
};

TEST_F(ManageEnabledBasedOnVicinityTest, AppliesAtLevelStartAndTwoFramesAfterEachChange) {
    // The level reaches Started in frame 4.
    frames(3);
    EXPECT_EQ(actives(), (std::vector<bool>{false, false, false, false}));
    frames(1);
    // The points are 5 apart and the threshold is 1, so the far rule at index 1 is the one that
    // acts.
    EXPECT_EQ(actives(), (std::vector<bool>{false, true, false, false})) << "far at the start, at once";

    frames(2);
    from->transform().setPosition({0, 0, 4.5f});
    frames(1);  // measured close in this frame
    EXPECT_NEAR(manager->lastDistance, 0.5f, 1e-5f);
    EXPECT_TRUE(manager->close);
    EXPECT_EQ(actives(), (std::vector<bool>{false, true, false, false}));
    frames(1);
    EXPECT_EQ(actives(), (std::vector<bool>{false, true, false, false}));
    frames(1);
    EXPECT_EQ(actives(), (std::vector<bool>{true, true, true, false})) << "two frames after the change";

    // Back to a distance of 5. The far object was already active and stays so, which leaves the
    // third flag as the visible change.
    from->transform().setPosition({0, 0, 0});
    frames(3);
    EXPECT_EQ(actives(), (std::vector<bool>{true, true, false, false}))
        << "EnableWhenClose never deactivates; the close-and-far rule does";
}

TEST_F(ManageEnabledBasedOnVicinityTest, TheWatchEndsForGoodWhenItFindsItselfDisabled) {
    // The level starts in frame 4, so after five frames the watch is already running.
    frames(5);
    manager->setEnabled(false);
    // These frames let the watch run into the disabled state. Enabling the component again does
    // not restart it, so the move to 0.5 goes unnoticed.
    frames(2);
    manager->setEnabled(true);
    from->transform().setPosition({0, 0, 4.5f});
    frames(5);
    EXPECT_FALSE(manager->close) << "no longer measured";
    EXPECT_FALSE(manager->rules[0].obj->activeSelf());
}

TEST(EnableComponentIfSztuczkaTest, NeverEnablesItsComponents) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* target = engine::GameObject::create("Target")->addComponent<ManageEnabledBasedOnVicinity>();
    target->setEnabled(false);
    // Created inactive so that the component list is filled before the object wakes.
    engine::GameObject* object = engine::GameObject::createInactive("Trick");
    object->addComponent<EnableComponentIfSztuczka>()->components.emplace_back(target);
    object->setActive(true);
    EXPECT_FALSE(target->enabled());
}

}  // namespace
