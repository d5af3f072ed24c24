/*
 * Runs two looping visual effects frame by frame and compares the colours and angles they produce
 * with values worked out here. One effect cycles a material's emission through five colours, the
 * other swings a light and blends its colour. The objects are built inactive, given their
 * components and then activated, and a fixed frame length makes the elapsed time exact enough to
 * look at chosen moments.
 */
#include "game/util/AnimatedEffects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/ColorUtils.h"

namespace {

using engine::Color;

constexpr float kDt = 1.f / 60.f;

// Returns the renderer of an object that is still inactive, so the caller can add an effect or set
// fields before activating it.
engine::MeshRenderer* renderedObject(const char* name) {
    engine::GameObject* object = engine::GameObject::createInactive(name);
    object->addComponent<engine::MeshFilter>();
    auto* renderer = object->addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(engine::Material::create("Standard", name));
    return renderer;
}

void expectColorNear(Color actual, Color expected, const char* what) {
    // Within a frame's move towards the next colour.
    constexpr float kTolerance = 0.035f;
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, kTolerance) << what;
}

TEST(AnimatedEffectsTest,
     TheDefaultRainbowCyclesFiveDarkenedColoursThroughTheEmissionEveryTwoAndAHalfSeconds) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::MeshRenderer* renderer = renderedObject("Rainbow");
    renderer->gameObject().addComponent<RainbowColorEffect>();
    renderer->gameObject().setActive(true);
    // The colours are darkened by a quarter of a stop: 2 to the power -0.25 is about 0.841, so a
    // full channel of 1 is expected as 0.841.
    const float darken = std::pow(2.0f, -0.25f);
    const char* hexes[] = {"FF0400", "1EFF00", "04FFEE", "FF00F0", "FFFF00"};
    // Each step ends on its colour 0.5 s after the previous one, counted from the frame that starts it;
    // each is looked at a frame before its end, since the cycle starts again from the material's first
    // colour as the last step ends.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (const char* hex : hexes) {
            // 29 frames and the one after the check make 30, which at 1/60 s is the 0.5 s of one
            // colour. Five colours take 2.5 s, and the second cycle shows that the loop does not
            // drift.
            engine.runFrames(29, kDt);
            const Color c = ColorUtils::hex(hex);
            expectColorNear(renderer->material()->getColor("_EmissionColor"),
                            Color(c.r * darken, c.g * darken, c.b * darken, 1), hex);
            engine.runFrames(1, kDt);
        }
    }
}

TEST(AnimatedEffectsTest, TheStrobeSwingsWithinItsRangeWithHalfSwingsOfTwoToThreeSeconds) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::MeshRenderer* light = renderedObject("Light");
    light->gameObject().setActive(true);
    engine::GameObject* holder = engine::GameObject::createInactive("Strobe");
    auto* strobe = holder->addComponent<StrobeLightEffect>();
    strobe->light = light;
    strobe->fromColor = {1, 0, 0, 1};
    strobe->toColor = {0, 0, 1, 1};
    holder->setActive(true);
    // The half swings are read after a first frame, once the effect has started and chosen their
    // lengths.
    engine.runFrames(1, kDt);
    for (float half : {strobe->firstHalfSeconds, strobe->secondHalfSeconds}) {
        EXPECT_GE(half, 2);
        EXPECT_LE(half, 3);
    }
    float lowest = 0, highest = 0;
    // 480 frames are 8 s, longer than two half swings of at most 3 s each, so both ends of the
    // range are reached whatever lengths were chosen.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        engine.runFrames(1, kDt);
        float z = holder->transform().localEulerAngles().z;
        // Angles are read from 0 to 360, so a swing to -10 comes back as 350 and is turned into
        // -10 here.
        if (z > 180) z -= 360;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(lowest, -10, 0.05f);
    EXPECT_NEAR(highest, 10, 0.05f);
    const Color c = light->material()->color();
    // A blend of pure red and pure blue has no green, and its red and blue shares add up to 1 at
    // any point of the swing.
    EXPECT_NEAR(c.g, 0, 1e-4f);
    EXPECT_NEAR(c.r + c.b, 1, 1e-3f);  // between the two colours
}

}  // namespace
