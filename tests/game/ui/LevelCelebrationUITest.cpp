/*
 * Checks that the celebration overlay stays up for the burst plus its longest particle, then turns
 * input off, fades and destroys itself.
 */
#include "game/ui/LevelCelebrationUI.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UiTestScene.h"

namespace {

TEST(LevelCelebrationUITest, LeavesOnceTheConfettiIsOverWithAFadeOut) {
    uitest::UiTestScene scene;
    // Built inactive so that the confetti and its times are set before the overlay wakes.
    engine::GameObject* root = engine::GameObject::createInactive("Celebration");
    root->addComponent<engine::Canvas>();
    auto* overlay = root->addComponent<LevelCelebrationUI>();
    auto* confetti = uitest::child(*root, "Confetti").addComponent<engine::UIParticleImage>();
    confetti->duration = 1;
    confetti->startLifetimeMin = 0.5f;
    confetti->startLifetimeMax = 2;
    overlay->confettiImage = confetti;
    root->setActive(true);
    const engine::Handle<LevelCelebrationUI> handle(overlay);
    scene.seconds(3);
    EXPECT_TRUE(overlay->inputEnabled) << "the burst and its longest particle last 3 s";
    // At 3.25 s the fade is running; at 3.5 s the overlay is gone.
    scene.seconds(0.25f);
    ASSERT_NE(handle.get(), nullptr);
    EXPECT_FALSE(overlay->inputEnabled) << "fading out";
    scene.seconds(0.25f);
    EXPECT_EQ(handle.get(), nullptr);
}

}  // namespace
