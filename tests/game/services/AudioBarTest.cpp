/*
 * Checks that an AudioBar's vertical scale is its height times a multiplier, while getHeight keeps
 * returning the height alone.
 */
#include "game/services/AudioBar.h"

#include "engine/scene/transform.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using AudioBarTest = gametest::GameServicesTest;

TEST_F(AudioBarTest, HeightAndMultiplierScaleTheBarVertically) {
    auto* bar = engine::GameObject::create("Bar")->addComponent<AudioBar>();
    bar->setHeight(0.5f);
    EXPECT_EQ(bar->transform().localScale(), (engine::Vector3{1, 0.5f, 1}));
    // 0.5 × 3 gives a y scale of 1.5.
    bar->setHeightScaleMultiplier(3);
    EXPECT_EQ(bar->transform().localScale(), (engine::Vector3{1, 1.5f, 1}));
    EXPECT_EQ(bar->getHeight(), 0.5f);
}

}  // namespace
