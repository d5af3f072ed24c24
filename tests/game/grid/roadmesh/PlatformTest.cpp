/*
 * Builds a platform with a road creator and a body below it, then checks how the platform controls
 * them. Its height, or its world height, becomes the road's thickness and leads to a new mesh.
 * Fading changes the collider's layer and the shader at the call, while the opacity moves over the
 * following frames. The editor step repeats the rebuild only when something has changed.
 */
#include "game/grid/roadmesh/Platform.h"

#include <gtest/gtest.h>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/pathscene/path_creator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/GameLayers.h"

namespace {

class PlatformTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override {
        game::nameGameLayers();
        engine::GameObject* object = engine::GameObject::create("Platform");
        // With no height set on the platform, this y of 2.5 is what the thickness is taken from.
        object->transform().setPosition({0, 2.5f, 0});
        engine::GameObject* roadObject = engine::GameObject::create("Road Creator", &object->transform());
        // A non-zero offset, so that the refresh putting the road back at its parent's origin can
        // be seen.
        roadObject->transform().setLocalPosition({1, 1, 1});
        auto* path = roadObject->addComponent<engine::PathCreator>();
        path->setBezierPath(engine::BezierPath({{0, 0, 0}, {4, 0, 0}}, false, engine::PathSpace::xz));
        creator = roadObject->addComponent<RoadMeshCreator>();
        creator->bezierPath = path;

        engine::GameObject* body = engine::GameObject::create("Body", &object->transform());
        collider = body->addComponent<engine::BoxCollider>();
        renderer = body->addComponent<engine::MeshRenderer>();
        renderer->setSharedMaterial(engine::Material::create("Legacy Shaders/Diffuse", "Ground"));
        platform = object->addComponent<Platform>();
    }
    // Rounds to the nearest frame: 0.6 s is 38.4 frames and runs 38, 0.55 s is 35.2 and runs 35.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }
    const std::string& shader() { return renderer->material()->shader().name(); }
    float opacity() { return renderer->material()->color().a; }

    engine::LogCapture log;
    engine::Engine engine;
    Platform* platform = nullptr;
    RoadMeshCreator* creator = nullptr;
    engine::Collider* collider = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(PlatformTest, ThicknessComesFromTheHeightOrTheWorldHeight) {
    EXPECT_EQ(platform->getRoadCreator(), creator);
    EXPECT_EQ(platform->getGroundCreator(), nullptr);
    platform->refreshThicknessBasedOnHeight();
    EXPECT_FLOAT_EQ(creator->thickness, 2.5f);
    EXPECT_EQ(creator->transform().localPosition(), engine::Vector3::zero());
    ASSERT_TRUE(creator->mesh);
    EXPECT_GT(creator->mesh->vertexCount(), 0);
    // A height set explicitly wins, although the platform still stands at 2.5.
    platform->height = 0.75f;
    platform->refreshThicknessBasedOnHeight();
    EXPECT_FLOAT_EQ(creator->thickness, 0.75f);
}

TEST_F(PlatformTest, FadingOutTwiceThenInOnceRestoresEverything) {
    renderer->material()->setColor({1, 1, 1, 1});
    platform->fadeOut();
    // The repeated call must not record the faded state as the original one, or fading in would
    // bring back the invisible layer instead of layer 0.
    platform->fadeOut();
    EXPECT_EQ(collider->gameObject().layer(), game::GameLayers::kInvisibleToCar);
    EXPECT_EQ(shader(), Platform::kTransparentShader);
    seconds(0.6f);
    EXPECT_NEAR(opacity(), 0.4f, 1e-4f);

    platform->fadeIn();
    EXPECT_EQ(collider->gameObject().layer(), 0);
    seconds(0.5f);
    EXPECT_NEAR(opacity(), 1.0f, 1e-4f);
    // The opacity is back after 32 frames, but the shader changes later: it is still transparent
    // here and opaque 35 frames on, about 1.05 s after fadeIn.
    EXPECT_EQ(shader(), Platform::kTransparentShader);
    seconds(0.55f);
    EXPECT_EQ(shader(), Platform::kOpaqueShader);
}

TEST_F(PlatformTest, FadingInWithoutFadingOutDoesNothing) {
    // Layer 3 is neither the default nor the faded layer, so restoring a state that was never
    // saved would show.
    collider->gameObject().setLayer(3);
    platform->fadeIn();
    seconds(1.5f);
    EXPECT_EQ(collider->gameObject().layer(), 3);
    EXPECT_EQ(renderer->sharedMaterial()->shader().name(), Platform::kOpaqueShader);
    platform->doFadeOut();
    EXPECT_FALSE(platform->shouldBeFadedOut);
}

TEST_F(PlatformTest, EditorStepRebuildsOnlyAfterAChange) {
    platform->updateInEditor();
    // The first step rebuilds since no earlier state is known; this one finds nothing changed and
    // logs nothing.
    platform->updateInEditor();
    EXPECT_EQ(log.count("Updating platform"), 1u);
    EXPECT_FLOAT_EQ(creator->thickness, 2.5f);
    // Moving the platform counts as a change, because the thickness depends on its world height.
    platform->transform().setPosition({0, 1.5f, 0});
    platform->updateInEditor();
    EXPECT_EQ(log.count("Updating platform"), 2u);
    EXPECT_FLOAT_EQ(creator->thickness, 1.5f);
}

}  // namespace
