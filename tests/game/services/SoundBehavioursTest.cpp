/*
 * Runs the sound components against an AudioManager, a Level and small clips written for the test.
 * Some components ask the manager for a sound by name, and their plays are counted on the source
 * of that sound's model; others hold a model and play it on a source of their own, either on their
 * object or under the level. Most of them act when enabled, so a test builds the object inactive,
 * sets the fields and then activates it. Delays, fades and cool-downs are checked by advancing
 * time to just before and just after the moment they end.
 */
#include "game/services/PlaySound.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "game/core/Level.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioSourceBehaviours.h"
#include "game/services/PlayMusic.h"
#include "game/services/PlaySoundModel.h"
#include "game/services/PlaySoundWhileEnabled.h"
#include "game/services/SoundModelEffects.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/game/support/TempContent.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

class SoundBehavioursTest : public gametest::GameServicesTest {
  protected:
    // The base set-up runs first. Sounds are written and listed with the manager before time
    // advances, and the level is handed to the game manager because components place their
    // dedicated objects under it.
    void SetUp() override {
        GameServicesTest::SetUp();
        PlayPopsSound::lastTimePopsPlayed = 0;
        content.writeClip("Clips/short", 0.5f);
        // Five seconds is longer than the fades and pauses checked on it, so the sound does not
        // run out in the middle of a check.
        content.writeClip("Clips/hum", 5);
        for (const std::string name : {"Pops", "Bell", "Happy3"})
            content.write("Sounds/" + name,
                          R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/short"}}})");
        for (const std::string name : {"Hum", "Buzz", "Whir"})
            content.write(
                "Sounds/" + name,
                R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/hum"}, "volume": 0.8}})");
        audio = GameObject::create("AudioManager")->addComponent<AudioManager>();
        // Only these three go through the manager. Hum, Buzz and Whir are played by components
        // that hold the model themselves.
        for (const std::string name : {"Pops", "Bell", "Happy3"})
            audio->preloadedSounds.emplace_back("Sounds/" + name);
        GameObject* levelObject = GameObject::create("Level");
        level = levelObject->addComponent<Level>();
        manager->level = level;
        runSeconds(2);  // past the shared stamps' start values
    }
    // The stamp is static and outlives the fixture, so it is cleared here as well as in SetUp.
    ~SoundBehavioursTest() override { PlayPopsSound::lastTimePopsPlayed = 0; }

    // How many times the named sound of the audio manager has been started.
    uint64_t plays(const std::string& name) {
        // A model that is missing or has no source yet counts as 0 plays, so the count can be read
        // before the first play.
        SoundModel* model = engine::Resources::load<SoundModel>("Sounds/" + name);
        return model && model->source ? model->source->playId() : 0;
    }
    // The object is active from the start, which suits components that need no fields set.
    GameObject* inLevel(const std::string& name) { return GameObject::create(name, &level->transform()); }
    // Leaves the object inactive so that the caller can set fields before activating it; on an
    // active object the component could act on its defaults.
    template <class T>
    T* addInactive(const std::string& name) {
        GameObject* object = GameObject::createInactive(name, &level->transform());
        return object->addComponent<T>();
    }

    gametest::TempContent content;
    AudioManager* audio = nullptr;
    Level* level = nullptr;
};

TEST_F(SoundBehavioursTest, PopsSoundsWithinTheSpacingStaySilentEvenWhenEachIsASecondApart) {
    inLevel("Pops A")->addComponent<PlayPopsSound>();
    step();
    EXPECT_EQ(plays("Pops"), 1u);
    runSeconds(1);
    inLevel("Pops B")->addComponent<PlayPopsSound>();
    step();
    runSeconds(1);
    inLevel("Pops C")->addComponent<PlayPopsSound>();  // 1 s after B: B moved the stamp
    step();
    EXPECT_EQ(plays("Pops"), 1u);
    // The spacing is measured from the last start, silent or not. C came about 2 s after the sound
    // that was heard but 1 s after B, so it stayed silent; D comes 1.3 s after C and plays.
    runSeconds(1.3f);
    inLevel("Pops D")->addComponent<PlayPopsSound>();
    step();
    EXPECT_EQ(plays("Pops"), 2u);
}

TEST_F(SoundBehavioursTest, PlaySoundWaitsItsDelayOnATaskOfItsObject) {
    auto* now = addInactive<PlaySound>("Now");
    now->soundName = "Bell";
    now->gameObject().setActive(true);
    // Read without a step in between, so the play must happen during setActive itself.
    EXPECT_EQ(plays("Bell"), 1u) << "a delay of 0 plays in the enabling frame";

    auto* later = addInactive<PlaySound>("Later");
    later->soundName = "Bell";
    later->delay = 0.3f;
    later->gameObject().setActive(true);
    // At 0.25 s the delay of 0.3 s is still running; the next 0.1 s passes its end and the count
    // goes from 1 to 2.
    runSeconds(0.25f);
    EXPECT_EQ(plays("Bell"), 1u);
    runSeconds(0.1f);
    EXPECT_EQ(plays("Bell"), 2u);

    auto* cancelled = addInactive<PlaySound>("Cancelled");
    cancelled->soundName = "Bell";
    cancelled->delay = 0.3f;
    cancelled->gameObject().setActive(true);
    runSeconds(0.1f);
    cancelled->gameObject().setActive(false);
    // Runs well past the 0.3 s delay, so a play that outlived the deactivation would show.
    runSeconds(1);
    EXPECT_EQ(plays("Bell"), 2u) << "deactivated during its delay";
}

TEST_F(SoundBehavioursTest, VoiceSoundsPlayTheirVoiceUnlessVoicesAreMuted) {
    auto* voice = addInactive<PlayVoiceSound>("Voice");
    voice->voice = VoiceSound::Happy3;
    audio->setVoicedMuted(true);
    voice->gameObject().setActive(true);
    step();
    EXPECT_EQ(plays("Happy3"), 0u);
    audio->setVoicedMuted(false);
    // The voice is played on enabling, so the object is switched off and on again. The final count
    // of 1 shows that the muted request is not made up for later.
    voice->gameObject().setActive(false);
    voice->gameObject().setActive(true);
    step();
    EXPECT_EQ(plays("Happy3"), 1u);
}

TEST_F(SoundBehavioursTest, VoiceOverMakesItsHolderUnderTheLevelAfterItsDelayAndPlaysNothing) {
    // Speaker is the level's one direct child, and the voice-over sits below it, so a second child
    // of the level can only be the dedicated holder.
    GameObject* holder = inLevel("Speaker");
    GameObject* object = GameObject::createInactive("VoiceOver", &holder->transform());
    auto* voiceOver = object->addComponent<PlayVoiceOver>();
    voiceOver->key = "Hello";
    voiceOver->delay = 0.5f;
    voiceOver->createDedicatedGameObjectUnderLevel = true;
    object->setActive(true);
    runSeconds(0.4f);
    // At 0.4 s the delay of 0.5 s is still running; at 0.6 s the holder exists.
    EXPECT_EQ(level->transform().childCount(), 1);
    runSeconds(0.2f);
    ASSERT_EQ(level->transform().childCount(), 2);
    GameObject& dedicated = level->transform().getChild(1)->gameObject();
    // The holder is created without an audio source, and the loop confirms that nothing else in
    // the scene plays in its place.
    EXPECT_EQ(dedicated.getComponents<AudioSource>().size(), 0u);
    for (AudioSource* source : AudioSource::all())
        EXPECT_FALSE(source->isPlaying()) << source->gameObject().name();
}

TEST_F(SoundBehavioursTest, MusicStopsWhenStopMusicStartsAndThreeFramesAfterCustomizeMusicIsEnabled) {
    // Clips of 90 s cannot end during the test, so a music type of None comes from the stop alone.
    content.writeClip("Music/Puzzle1", 90);
    content.writeClip("Music/Puzzle2", 90);
    flags->music.setEnabled(true);
    audio->playMusic();
    step();
    inLevel("Stop")->addComponent<StopMusic>();
    step();
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);

    // StopMusic has ended the music, so it is started again for the second component.
    audio->playMusic();
    step();
    auto* customize = addInactive<CustomizeMusic>("Quiet level");
    customize->stopMusic = true;
    customize->gameObject().setActive(true);
    step(2);
    EXPECT_NE(audio->getCurrentMusicType(), MusicType::None);
    step();
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);
}

class PlaySoundModelTest : public SoundBehavioursTest {
  protected:
    // Returns the component on an inactive object, which leaves the caller time to set pitch,
    // delay or further models before the first play.
    PlaySoundModel* addModel(const std::string& sound, bool dedicated) {
        auto* component = addInactive<PlaySoundModel>("Effect");
        component->soundModel = engine::AssetRef<SoundModel>("Sounds/" + sound);
        component->createDedicatedGameObjectUnderLevel = dedicated;
        return component;
    }
};

TEST_F(PlaySoundModelTest, PlaysOnEnableOnADedicatedSourceUnderTheLevelThatOutlivesItsObject) {
    PlaySoundModel* component = addModel("Hum", true);
    component->pitch = 1.5f;
    component->gameObject().setActive(true);
    ASSERT_TRUE(component->source);
    AudioSource* source = component->source.get();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->transform().parent(), &level->transform());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f) << "volume -1 keeps the model's";
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    // The component's own handle goes away with its object, so a copy is kept. A handle can be
    // tested after its target is destroyed, where the raw pointer would dangle.
    engine::Handle<AudioSource> kept = component->source;
    engine::destroy(component->gameObject());
    step();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isPlaying());
}

TEST_F(PlaySoundModelTest, PicksItsModelOnceAmongAllAndReplaysThatSource) {
    PlaySoundModel* component = addModel("Hum", false);
    component->additionalSoundModels = {engine::AssetRef<SoundModel>("Sounds/Buzz"),
                                        engine::AssetRef<SoundModel>("Sounds/Whir")};
    component->gameObject().setActive(true);
    // The two additional models and the main one make three. The test does not depend on which is
    // picked, only on the pick staying the same.
    EXPECT_EQ(component->additionalSoundModels.size(), 3u) << "the main model joins the list";
    AudioSource* first = component->source.get();
    ASSERT_TRUE(first);
    for (int i = 0; i < 5; ++i)
        component->playSound();
    EXPECT_EQ(component->source.get(), first);
    EXPECT_EQ(component->gameObject().getComponents<AudioSource>().size(), 1u);
    // One play on enabling and five replays, all on the same source.
    EXPECT_EQ(first->playId(), 6u);
}

TEST_F(PlaySoundModelTest, FadeOutTakesTheDurationItIsGiven) {
    PlaySoundModel* component = addModel("Hum", false);
    component->gameObject().setActive(true);
    AudioSource* source = component->source.get();
    ASSERT_TRUE(source);
    component->fadeOut(2);
    // The component's volume takes the target at once, while the source gets there gradually.
    EXPECT_FLOAT_EQ(component->volume, 0);
    runSeconds(1);
    EXPECT_GT(source->volume(), 0.1f) << "half way through the fade";
    EXPECT_LT(source->volume(), 0.8f);
    // At 1.8 s the source is still audible, and at 2.05 s it is silent, so the 2 s passed in
    // decide the length.
    runSeconds(0.8f);
    EXPECT_GT(source->volume(), 0);
    runSeconds(0.25f);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(PlaySoundModelTest, PitchAndDelayedFadesTweenTheSourceOnly) {
    PlaySoundModel* component = addModel("Hum", false);
    component->gameObject().setActive(true);
    AudioSource* source = component->source.get();
    ASSERT_TRUE(source);
    // The arguments are target, duration and delay. At 0.55 s the pitch tween of 0.5 s is done and
    // the fade still has its 0.6 s wait; at 1.15 s the fade is over too, as it ends at 0.6 + 0.5 =
    // 1.1 s.
    component->setPitch(2, 0.5f, 0);
    component->fadeTo(0.2f, 0.5f, 0.6f);
    runSeconds(0.55f);
    EXPECT_FLOAT_EQ(source->pitch(), 2);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f) << "the fade still waits";
    runSeconds(0.6f);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
}

TEST_F(PlaySoundModelTest, FadingBeforeTheFirstPlayWritesNothingAndSetsTheVolumeToCome) {
    PlaySoundModel* component = addModel("Hum", false);
    component->delay = 1;
    component->gameObject().setActive(true);
    // The source appears only after the 1 s delay, so this fade has nothing to act on. Its target
    // is kept, and the play at 1 s starts at 0.3 instead of the model's 0.8.
    component->fadeTo(0.3f, 0.2f, 0);
    runSeconds(0.5f);
    EXPECT_FALSE(component->source);
    runSeconds(0.6f);
    ASSERT_TRUE(component->source);
    EXPECT_FLOAT_EQ(component->source->volume(), 0.3f);
}

TEST_F(PlaySoundModelTest, TicksFollowTheEasingAtMostOncePerChange) {
    struct Case {
        float duration;
        int fewest, most;
    };
    // Over 2 s each frame moves the value by under a tick period: one tick per period passed (19 or 20,
    // as the sum of periods rounds). Over 0.1 s each frame passes several periods and ticks only once.
    const Case cases[] = {{2, 19, 20}, {0.1f, 6, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        PlaySoundModel* sound = addModel("Hum", false);
        sound->gameObject().setActive(true);
        ASSERT_TRUE(sound->source);
        // Enabling the sound has already played it once, so the count is taken here and subtracted
        // below.
        const uint64_t before = sound->source->playId();
        auto* ticks = addInactive<PlaySoundModelTickRepeatedlyUsingEase>("Ticks");
        ticks->sound = sound;
        ticks->duration = c.duration;
        ticks->gameObject().setActive(true);
        // The extra 0.1 s lets the easing reach its end before the ticks are counted.
        runSeconds(c.duration + 0.1f);
        const int played = int(sound->source->playId() - before);
        EXPECT_GE(played, c.fewest);
        EXPECT_LE(played, c.most);
    }
}

TEST_F(SoundBehavioursTest, SetSoundVolumeRestoresOnDisableAndAppliesAgainOnTheNextEnable) {
    audio->setVolume("Bell", 0.6f);
    auto* setter = addInactive<SetSoundVolume>("Quiet");
    setter->soundName = "Bell";
    setter->volume = 0.1f;
    // The second round shows that the restored 0.6 is remembered afresh on each enable, and that
    // the setter still works after one restore.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        setter->gameObject().setActive(true);
        EXPECT_FLOAT_EQ(audio->getVolume("Bell"), 0.1f);
        setter->gameObject().setActive(false);
        EXPECT_FLOAT_EQ(audio->getVolume("Bell"), 0.6f);
    }
    // Without restoring, the volume of 0.1 outlasts the setter.
    setter->restoreOnDisable = false;
    setter->gameObject().setActive(true);
    setter->gameObject().setActive(false);
    EXPECT_FLOAT_EQ(audio->getVolume("Bell"), 0.1f);
}

TEST_F(SoundBehavioursTest, SoundWhileEnabledPausesWhileDisabledAndStopsWhenDestroyed) {
    auto* whileEnabled = addInactive<PlaySoundWhileEnabled>("Engine");
    whileEnabled->sound = engine::AssetRef<SoundModel>("Sounds/Hum");
    whileEnabled->volume = 0.5f;
    whileEnabled->gameObject().setActive(true);
    step();
    AudioSource* source = whileEnabled->source.get();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    // Disables the component and not its object. The source is paused rather than stopped, so
    // enabling it again resumes the sound.
    whileEnabled->setEnabled(false);
    EXPECT_TRUE(source->isPaused());
    whileEnabled->setEnabled(true);
    EXPECT_FALSE(source->isPaused());
    EXPECT_TRUE(source->isPlaying());
    // Destroys the component alone, so the source remains and can still be asked whether it plays.
    // The step lets the destruction take place.
    engine::destroy(whileEnabled);
    step();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
