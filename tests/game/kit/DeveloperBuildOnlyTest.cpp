/*
 * Adds the component to an active panel once for each build kind and reads the panel's state
 * straight away, with no frame step between.
 */
#include "game/kit/DeveloperBuildOnly.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

TEST(DeveloperBuildOnlyTest, TheObjectStaysOnlyInADeveloperBuild) {
    engine::Engine engine;
    for (bool developer : {false, true}) {
        engine::Application::setDeveloperBuild(developer);
        engine::GameObject* panel = engine::GameObject::create("Panel");
        engine::GameObject::create("Picker", &panel->transform());
        panel->addComponent<DeveloperBuildOnly>();
        EXPECT_EQ(panel->activeSelf(), developer) << (developer ? "developer build" : "player build");
    }
    // The flag is static and the last pass left it true.
    engine::Application::setDeveloperBuild(false);
}

}  // namespace
