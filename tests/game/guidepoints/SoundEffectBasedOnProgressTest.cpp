/*
 * Plays a one-second clip through a SoundEffectBasedOnProgress and checks how far its audio source
 * gets for a given progress. The effect works with 1 - progress: the clip runs up to that share of
 * its length and pauses there, or plays out when the share is 1. The fixture leaves the sound
 * object inactive until start() has set the provider's value.
 */
#include "game/guidepoints/SoundEffectBasedOnProgress.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/ProgressProvider.h"
#include "game/services/SoundModel.h"
#include "tests/game/support/TempContent.h"

namespace {

class FixedProgress : public ProgressProvider {
    PP_TYPE_INLINE(FixedProgress, ProgressProvider)
  public:
    float value = 0;
    float getProgress() override { return value; }
};

constexpr float kDt = 1.f / 60.f;

// A one-second clip whose sound follows a provider held at a fixed progress.
class SoundEffectBasedOnProgressTest : public ::testing::Test {
  protected:
    SoundEffectBasedOnProgressTest() {
        content.writeClip("Clips/chime", 1);
        content.write("Sounds/Chime",
                      R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/chime"}}})");
        provider = engine::GameObject::create("Provider")->addComponent<FixedProgress>();
        object = engine::GameObject::createInactive("Sound");
        effect = object->addComponent<SoundEffectBasedOnProgress>();
        effect->soundModel = engine::AssetRef<SoundModel>("Sounds/Chime");
        effect->progressProvider = provider;
    }
    // The value is set before activation, and two frames then run so that the audio source exists
    // when it is returned. The result is null if the effect set nothing up.
    engine::AudioSource* start(float progress) {
        provider->value = progress;
        object->setActive(true);
        engine.runFrames(2, kDt);
        return effect->audioSource.get();
    }

    engine::LogCapture log;
    engine::Engine engine;
    gametest::TempContent content;
    FixedProgress* provider = nullptr;
    engine::GameObject* object = nullptr;
    SoundEffectBasedOnProgress* effect = nullptr;
};

TEST_F(SoundEffectBasedOnProgressTest, AtProgressZeroTheClipPlaysToItsEnd) {
    engine::AudioSource* source = start(0);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(effect->lastProgress, 1);  // 1 - progress
    engine.runSeconds(0.5f, kDt);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), 0.4f);
    // With the 0.5 s above this makes more than the clip's one second.
    engine.runSeconds(0.7f, kDt);
    EXPECT_FALSE(source->isPlaying());  // ended, not held
}

TEST_F(SoundEffectBasedOnProgressTest, AtHalfProgressItPausesHalfWayAndGoesOnWhenTheValueGrows) {
    engine::AudioSource* source = start(0.5f);
    ASSERT_NE(source, nullptr);
    // Longer than the whole clip, so a position of 0.5 s shows that playback was held and not
    // merely caught on its way.
    engine.runSeconds(1.5f, kDt);
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.5f, 2 * kDt);
    provider->value = 0.25f;  // the listener now reports 0.75
    engine.runSeconds(1, kDt);
    EXPECT_NEAR(source->time(), 0.75f, 2 * kDt);
}

TEST_F(SoundEffectBasedOnProgressTest, WithoutAProviderNothingIsSetUp) {
    // Just the effect's field is cleared, before activation; the fixture's own pointer stays valid
    // for start().
    effect->progressProvider = nullptr;
    start(0);
    EXPECT_EQ(effect->audioSource.get(), nullptr);
    EXPECT_EQ(object->getComponent<engine::AudioSource>(), nullptr);
}

}  // namespace
