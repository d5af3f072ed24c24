/*
 * Drives the manager's talking voice and its icon cache through simulated frames. The voice tests
 * send requests, advance time in 1/60 s steps and read pitch and volume off a real audio source,
 * covering the fades, the cooldown and the replacement of a running sequence. Timing is cumulative
 * within a test, so changing one wait shifts the moments checked after it. The icon test covers
 * the split between icons served from the cache and icons that have to wait in the queue.
 */
#include "game/characters/wearables/StickerCharacterManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace {

class StickerCharacterManagerTest : public ::testing::Test {
  protected:
    StickerCharacterManagerTest() {
        clip.length = 60;
        // The object stays inactive until the source is configured and handed to the manager, so
        // neither component wakes up half set up.
        engine::GameObject* object = engine::GameObject::createInactive("Characters");
        manager = object->addComponent<StickerCharacterManager>();
        source = object->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // Looping keeps the source playing past the end of the clip, so isPlaying() depends on the
        // manager rather than on the clip's length.
        source->loop = true;
        source->clip = &clip;
        source->setVolume(0);
        manager->talkingAudio = source;
        object->setActive(true);
    }
    ~StickerCharacterManagerTest() override { engine::Resources::unloadAll(); }
    // Turns seconds into whole frames: 0.35 s gives 21 frames. Rounding matters because a product
    // such as 0.65 * 60 may land just under 39, and truncation would lose a frame.
    void seconds(float s) { engine.runFrames(int(std::lround(s * 60)), 1.f / 60.f); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::AudioClip clip;
    StickerCharacterManager* manager = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(StickerCharacterManagerTest, TalkingPitchesForTheVoiceFadesInAndPassesOnceInItsCooldown) {
    manager->playTalkingVoice(3, true);
    EXPECT_FALSE(source->isPlaying()) << "it waits a frame first";
    seconds(0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->pitch(), 0.8f) << "the pitch moves over 0.25 s";
    seconds(0.25f);
    EXPECT_FLOAT_EQ(source->pitch(), StickerCharacterManager::kMalePitch);
    EXPECT_FLOAT_EQ(source->volume(), 1);

    seconds(0.65f);  // 1 s after the first request
    // Asks for the other voice, so an accepted request would show in the pitch; the unchanged
    // pitch means it was dropped.
    manager->playTalkingVoice(3, false);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), StickerCharacterManager::kMalePitch) << "within the cooldown";

    seconds(1.5f);  // 3 s after the first request
    // Set back to 0 so that the full volume checked below can only come from a new fade in.
    source->setVolume(0);
    manager->playTalkingVoice(3, false);
    seconds(0.35f);
    EXPECT_FLOAT_EQ(source->pitch(), StickerCharacterManager::kOtherPitch);
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(StickerCharacterManagerTest, ARequestDuringASequenceReplacesItFromTheVolumeReached) {
    manager->playTalkingVoice(10, false);  // holds the voice up until 9.25 s
    // Long enough for the cooldown to pass; otherwise the second request would be dropped and the
    // first sequence would stay active.
    seconds(2.6f);
    // A copy of the handle is needed because the next request puts a new sequence into
    // talkingTween.
    const engine::SequenceHandle first = manager->talkingTween;
    source->setVolume(0.4f);
    manager->playTalkingVoice(10, false);
    seconds(0.1f);
    EXPECT_FALSE(first.isActive()) << "the running sequence is killed";
    EXPECT_GT(source->volume(), 0.4f);
    EXPECT_LT(source->volume(), 1);
    // This reaches 9.7 s after the first request, when the first sequence would be fading out
    // since 9.25 s. The second, started at 2.6 s, still holds the voice up, so a volume of 1 shows
    // that only the second is at work.
    seconds(7);  // past the end of the first sequence
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(StickerCharacterManagerTest, AShortVoiceFadesStraightOutAndTheSourceKeepsPlayingSilently) {
    manager->playTalkingVoice(0.5f, true);
    seconds(0.05f);
    EXPECT_FLOAT_EQ(manager->talkingTween.duration(), 0.5f) << "no negative wait between the fades";
    // At 0.3 s the volume is still above half; at 0.6 s the 0.5 s sequence is over and the volume
    // is 0, though the source itself is not stopped.
    seconds(0.25f);
    EXPECT_GT(source->volume(), 0.5f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(source->volume(), 0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(StickerCharacterManagerTest, WithoutATalkingSourceARequestDoesNothing) {
    manager->talkingAudio = nullptr;
    manager->playTalkingVoice(3, true);
    // The repeated request checks that the missing source is reported once, not per call.
    manager->playTalkingVoice(3, true);
    seconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->pitch(), 1);
    EXPECT_EQ(log.count("has no talking audio source"), 1u);
    manager->talkingAudio = source;
    manager->playTalkingVoice(3, true);
    seconds(0.1f);
    EXPECT_TRUE(source->isPlaying()) << "the cooldown was not spent on the silent requests";
}

TEST_F(StickerCharacterManagerTest, IconsAreQueuedUnlessTheirPictureIsCached) {
    auto picture = engine::Sprite::create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4});
    auto shown = engine::Sprite::create(std::make_shared<engine::Texture2D>(2, 2), {0, 0, 2, 2});
    auto icon = [&](const char* model) {
        // Created inactive so that the image and the model are in place before the icon first
        // wakes and asks for its picture.
        engine::GameObject* object = engine::GameObject::createInactive("Icon");
        auto* image = object->addComponent<engine::Image>();
        image->sprite = shown.get();
        auto* made = object->addComponent<StickerCharacterIcon>();
        made->image = image;
        made->model = engine::AssetRef<CharacterModel>(std::string(model));
        object->setActive(true);
        return made;
    };
    const CharacterModel* model =
        engine::AssetRef<CharacterModel>(std::string("tests/characters/model_one")).get();
    ASSERT_NE(model, nullptr);
    // Only model_one gets a cached picture, so the two icons below must take different paths.
    manager->cachedIcons.push_back({model, nullptr, nullptr, picture});

    StickerCharacterIcon* queued = icon("tests/characters/model_two");
    StickerCharacterIcon* served = icon("tests/characters/model_one");
    // Taken before any frame runs: serving the icon removes its component, after which the served
    // pointer must not be used.
    engine::GameObject& servedObject = served->gameObject();
    engine::Image* servedImage = served->image.get();
    seconds(0.05f);
    ASSERT_EQ(manager->pendingIcons.size(), 1u) << "only the icon without a cached picture";
    EXPECT_EQ(manager->pendingIcons[0].get(), queued);
    EXPECT_EQ(queued->image->sprite.get(), shown.get()) << "it keeps the picture it showed";
    EXPECT_EQ(servedImage->sprite.get(), picture.get());
    EXPECT_EQ(servedObject.getComponent<StickerCharacterIcon>(), nullptr) << "the served icon is removed";
    EXPECT_EQ(servedObject.getComponent<engine::Image>(), servedImage) << "its image stays";
    // Asking for no model gives no picture, even with an entry in the cache.
    EXPECT_EQ(manager->getCachedIcon(nullptr, nullptr), nullptr);
}

}  // namespace
