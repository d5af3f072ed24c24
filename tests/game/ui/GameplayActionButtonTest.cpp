/*
 * Runs a GameplayActionButton through engine frames and checks how it finds its button and level,
 * how its disabled answer reaches the button's interactable flag, and what a press does to the
 * input manager. The fixture builds a manager, a level with an input object beneath it, and a HUD;
 * makeButton then hangs the action button under that HUD. Results are read after at least one
 * frame, because the lookups and the disabled check are expected from running, not from creation.
 * Presses are sent straight to onPointerDown, without a simulated pointer.
 */
#include "game/ui/GameplayActionButton.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "tests/support/service_stand_ins.h"

namespace {

// A button whose disabled answer the test sets, counting the changes it hears.
class ProbeActionButton : public GameplayActionButton {
  public:
    bool answer = false;
    std::vector<bool> changes;
    bool shouldBeDisabled() override { return answer; }
    void handleDisabledChange(bool d) override { changes.push_back(d); }
};

class GameplayActionButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetServiceStandIns();
        auto* managerObject = engine::GameObject::create("GameManager");
        manager = managerObject->addComponent<GameManager>();
        manager->loadLevelOnStart = false;
        // The level stays inactive until its input child exists, so it first wakes with the hub in
        // place; the press test requires level->inputManager to be that hub.
        engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<Level>();
        hub = engine::GameObject::create("Input", &levelObject->transform())
                  ->addComponent<Vimbel::InputManager>();
        levelObject->setActive(true);
        hud = engine::GameObject::create("Hud", &levelObject->transform());
        hud->addComponent<engine::Canvas>();
    }
    void TearDown() override { testsupport::resetServiceStandIns(); }

    // The button object under the HUD, its button one level below.
    ProbeActionButton* makeButton(bool disabledFromStart) {
        // Kept inactive until the answer is set and the child button exists, so the very first
        // frame already sees both.
        engine::GameObject* object = engine::GameObject::createInactive("ActionButton", &hud->transform());
        engine::RectTransform::of(*object);
        auto* probe = object->addComponent<ProbeActionButton>();
        probe->answer = disabledFromStart;
        pressable = engine::GameObject::create("Face", &object->transform())->addComponent<engine::Button>();
        object->setActive(true);
        return probe;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    // Declared before the engine, so it is built first and destroyed last, and captures for the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    GameManager* manager = nullptr;
    Level* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
    engine::GameObject* hud = nullptr;
    engine::Button* pressable = nullptr;
};

TEST_F(GameplayActionButtonTest, FindsItsButtonAndLevelWhenItFirstRuns) {
    ProbeActionButton* probe = makeButton(false);
    frames(1);
    EXPECT_EQ(probe->button.get(), pressable);
    EXPECT_EQ(probe->level.get(), level);
}

TEST_F(GameplayActionButtonTest, AButtonDisabledFromTheStartIsGreyedOutInItsFirstFrameAndToldOnce) {
    ProbeActionButton* probe = makeButton(true);
    frames(1);
    EXPECT_FALSE(pressable->interactable);
    EXPECT_EQ(probe->changes, (std::vector<bool>{true}));
    // Only a change is reported: five more frames with the same answer add nothing to the list.
    frames(5);
    EXPECT_EQ(probe->changes, (std::vector<bool>{true}));
    probe->answer = false;
    frames(1);
    EXPECT_TRUE(pressable->interactable);
    EXPECT_EQ(probe->changes, (std::vector<bool>{true, false}));
    frames(3);
    EXPECT_EQ(probe->changes.size(), 2u);
}

// Enabled counts as the starting state, so a first answer of false is no change.
TEST_F(GameplayActionButtonTest, AnEnabledButtonIsNeverToldOfAChange) {
    ProbeActionButton* probe = makeButton(false);
    frames(3);
    EXPECT_TRUE(pressable->interactable);
    EXPECT_TRUE(probe->changes.empty());
}

TEST_F(GameplayActionButtonTest, APressMarksTheTouchAsAButtonPressUntilItEnds) {
    ProbeActionButton* probe = makeButton(false);
    frames(1);
    // The manager loads no level by itself here, so the test hands it the one the press should go
    // through.
    manager->level = level;
    ASSERT_EQ(level->inputManager.get(), hub);
    hub->setTouchDown(true);
    engine::PointerEventData press;
    probe->onPointerDown(press);
    EXPECT_TRUE(hub->didClickIntroGameplayButton);
    // The mark lasts as long as the touch: lifting it clears the flag again.
    hub->setTouchDown(false);
    EXPECT_FALSE(hub->didClickIntroGameplayButton);
}

TEST_F(GameplayActionButtonTest, APressWithNoLevelLoadedDoesNothing) {
    ProbeActionButton* probe = makeButton(false);
    frames(1);
    // A level does exist in the scene, but the manager holds none, and that alone must keep the
    // press from marking the touch.
    ASSERT_EQ(manager->level.get(), nullptr);
    engine::PointerEventData press;
    probe->onPointerDown(press);
    EXPECT_FALSE(hub->didClickIntroGameplayButton);
}

}  // namespace
