/*
 * Checks a component that overrides the global fog settings while enabled and puts them back when
 * disabled or destroyed. The fixture writes known original values first, then the component is
 * activated with its own. With fading, distances and density move over time, so the tests step the
 * engine and look during and after the fade; without it they check straight away.
 */
#include "game/util/EnableFog.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace {

using engine::RenderSettings;

// The render settings are static and outlast a test, so they are reset both before and after it.
class EnableFogTest : public ::testing::Test {
  protected:
    EnableFogTest() {
        RenderSettings::reset();
        RenderSettings::setFogColor(kOriginalColor);
        RenderSettings::setFogDensity(kOriginalDensity);
        RenderSettings::setFogMode(engine::FogMode::ExponentialSquared);
        RenderSettings::setFogStartDistance(10);
        RenderSettings::setFogEndDistance(200);
    }
    ~EnableFogTest() override { RenderSettings::reset(); }

    // The fields are set while the object is inactive, because the component applies them when it
    // is activated.
    EnableFog* fog(float start, float end, bool fade) {
        engine::GameObject* object = engine::GameObject::createInactive("Fog");
        auto* f = object->addComponent<EnableFog>();
        f->color = kFogColor;
        f->density = 0.3f;
        f->mode = engine::FogMode::Linear;
        f->fogStartDistance = start;
        f->fogEndDistance = end;
        f->fadeDensity = fade;
        object->setActive(true);
        return f;
    }
    // Leaves out the start and end distances, which the component does not put back.
    void expectRestored() {
        EXPECT_FALSE(RenderSettings::fog());
        EXPECT_EQ(RenderSettings::fogColor(), kOriginalColor);
        EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), kOriginalDensity);
        EXPECT_EQ(RenderSettings::fogMode(), engine::FogMode::ExponentialSquared);
    }

    static constexpr engine::Color kOriginalColor{0.2f, 0.3f, 0.4f, 1};
    static constexpr engine::Color kFogColor{1, 0, 0, 1};
    static constexpr float kOriginalDensity = 0.05f;
    static constexpr float kDt = 0.05f;
    engine::LogCapture log;
    engine::Engine engine;
};

// A start distance of 0 means the fog distances are left alone, so the end distance of 50 is
// ignored too and the scene keeps 10 and 200. Colour, mode and density still apply, and 1.2 s
// outlasts the one-second density fade.
TEST_F(EnableFogTest, AZeroStartDistanceKeepsTheSceneDistances) {
    fog(0, 50, true);
    engine.runSeconds(1.2f, kDt);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), kFogColor);
    EXPECT_EQ(RenderSettings::fogMode(), engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 10);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 200);
    EXPECT_NEAR(RenderSettings::fogDensity(), 0.3f, 1e-5f);
}

TEST_F(EnableFogTest, WithoutFadingEverythingIsSetAtOnceAndRestoredAtOnce) {
    EnableFog* f = fog(5, 50, false);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 5);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 50);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.3f);
    f->setEnabled(false);
    expectRestored();
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 5) << "distances are not restored";
}

// The start distance jumps to 100 on activation and then closes in on 5. After 0.6 s both
// distances have arrived while the density is still rising.
TEST_F(EnableFogTest, FadingInMovesTheDistancesFromAHundred) {
    fog(5, 50, true);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 100);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0);
    engine.runSeconds(0.6f, kDt);
    EXPECT_NEAR(RenderSettings::fogStartDistance(), 5, 1e-4f);
    EXPECT_NEAR(RenderSettings::fogEndDistance(), 50, 1e-4f);
    EXPECT_LT(RenderSettings::fogDensity(), 0.3f) << "the density takes a whole second";
}

// The fade out takes 0.5 s. At 0.3 s the fog is still on with a density between 0 and 0.3, and at
// 0.6 s the original values are back.
TEST_F(EnableFogTest, DisabledWithFadingRestoresHalfASecondLater) {
    EnableFog* f = fog(5, 50, true);
    engine.runSeconds(1.2f, kDt);
    f->setEnabled(false);
    engine.runSeconds(0.3f, kDt);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_GT(RenderSettings::fogDensity(), 0);
    EXPECT_LT(RenderSettings::fogDensity(), 0.3f);
    engine.runSeconds(0.3f, kDt);
    expectRestored();
}

// Destruction comes 0.2 s into the fade out, so nothing remains to finish it and the restore has
// to happen immediately.
TEST_F(EnableFogTest, DestroyedDuringTheFadeRestoresAtOnce) {
    EnableFog* f = fog(5, 50, true);
    engine.runSeconds(1.2f, kDt);
    f->setEnabled(false);
    engine.runSeconds(0.2f, kDt);
    engine::destroyImmediate(&f->gameObject());
    expectRestored();
    // Runs past the time when the fade would have ended, to show that no leftover tween writes to
    // the settings again.
    engine.runSeconds(0.5f, kDt);
    expectRestored();
}

// The flag is read on disabling, so clearing it after activation is enough. Fading is off, so a
// restore would already show without running a frame.
TEST_F(EnableFogTest, WithoutRestoreNothingChangesWhenDisabled) {
    EnableFog* f = fog(5, 50, false);
    f->restoreOnDisable = false;
    f->setEnabled(false);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), kFogColor);
}

}  // namespace
