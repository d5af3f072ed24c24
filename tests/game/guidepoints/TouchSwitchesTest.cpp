/*
 * Checks components that switch input settings or plane scales as a side effect of becoming
 * active. Those that act at once are built on inactive objects, so their fields can be set before
 * activation triggers them; the one that rescales every guide point waits some frames instead.
 * Effects are read from the hub, the engine's input setting and the planes themselves.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/SetInputEnabled.h"
#include "game/guidepoints/SetMultiTouchEnabled.h"
#include "game/guidepoints/SetTouchPlaneMovementScale.h"
#include "game/guidepoints/SetTouchScaleForAllGuidePoints.h"
#include "game/guidepoints/TouchPlane.h"

namespace {

class TouchSwitchesTest : public ::testing::Test {
  protected:
    // The hub is added while the level is still inactive, so both come alive together when the
    // root is activated.
    TouchSwitchesTest() {
        engine::GameObject* root = engine::GameObject::createInactive("Level");
        level = root->addComponent<Level>();
        hub = engine::GameObject::create("Input", &root->transform())->addComponent<Vimbel::InputManager>();
        root->setActive(true);
    }
    // A guide point under the level whose plane has the given scale.
    TouchPlane* guidePointWithPlane(float scale, bool active = true) {
        engine::GameObject* object = engine::GameObject::create("GuidePoint", &level->transform());
        auto* plane = object->addComponent<TouchPlane>();
        plane->movementScale = scale;
        object->addComponent<GuidePoint>()->touchPlane = plane;
        object->setActive(active);
        return plane;
    }

    engine::Engine engine;
    Level* level = nullptr;
    Vimbel::InputManager* hub = nullptr;
};

TEST_F(TouchSwitchesTest, InputAndMultiTouchSwitchesActWhenEnabled) {
    engine::GameObject* object = engine::GameObject::createInactive("Switch", &level->transform());
    object->addComponent<SetInputEnabled>()->inputEnabled = false;
    auto* multi = object->addComponent<SetMultiTouchEnabled>();
    multi->multiTouchEnabled = false;
    // The multi-touch setting is held by engine::Input and not by the fixture, so it is saved here
    // and put back at the end to keep it from reaching other tests.
    const bool before = engine::Input::multiTouchEnabled();
    object->setActive(true);
    EXPECT_FALSE(hub->inputEnabled);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    object->setActive(false);
    EXPECT_EQ(engine::Input::multiTouchEnabled(), before) << "put back when disabled";
    // Without restoring, the false written on activation outlasts the component's deactivation.
    multi->restoreOnDisable = false;
    object->setActive(true);
    object->setActive(false);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    engine::Input::setMultiTouchEnabled(before);
}

TEST_F(TouchSwitchesTest, MovementScalesOfOnePlaneAndOfEveryGuidePointsPlane) {
    TouchPlane* plane = guidePointWithPlane(1);
    // Created inactive because activation applies the scale at once, and both fields have to be
    // set by then.
    auto* one = engine::GameObject::createInactive("One")->addComponent<SetTouchPlaneMovementScale>();
    one->plane = plane;
    one->movementScale = 3;
    one->gameObject().setActive(true);
    EXPECT_FLOAT_EQ(plane->movementScale, 3);

    TouchPlane* hidden = guidePointWithPlane(1, false);
    TouchPlane* slow = guidePointWithPlane(0.5f);
    auto* all = engine::GameObject::create("All", &level->transform())
                    ->addComponent<SetTouchScaleForAllGuidePoints>();
    all->touchMovementScale = 2;
    // Nothing changes during the first four frames; the fifth applies the scale. It is assigned
    // and not multiplied, so the plane at 3 ends at 2 and not 6.
    engine.runFrames(4);
    EXPECT_FLOAT_EQ(plane->movementScale, 3) << "waits four frames";
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(plane->movementScale, 2);
    EXPECT_FLOAT_EQ(hidden->movementScale, 2) << "inactive guide points too";
    EXPECT_FLOAT_EQ(slow->movementScale, 0.5f) << "a slowed plane is left alone";
    all->ignoreTouchPlanesWithMovementScaleBelowOne = false;
    // A direct call works without the wait. With the flag off, the plane at 0.5 is no longer
    // skipped and takes the 2 as well.
    all->apply();
    EXPECT_FLOAT_EQ(slow->movementScale, 2);
}

}  // namespace
