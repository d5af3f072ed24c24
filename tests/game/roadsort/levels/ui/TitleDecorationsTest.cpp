#include "game/roadsort/levels/ui/TitleDecorations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace {

engine::Image* addImage(engine::GameObject& parent, const char* name) {
    return engine::GameObject::create(name, &parent.transform())->addComponent<engine::Image>();
}

// The angle about z that `image` turned from none.
float turnedDegrees(const engine::Image* image) {
    const engine::Vector3 right = image->transform().localRotation() * engine::Vector3{1, 0, 0};
    return std::atan2(right.y, right.x) * 180 / 3.14159265f;
}

TEST(TitleDecorationsTest, TheTitlePanelBreathesItsWingGrowsAndBobsItsRibbonAndTurnsItsImages) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::createInactive("TitlePanel");
    auto* panel = root->addComponent<RoadSort::LevelCompleteTitlePanel>();
    panel->wing = addImage(*root, "Wing");
    panel->ribbon = addImage(*root, "Ribbon");
    panel->ribbon->transform().setLocalScale({2, 1, 1});
    panel->rotatingImages.emplace_back(addImage(*root, "Rays"));
    root->setActive(true);
    engine.runFrames(1, 1.f / 60);
    // One frame into its elastic growth from half its width.
    EXPECT_GT(panel->ribbon->transform().localScale().x, 1);
    EXPECT_LT(panel->ribbon->transform().localScale().x, 1.5f);
    engine.runFrames(60, 1.f / 60);  // 1 s
    EXPECT_NEAR(panel->wing->transform().localScale().x, 1.05f, 1e-3f);
    EXPECT_NEAR(turnedDegrees(panel->rotatingImages[0].get()), 30, 1);
    engine.runFrames(60, 1.f / 60);  // 2 s: the ribbon has grown in and reached the top of its bob
    EXPECT_NEAR(panel->ribbon->transform().localScale().x, 2, 1e-3f);
    EXPECT_NEAR(panel->ribbon->transform().localPosition().y, 5, 0.05f);
    engine.runFrames(15, 1.f / 60);  // 2.25 s: the wing is back
    EXPECT_NEAR(panel->wing->transform().localScale().x, 1, 1e-3f);
    engine.runFrames(60, 1.f / 60);  // 3.25 s: the ribbon is down again
    EXPECT_NEAR(panel->ribbon->transform().localPosition().y, 0, 0.05f);
}

TEST(TitleDecorationsTest, TheGameTitleBobsEightUnitsWithoutEnd) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::createInactive("GameTitle");
    auto* title = root->addComponent<RoadSort::GameTitle>();
    title->titleImage = addImage(*root, "Title");
    root->setActive(true);
    engine.runFrames(1 + 120, 1.f / 60);
    EXPECT_NEAR(title->titleImage->transform().localPosition().y, 8, 0.05f);
    engine.runFrames(75 + 120, 1.f / 60);  // a whole bob later
    EXPECT_NEAR(title->titleImage->transform().localPosition().y, 8, 0.05f);
}

}  // namespace
