// A scene for the balance family's screens: the family's registry with the shipped screen templates, a
// game manager that loads nothing by itself, and helpers that make a balance level with the shipped HUD.
// Frames are 1/64 s, so sums of frames are exact.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/core/InputManager.h"
#include "tests/support/service_stand_ins.h"

namespace balance_ui_test {

// A power of two has an exact float value: 128 frames make 2 s with no rounding, so a test can
// stop one frame short of a deadline.
inline constexpr float kFrame = 1.f / 64.f;

// Owns the engine and the log for one test. The raw pointers below refer to objects that live in
// the engine's scene, so they are valid only while those objects exist.
class BalanceUiFixture : public ::testing::Test {
  protected:
    using Template = BalanceScale::BalanceScalePrefRefs::Template;

    void SetUp() override {
        engine::Screen::reset();
        testsupport::resetServiceStandIns();
        auto* registry = engine::GameObject::create("BalanceScalePrefRefs");
        refs = registry->addComponent<BalanceScale::BalanceScalePrefRefs>();
        refs->shortHintText = Template("balancescale/ui/short_hint_text");
        refs->longHintText = Template("balancescale/ui/long_hint_text");
        refs->hintOnTopText = Template("balancescale/ui/hint_on_top_text");
        refs->adNotReadyFeedback = Template("balancescale/ui/ad_not_ready_feedback");
        refs->handPointer = Template("balancescale/ui/hand_pointer");
        refs->levelSelectionButton = Template("balancescale/ui/level_selection_button");
        refs->gameLoadingUi = Template("balancescale/ui/loading_screen");
        refs->circleCornerTransition = Template("balancescale/ui/circle_corner_transition");
        refs->menuUi = Template("balancescale/ui/menu");
        refs->levelSelectionUi = Template("balancescale/ui/level_selection");
    }
    // Runs while the engine member still exists, since a fixture's members are destroyed only
    // after TearDown.
    void TearDown() override {
        engine::Screen::reset();
        testsupport::resetServiceStandIns();
    }

    // A balance level with its touch hub and the shipped HUD as its level UI, started.
    BalanceScale::BalanceScaleLevelUI* makeLevelWithHud() {
        // Created inactive so the InputManager child is in place before the level wakes. The HUD
        // is added once the level is active.
        engine::GameObject* levelObject = engine::GameObject::createInactive("Balance Level");
        level = levelObject->addComponent<BalanceScale::BalanceScaleLevel>();
        engine::GameObject::create("InputManager", &levelObject->transform())
            ->addComponent<Vimbel::InputManager>();
        levelObject->setActive(true);
        engine::GameObject& hudObject = instantiate("balancescale/ui/level_hud", &levelObject->transform());
        hud = hudObject.getComponent<BalanceScale::BalanceScaleLevelUI>();
        // Linked before the frame below, so the level already has its UI when that first frame
        // runs.
        level->levelUi = hud;
        frames(1);
        return hud;
    }

    // Returns a reference to an object the scene owns. Without a parent the instance becomes a
    // scene root, which is where the counting helpers of the completion tests look.
    engine::GameObject& instantiate(const std::string& path, engine::Transform* parent = nullptr) {
        engine::GameObject* prefab =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        return *engine::instantiate(*prefab, parent);
    }
    void frames(int count) { engine.runFrames(count, kFrame); }
    // Rounds to the nearest whole frame: 0.2 s is 12.8 frames and runs 13, 0.1 s is 6.4 and runs
    // 6.
    void seconds(float s) { frames(int(s / kFrame + 0.5f)); }

    // Declared before the engine, so it is constructed first and destroyed after it.
    engine::LogCapture log;
    engine::Engine engine;
    // Set by SetUp; level and hud stay null until makeLevelWithHud has run.
    BalanceScale::BalanceScalePrefRefs* refs = nullptr;
    BalanceScale::BalanceScaleLevel* level = nullptr;
    BalanceScale::BalanceScaleLevelUI* hud = nullptr;
};

}  // namespace balance_ui_test
