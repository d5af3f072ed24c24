/*
 * Exercises bumps that pop when touched, and a wall's height query, in an engine stepped at 50
 * frames a second. Touches are sent through the shared plane, and a bump reacts only if the touch
 * is close enough to it. A pop then takes about half a second of game time, after which the bump
 * is inactive and its explosion shows. SetUp runs one frame first, so the bumps have found their
 * plane before a touch arrives.
 */
#include "game/grid/props/Pimple.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/grid/props/Wall.h"
#include "game/guidepoints/TouchPlane.h"

namespace {

using engine::Vector3;

// Two bumps under one touch plane, 1 apart in x, each with a mesh and an inactive explosion.
class PimpleTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 50.0f;

    void SetUp() override {
        engine::GameObject* surface = engine::GameObject::create("Surface");
        plane = surface->addComponent<TouchPlane>();
        first = bump(surface, {0, 0, 0});
        second = bump(surface, {1, 0, 0});
        engine.runFrames(1, kFrame);
    }
    Pimple* bump(engine::GameObject* surface, Vector3 position) {
        engine::GameObject* object = engine::GameObject::create("Pimple", &surface->transform());
        object->transform().setPosition(position);
        engine::GameObject* mesh = engine::GameObject::create("Mesh", &object->transform());
        mesh->addComponent<engine::MeshRenderer>()->setSharedMaterial(
            engine::Material::create("Legacy Shaders/Diffuse", "Bump"));
        engine::GameObject* effect = engine::GameObject::create("Explosion", &object->transform());
        effect->setActive(false);
        auto* pimple = object->addComponent<Pimple>();
        pimple->explosionEffect = effect;
        pimple->color = {1, 0, 0, 1};
        return pimple;
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the float
    // division falls just under a whole number.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }
    void touch(Vector3 at, bool down = true) { plane->notifyToggleListeners(at, down); }

    engine::LogCapture log;
    engine::Engine engine;
    TouchPlane* plane = nullptr;
    Pimple* first = nullptr;
    Pimple* second = nullptr;
};

TEST_F(PimpleTest, ATouchCloseInXAndYPopsThatBumpAloneWhateverItsDepth) {
    EXPECT_EQ(first->touchPlane.get(), plane);
    // In x and y the touch is about 0.07 from the first bump and 0.95 from the second; the 3 in z
    // does not count.
    touch({0.05f, 0.05f, 3.0f});
    EXPECT_TRUE(first->activated);
    EXPECT_FALSE(second->activated);
    engine::GameObject* effect = first->explosionEffect.get();
    // The effect moves from the bump to the plane at the touch. As a child of the bump it would go
    // inactive with it and not show.
    EXPECT_EQ(effect->transform().parent(), &plane->transform());
    EXPECT_FALSE(effect->activeSelf());
    seconds(0.4f);
    EXPECT_TRUE(first->gameObject().activeSelf());
    seconds(0.2f);
    EXPECT_TRUE(effect->activeInHierarchy());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());
}

TEST_F(PimpleTest, TouchesGoingUpOrTooFarAwayDoNothing) {
    touch({0, 0, 0}, false);
    // Each component is under 0.1, so it is the combined distance that rules this touch out.
    touch({0.08f, 0.08f, 0});  // 0.113 away in x and y
    touch({-0.1f, 0, 0});
    EXPECT_FALSE(first->activated);
    EXPECT_FALSE(second->activated);
}

TEST_F(PimpleTest, ASecondTouchDuringThePopNeitherRestartsNorRepeatsIt) {
    const Vector3 scale0 = first->transform().localScale();
    touch({0, 0, 0});
    seconds(0.3f);
    touch({0, 0, 0});
    seconds(0.25f);  // 0.55 s after the first touch, 0.25 s after the second
    // A restarted pop would be only 0.25 s old here, and the bump would still be active.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(first->explosionEffect->activeInHierarchy());
    // Still swelling towards (1.2, 1.2, 6) of its scale; never beyond.
    const Vector3 scale = first->transform().localScale();
    EXPECT_GT(scale.z, scale0.z);
    EXPECT_LE(scale.z, 6.0f * scale0.z + 1e-4f);
}

TEST_F(PimpleTest, AnInactiveBumpHearsNoTouches) {
    first->setEnabled(false);
    touch({0, 0, 0});
    EXPECT_FALSE(first->activated);
    first->setEnabled(true);
    touch({0, 0, 0});
    EXPECT_TRUE(first->activated);
}

TEST(WallTest, ReportsTheTopOfItsCollider) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("Wall");
    object->transform().setPosition({0, 1, 0});
    object->addComponent<engine::BoxCollider>()->setSize({1, 3, 1});
    auto* wall = object->addComponent<Wall>();
    EXPECT_FLOAT_EQ(wall->getTopY(), 0.0f);  // no collider found before it starts
    engine.runFrames(1, 1.0f / 50.0f);
    ASSERT_TRUE(wall->collider);
    // Centre y 1 plus half the height of 3 gives 2.5.
    EXPECT_NEAR(wall->getTopY(), 2.5f, 1e-4f);
}

}  // namespace
