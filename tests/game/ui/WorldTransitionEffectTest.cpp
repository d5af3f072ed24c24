/*
 * Creates a transition effect from a template made in code and checks where it sits, how it
 * colours its renderers and when it ends. The fixture supplies what the effect relies on: an
 * animator controller with the two triggers, and a camera tagged as the main one. The camera must
 * exist before create(), because the new effect becomes its child.
 */
#include "game/ui/WorldTransitionEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class WorldTransitionEffectTest : public ::testing::Test {
  protected:
    WorldTransitionEffectTest() {
        controller->addLayer();
        // No transition leaves this state, so nothing uses up a trigger and getBool() can still
        // read it after frames have run.
        controller->addState(nullptr, 0, "Idle");
        controller->addParameter("Show", engine::AnimatorControllerParameterType::Trigger);
        controller->addParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorController* c = controller.get();
        scene.addTemplate("tests/ui/worldEffect", [c](engine::GameObject& root) {
            root.transform().setLocalPosition({0, 0, 3});
            root.transform().setLocalScale({2, 2, 2});
            // Two colours for the three renderers below, which leaves C without one.
            root.addComponent<WorldTransitionEffect>()->colors = {engine::Color::red(),
                                                                  engine::Color::green()};
            root.addComponent<engine::Animator>()->setRuntimeAnimatorController(c);
            for (const char* name : {"A", "B", "C"}) {
                auto* renderer =
                    engine::GameObject::create(name, &root.transform())->addComponent<engine::MeshRenderer>();
                // One material per renderer, so that colouring A or B cannot show on C.
                renderer->setSharedMaterial(std::make_shared<engine::Material>());
            }
        });
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        // Away from the origin, so that the effect's position tells whose child it is: x is the
        // camera's 10 + 0, z is 0 + the template's 3.
        cameraObject->transform().setPosition({10, 0, 0});
        camera = cameraObject->addComponent<engine::Camera>();
    }
    WorldTransitionEffect& create() {
        engine::GameObject* prefab = engine::Resources::load<engine::GameObject>("tests/ui/worldEffect");
        return *WorldTransitionEffect::createEffectInstance(*prefab);
    }
    engine::Color colorOf(WorldTransitionEffect& effect, const char* name) {
        return effect.transform()
            .find(name)
            ->gameObject()
            .getComponent<engine::Renderer>()
            ->material()
            ->color();
    }

    // Declared before the scene and so destroyed after it: the template registered there captures
    // a plain pointer to this controller.
    std::unique_ptr<engine::AnimatorController> controller = std::make_unique<engine::AnimatorController>();
    uitest::UiTestScene scene;
    engine::Camera* camera = nullptr;
};

TEST_F(WorldTransitionEffectTest, ItSitsInFrontOfTheMainCameraWithTheTemplatesLocalPose) {
    WorldTransitionEffect& effect = create();
    EXPECT_EQ(effect.transform().parent(), &camera->transform());
    EXPECT_FLOAT_EQ(effect.transform().position().x, 10.f);
    EXPECT_FLOAT_EQ(effect.transform().position().z, 3.f);
    EXPECT_FLOAT_EQ(effect.transform().localScale().y, 2.f);
}

TEST_F(WorldTransitionEffectTest, RenderersBeyondTheColourListKeepTheirColour) {
    WorldTransitionEffect& effect = create();
    // Read before the first frame, by the end of which the list's colours have been applied.
    const engine::Color before = colorOf(effect, "C");
    scene.frames(1);
    EXPECT_EQ(colorOf(effect, "A"), engine::Color::red());
    EXPECT_EQ(colorOf(effect, "B"), engine::Color::green());
    EXPECT_EQ(colorOf(effect, "C"), before);
}

TEST_F(WorldTransitionEffectTest, ShowAndHideSetTheirTriggersAndHidingEndsTheEffectLater) {
    WorldTransitionEffect& effect = create();
    engine::Handle<WorldTransitionEffect> handle(&effect);
    engine::Animator* animator = effect.getComponent<engine::Animator>();
    effect.show();
    EXPECT_TRUE(animator->getBool("Show"));

    effect.hideWithDelay(0.5f);
    scene.seconds(0.5f);
    EXPECT_TRUE(animator->getBool("Hide"));
    // The effect ends 1.5 s after Hide is set, 2 s or 128 frames after the call: it is still there
    // after 32 + 95 = 127 frames and gone after 129. The handle shows this without touching the
    // destroyed object.
    scene.seconds(1.5f - uitest::kFrame);
    EXPECT_TRUE(handle);
    scene.frames(2);
    EXPECT_FALSE(handle);
}

}  // namespace
