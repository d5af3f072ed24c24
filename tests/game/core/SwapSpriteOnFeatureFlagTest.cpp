/*
 * Checks, by running engine frames, that a component replaces the sprite of the Image beside it
 * when it starts, provided its flag is on at that moment. In each test the registry is started
 * first, then the objects are built, and engine.step() is what makes the component start. The
 * result is read from image->sprite, or from the log when there is no Image.
 */
#include "game/core/SwapSpriteOnFeatureFlag.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/game/core/FeatureFlagsFixture.h"

namespace {

class SwapSpriteOnFeatureFlagTest : public gametest::FeatureFlagsFixture {
  protected:
    static std::shared_ptr<engine::Sprite> makeSprite() {
        return engine::Sprite::create(engine::Texture2D::whiteTexture(), engine::Rect{0, 0, 4, 4});
    }

    // Two separate objects with equal content: the tests tell them apart by pointer, so sharing
    // one would hide whether a swap took place.
    std::shared_ptr<engine::Sprite> original = makeSprite();
    std::shared_ptr<engine::Sprite> swapped = makeSprite();

    engine::Image* build(const char* flagName) {
        engine::GameObject* object = engine::GameObject::create("Icon");
        auto* image = object->addComponent<engine::Image>();
        image->sprite = original.get();
        auto* swap = object->addComponent<SwapSpriteOnFeatureFlag>();
        swap->flag = FeatureFlagCondition(flagName);
        swap->sprite = swapped;
        return image;
    }
};

TEST_F(SwapSpriteOnFeatureFlagTest, ShowsItsSpriteWhenTheFlagIsOnAtStart) {
    startRegistry();  // noRvs on, adBeforeWin off
    engine::Image* on = build("noRvs");
    engine::Image* off = build("adBeforeWin");
    EXPECT_EQ(on->sprite.get(), original.get()) << "nothing before start";
    engine.step(1.f / 60);
    EXPECT_EQ(on->sprite.get(), swapped.get());
    EXPECT_EQ(off->sprite.get(), original.get());
}

TEST_F(SwapSpriteOnFeatureFlagTest, AFlagChangedLaterChangesNothing) {
    FeatureFlags* flags = startRegistry();
    engine::Image* image = build("adBeforeWin");
    // The component starts in this frame, while the flag is still off; turning it on afterwards
    // comes too late.
    engine.step(1.f / 60);
    flags->adBeforeWin.setEnabled(true);
    engine.runFrames(3);
    EXPECT_EQ(image->sprite.get(), original.get());
}

TEST_F(SwapSpriteOnFeatureFlagTest, WithoutAnImageTheFailureIsLoggedWithTheObject) {
    startRegistry();
    engine::GameObject* object = engine::GameObject::create("Bare");
    object->addComponent<SwapSpriteOnFeatureFlag>()->flag = FeatureFlagCondition("noRvs");
    engine.step(1.f / 60);
    EXPECT_TRUE(log.contains("SwapSpriteOnFeatureFlag needs an Image on its object"));
}

}  // namespace
