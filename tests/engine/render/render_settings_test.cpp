// Scene-wide render settings: fog falloff and the sky colour.
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/engine.h"
#include "tests/support/engine_state_cases.h"

namespace engine::testing {
namespace {

// The settings are static state shared by the tests, so fog or a skybox set in one would still be
// there in the next. A destructor puts the defaults back even when a test stops at a failed check.
struct ResetSettings : ::testing::Test {
    ~ResetSettings() override { RenderSettings::reset(); }
};

TEST_F(ResetSettings, FogFactorFollowsTheMode) {
    EXPECT_EQ(RenderSettings::fogFactor(100), 0.0f) << "off by default";
    RenderSettings::setFog(true);
    RenderSettings::setFogStartDistance(10);
    RenderSettings::setFogEndDistance(30);
    RenderSettings::setFogDensity(0.1f);
    // Linear is (distance - start) / (end - start), held to 0..1: 20 gives 10 / 20 = 0.5. The
    // exponential modes ignore start and end and use density * distance, squared in the second
    // mode: at 10 the product is 1 and both agree, at 20 the squared one reaches exp(-4). A
    // negative distance gives 0, where the bare formula would fall below zero.
    struct Case {
        FogMode mode;
        float distance, expected;
    } cases[] = {
        {FogMode::Linear, 5, 0},
        {FogMode::Linear, 20, 0.5f},
        {FogMode::Linear, 50, 1},
        {FogMode::Exponential, 10, 1 - std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 10, 1 - std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 20, 1 - std::exp(-4.0f)},
        {FogMode::Exponential, -5, 0},
    };
    for (const Case& c : cases) {
        RenderSettings::setFogMode(c.mode);
        EXPECT_NEAR(RenderSettings::fogFactor(c.distance), c.expected, 1e-5f)
            << int(c.mode) << " " << c.distance;
    }
    RenderSettings::setFogMode(FogMode::Linear);
    // Start and end are now both 10, so the linear formula would divide by zero.
    RenderSettings::setFogEndDistance(10);  // no span: a hard edge at the end
    EXPECT_EQ(RenderSettings::fogFactor(9), 0.0f);
    EXPECT_EQ(RenderSettings::fogFactor(10), 1.0f);
}

TEST_F(ResetSettings, SkyColourComesFromTheSkyboxMaterialWhenSet) {
    RenderSettings::setSkyboxColor({0.1f, 0.2f, 0.3f, 1});
    EXPECT_EQ(RenderSettings::skyColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
    auto sky = Material::create("Skybox/Procedural", "Sky");
    sky->setColor("_SkyTint", {0.5f, 0.6f, 0.7f, 1});
    // From here the material's tint wins over the colour set above, which serves only while no
    // skybox is set.
    RenderSettings::setSkybox(sky);
    EXPECT_EQ(RenderSettings::skyColor(), (Color{0.5f, 0.6f, 0.7f, 1}));
    RenderSettings::reset();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::ambientIntensity(), 1.0f);
}

// A scene's lighting and the active render target belong to the engine that set them.
TEST(RenderSettingsEngineTest, LightingAndTheActiveTargetAreTheEngines) {
    // setActive takes a raw pointer, so this list owns the textures and keeps them alive until the
    // engines' states have been compared.
    std::vector<std::shared_ptr<RenderTexture>> targets;
    // Each entry holds a name, a function that changes the state and one that tells whether it
    // still has its default value.
    testsupport::expectStatePerEngine({
        {"lighting",
         [] {
             RenderSettings::setFog(true);
             RenderSettings::setAmbientIntensity(0.25f);
         },
         [] { return !RenderSettings::fog() && RenderSettings::ambientIntensity() == 1.0f; }},
        {"active render target",
         [&targets] {
             targets.push_back(std::make_shared<RenderTexture>(4, 4));
             RenderTexture::setActive(targets.back().get());
         },
         [] { return RenderTexture::active() == nullptr; }},
    });
}

}  // namespace
}  // namespace engine::testing
