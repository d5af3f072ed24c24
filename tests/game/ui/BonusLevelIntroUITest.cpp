/*
 * Drives the bonus level intro frame by frame and checks when its world effect and the intro
 * itself disappear. The fixture registers templates and makes a tagged main camera and a level;
 * show() then instantiates an intro under that level. The tests watch objects through engine
 * handles, which read false once their object is destroyed, so they can be tested after the object
 * has gone.
 */
#include "game/ui/BonusLevelIntroUI.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/ui/WorldTransitionEffect.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

constexpr const char* kEffectPath = "tests/ui/bonusIntroEffect";

class BonusLevelIntroUITest : public ::testing::Test {
  protected:
    BonusLevelIntroUITest() {
        scene.addTemplate(kEffectPath,
                          [](engine::GameObject& root) { root.addComponent<WorldTransitionEffect>(); });
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        level = engine::GameObject::create("Level");
    }

    // The intro as the bonus level structure makes it: a screen under the level with a title block and a
    // cover image, and the world effect when `withEffect`.
    BonusLevelIntroUI& show(bool withEffect) {
        // Each variant has its own path, so one test can register and use both.
        const std::string path = withEffect ? "tests/ui/bonusIntroWithEffect" : "tests/ui/bonusIntro";
        scene.addTemplate(path, [withEffect](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            auto* intro = root.addComponent<BonusLevelIntroUI>();
            engine::GameObject& title = uitest::child(root, "Title");
            engine::RectTransform::of(title).setAnchoredPosition({0, 120});
            uitest::child(title, "Label").addComponent<engine::Text>()->text = "Bonus level";
            intro->textContainer = &engine::RectTransform::of(title);
            intro->coverImage = uitest::child(root, "Cover").addComponent<engine::Image>();
            if (withEffect) intro->worldEffectPrefab = engine::AssetRef<engine::GameObject>(kEffectPath);
        });
        return *scene.instantiate(path, &level->transform()).getComponent<BonusLevelIntroUI>();
    }

    uitest::UiTestScene scene;
    engine::GameObject* level = nullptr;
};

TEST_F(BonusLevelIntroUITest, HidesTheEffectAtOneAndAHalfSecondsAndLeavesFromTwoAndAHalf) {
    for (bool withEffect : {true, false}) {
        // A handle, not a reference: the intro destroys itself before the end of this pass and is
        // still tested afterwards.
        engine::Handle<BonusLevelIntroUI> intro = &show(withEffect);
        scene.frames(1);
        // A second handle to the effect, because the intro clears its own field at 1.5 s while the
        // effect object lives on until about 3 s.
        engine::Handle<WorldTransitionEffect> effect = intro->worldEffectInstance;
        EXPECT_EQ(bool(effect), withEffect);
        auto& title = *intro->textContainer;
        scene.seconds(0.74f);
        EXPECT_NEAR(title.anchoredPosition().y, 120, 1);  // came in from 200 to its resting place
        scene.seconds(0.7f);
        EXPECT_EQ(bool(intro->worldEffectInstance), withEffect);
        scene.seconds(0.1f);
        EXPECT_FALSE(intro->worldEffectInstance);
        EXPECT_EQ(bool(effect), withEffect);  // hidden, destroyed 1.5 s later
        scene.seconds(0.9f);
        EXPECT_TRUE(intro) << withEffect;
        scene.seconds(0.1f);
        EXPECT_FALSE(intro) << withEffect;
        scene.seconds(1.5f);
        EXPECT_FALSE(effect);
    }
}

TEST_F(BonusLevelIntroUITest, DestroyingTheLevelDuringTheIntroHidesTheEffectAtOnce) {
    BonusLevelIntroUI& intro = show(true);
    scene.seconds(0.5f);
    engine::Handle<WorldTransitionEffect> effect = intro.worldEffectInstance;
    ASSERT_TRUE(effect);
    // The intro is a child of the level and goes with it, so the reference must not be used from
    // here on. The level goes at 0.5 s and the check falls at 2.1 s, past 0.5 + 1.5 but well short
    // of 3.
    engine::destroy(level);
    // Hidden now, it is gone 1.5 s later; left alone it would be hidden only at 1.5 s and live to 3 s.
    scene.seconds(1.6f);
    EXPECT_FALSE(effect);
}

}  // namespace
