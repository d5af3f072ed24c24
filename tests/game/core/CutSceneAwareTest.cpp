/*
 * Checks that a component below a step is told when that step is shown or hidden, while one beside
 * the step hears nothing. One recorder sits under Level, Step and Inner, the other directly under
 * the level. Frames run first so that initialization is over before the step is toggled.
 */
#include "game/core/CutSceneAware.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/CutScene.h"
#include "game/core/Level.h"

namespace {

class RecordingAware : public CutSceneAware {
    PP_TYPE_INLINE(RecordingAware, CutSceneAware)
  public:
    std::vector<bool> told;
    void handleCutSceneActiveStateChange(bool isActive) override { told.push_back(isActive); }
};

TEST(CutSceneAwareTest, AComponentInsideAStepLearnsWhenTheStepIsShownAndHidden) {
    engine::LogCapture log;
    engine::Engine engine;
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    auto* step = engine::GameObject::create("Step", &level->transform())->addComponent<CutScene>();
    engine::GameObject* inner = engine::GameObject::create("Inner", &step->transform());
    auto* aware = engine::GameObject::create("Aware", &inner->transform())->addComponent<RecordingAware>();
    auto* outside =
        engine::GameObject::create("Outside", &level->transform())->addComponent<RecordingAware>();
    engine.runFrames(8, 1.f / 60.f);
    ASSERT_TRUE(aware->isInitialized());
    // The step is found through the Inner object, so it need not be the direct parent.
    EXPECT_EQ(aware->cutScene.get(), step);

    step->gameObject().setActive(false);
    step->gameObject().setActive(true);
    // The list holds just the two toggles, so loading itself reported nothing.
    EXPECT_EQ(aware->told, (std::vector<bool>{false, true}));
    EXPECT_EQ(outside->cutScene.get(), nullptr);
    EXPECT_TRUE(outside->told.empty());
}

}  // namespace
