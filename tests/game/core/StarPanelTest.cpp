#include "game/core/StarPanel.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/StarManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A HUD canvas with the star panel at its top and the coin burst beside it, and a main camera.
class StarPanelTest : public ::testing::Test {
  protected:
    StarPanelTest() {
        stars = engine::GameObject::create("Stars")->addComponent<StarManager>();
        auto* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -10});
        canvas = engine::GameObject::create("Hud");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* panelObject = engine::GameObject::create("StarPanel", &canvas->transform());
        engine::RectTransform::of(*panelObject).setAnchoredPosition({0, 400});
        panel = panelObject->addComponent<StarPanel>();
        engine::GameObject* burst = engine::GameObject::createInactive("CoinBurst", &canvas->transform());
        engine::RectTransform::of(*burst);
        emitter = burst->addComponent<engine::UIParticleImage>();
        emitter->playOnEnable = false;
        emitter->startLifetimeMin = 0.5f;
        emitter->startLifetimeMax = 0.75f;
        emitter->duration = 0.1f;
    }
    int coinsShown() const {
        int count = 0;
        for (const engine::Transform* child : canvas->transform().children())
            if (child->gameObject().name() == "Coin" && child->gameObject().getComponent<engine::Image>())
                ++count;
        return count;
    }
    void frames(int n) { engine.runFrames(n, kFrame); }

    engine::Engine engine;
    StarManager* stars = nullptr;
    engine::GameObject* canvas = nullptr;
    StarPanel* panel = nullptr;
    engine::UIParticleImage* emitter = nullptr;
};

TEST_F(StarPanelTest, ABurstOfCoinsFliesInAndOneStarIsAdded) {
    panel->coinParticleImage = emitter;
    panel->animateCoinsFromWorldPosition({1, 2, 0}, 4);
    EXPECT_EQ(emitter->burstCount, 12) << "three coins a star";
    EXPECT_TRUE(emitter->isPlaying());
    EXPECT_EQ(coinsShown(), 12);
    frames(29);
    EXPECT_EQ(stars->starCount, 0) << "not before 0.5 s";
    frames(18);
    EXPECT_EQ(stars->starCount, 1) << "one star whatever the burst's density";
    frames(10);
    EXPECT_EQ(coinsShown(), 0) << "every coin has flown in";
}

TEST_F(StarPanelTest, APanelWithoutABurstStillAddsTheStar) {
    panel->animateCoinsFromWorldPosition({1, 2, 0}, 1);
    EXPECT_EQ(coinsShown(), 0);
    frames(47);
    EXPECT_EQ(stars->starCount, 1);
}

}  // namespace
