/*
 * Drives the AudioManager through simulated time and checks music fades, named and numbered
 * sounds, muting and voice-overs, then the PlayMusic component that starts a track on it. The
 * fixture writes short clips and sound models to temporary content, fills the manager's preload
 * list and runs one frame before each test body. Tests then call the manager, advance the clock
 * and read back its music source, its current and previous track, or the source held by a sound
 * model. Many checks sit just after a fade, delay or cool-down should end, so the seconds passed
 * to runSeconds are part of what is tested.
 */
#include "game/services/AudioManager.h"
#include "game/services/PlayMusic.h"

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/content/resources.h"
#include "game/core/Level.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/game/support/TempContent.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioManagerTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        content.writeClip("Music/Puzzle1", 90);
        content.writeClip("Music/Puzzle2", 120);
        // All sound models share this half-second clip, so advancing a full second is enough for a
        // played sound to have ended.
        content.writeClip("Clips/short", 0.5f);
        const std::vector<std::string> sounds = {"Pop",   "Happy1", "Happy3", "LevelComplete2",
                                                 "Talk1", "Talk2",  "Talk3",  "Swoosh1"};
        for (const std::string& name : sounds)
            content.write("Sounds/" + name,
                          R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/short"}}})");
        engine::GameObject* object = engine::GameObject::create("AudioManager");
        audio = object->addComponent<AudioManager>();
        // The list is filled before the first step() because the manager's start reads it to load
        // the clips.
        for (const std::string& name : sounds)
            audio->preloadedSounds.emplace_back("Sounds/" + name);
        // The base fixture switches every flag off, and with the music flag off playMusic changes
        // nothing.
        flags->music.setEnabled(true);
        step();
    }

    AudioSource* music() const { return audio->musicAudioSource.get(); }
    // The sound's shared source is playing.
    bool playing(const std::string& name) {
        // Reads the source that the manager attached to the shared model. A sound that was not
        // played yet has no source and counts as not playing.
        SoundModel* model = engine::Resources::load<SoundModel>("Sounds/" + name);
        return model && model->source && model->source->isPlaying();
    }
    // The manager picks numbered sounds by the index of the level registered here: index 4 leads
    // to LevelComplete2 and index 6 to Happy3.
    Level* loadLevel(int index) {
        Level* level = engine::GameObject::create("Level")->addComponent<Level>();
        level->levelIndex = index;
        manager->level = level;
        return level;
    }

    gametest::TempContent content;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, FirstMusicIsPuzzle2LoopingAndFadesInTo035) {
    EXPECT_EQ(AudioManager::Instance(), audio);
    audio->playMusic();
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::Puzzle2);
    ASSERT_TRUE(music());
    // The default transition first fades out for about a second, then swaps the clip and fades in.
    // At 1.05 s the new clip is already playing but still almost silent.
    runSeconds(1.05f);
    ASSERT_TRUE(music()->clip);
    EXPECT_EQ(music()->clip->resourcePath(), "Music/Puzzle2");
    EXPECT_TRUE(music()->loop);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_LT(audio->getMusicVolume(), 0.05f) << "faded out before the switch";
    runSeconds(1);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), AudioManager::kMusicVolume);
    // A second call without arguments moves on to the other track. The full change takes two
    // seconds, hence the 2.05 s wait before the clip is checked.
    audio->playMusic();
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::Puzzle1);
    runSeconds(2.05f);
    EXPECT_EQ(music()->clip->resourcePath(), "Music/Puzzle1");
}

TEST_F(AudioManagerTest, VolumeScaleSetsTheFadeInTarget) {
    // The arguments are track, transition time and volume scale. Half a second out and half a
    // second in end before 1.05 s, and the target is 0.35 × 2 = 0.7.
    audio->playMusic(MusicType::Puzzle1, 0.5f, 2);
    runSeconds(1.05f);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.7f);
}

TEST_F(AudioManagerTest, MusicFlagOffChangesNothingNotEvenTheSource) {
    flags->music.setEnabled(false);
    audio->playMusic();
    // The music source is created on demand, so a refused call leaves it null.
    EXPECT_FALSE(music());
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);
    EXPECT_EQ(audio->getMusicVolume(), 0);
}

TEST_F(AudioManagerTest, TheCurrentTrackIsNotStartedAgain) {
    audio->playMusic(MusicType::Puzzle1, 1, 1);
    runSeconds(2.05f);
    audio->playMusic(MusicType::Puzzle1, 1, 1);
    // A restart would have recorded Puzzle1 as the previous track. It is still None, so the second
    // call was ignored.
    EXPECT_EQ(audio->previousMusicType, MusicType::None);
    // Half a second would be the middle of a one-second fade-out, so an unchanged volume shows
    // that none began.
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), AudioManager::kMusicVolume) << "no fade-out";
}

TEST_F(AudioManagerTest, StoppingSilencesAndTheNextTrackIsTheOtherOne) {
    audio->playMusic();
    runSeconds(2.05f);
    // With both arguments true the music fades out and the current track becomes None. With both
    // false, as further down, the volume drops at once and the current track is kept.
    audio->stopMusic(true, true);
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);
    EXPECT_EQ(audio->previousMusicType, MusicType::Puzzle2);
    runSeconds(0.55f);
    EXPECT_EQ(audio->getMusicVolume(), 0);
    EXPECT_TRUE(music()->isPlaying()) << "silenced, not stopped";
    // The choice of the next track looks at the previous one, so the alternation survives a stop:
    // Puzzle2 was playing, so Puzzle1 follows.
    EXPECT_EQ(audio->getNextMusicTrack(), MusicType::Puzzle1);
    audio->playMusic();
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::Puzzle1);
    audio->stopMusic(false, false);
    EXPECT_EQ(audio->getMusicVolume(), 0) << "at once";
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::Puzzle1);
}

TEST_F(AudioManagerTest, PlayingNoneFadesOut) {
    audio->playMusic();
    runSeconds(2.05f);
    // Asking for None acts like a fading stop: the current track is cleared, the old one is
    // remembered and the volume is down to 0 within 0.55 s.
    audio->playMusic(MusicType::None, 1, 1);
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);
    EXPECT_EQ(audio->previousMusicType, MusicType::Puzzle2);
    runSeconds(0.55f);
    EXPECT_EQ(audio->getMusicVolume(), 0);
}

TEST_F(AudioManagerTest, AMissingTrackKeepsThePreviousClip) {
    audio->playMusic();
    runSeconds(2.05f);
    // Puzzle1 is next in turn after Puzzle2, so deleting its file makes the coming switch fail to
    // find a clip.
    std::filesystem::remove(engine::ContentRoot::fileFor("Music/Puzzle1"));
    audio->playMusic();
    runSeconds(2.05f);
    EXPECT_EQ(music()->clip->resourcePath(), "Music/Puzzle2");
    EXPECT_TRUE(music()->isPlaying());
}

TEST_F(AudioManagerTest, UnknownSoundsWarnAndReadAsDefaults) {
    EXPECT_EQ(audio->play("Nope", 0), nullptr);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Warning, "Sound Nope does not exist!"));
    EXPECT_EQ(audio->getPitch("Nope"), 1);
    EXPECT_EQ(audio->getVolume("Nope"), 1);
    EXPECT_EQ(audio->setVolume("Nope", 0.2f), nullptr);
    // One warning for each of the four calls: play, getPitch, getVolume and setVolume.
    EXPECT_EQ(log.count("Sound Nope does not exist!"), 4u);
}

TEST_F(AudioManagerTest, NamedSoundsPlayOnTheManagerAfterTheirDelay) {
    SoundModel* pop = audio->play("Pop", 0);
    ASSERT_TRUE(pop);
    ASSERT_TRUE(pop->source);
    EXPECT_EQ(&pop->source->gameObject(), &audio->gameObject());
    EXPECT_TRUE(playing("Pop"));
    audio->play("Swoosh1", 0.25f);
    // 0.2 s is still inside the 0.25 s delay; the next 0.1 s passes it.
    runSeconds(0.2f);
    EXPECT_FALSE(playing("Swoosh1"));
    runSeconds(0.1f);
    EXPECT_TRUE(playing("Swoosh1"));
    audio->setVolume("Pop", 0.25f);
    EXPECT_FLOAT_EQ(audio->getVolume("Pop"), 0.25f);
    // Lets the earlier Pop finish; otherwise its source could still be playing and hide whether
    // the muted call was refused.
    runSeconds(1);
    audio->allMuted = true;
    audio->play("Pop", 0);
    EXPECT_FALSE(playing("Pop"));
}

TEST_F(AudioManagerTest, NumberedSoundsFollowTheLevelIndexAndTheTalkRotation) {
    loadLevel(4);
    audio->playLevelComplete();
    EXPECT_TRUE(playing("LevelComplete2"));
    std::vector<std::string> talks;
    for (int i = 0; i < 4; ++i) {
        // The pause ends the previous talk clip, so at most the newest one is found playing below.
        runSeconds(1);
        audio->playTalkingSound();
        for (const char* name : {"Talk1", "Talk2", "Talk3"})
            if (playing(name) && (talks.empty() || talks.back() != name)) talks.push_back(name);
    }
    // Three talk sounds rotate, so the fourth call is back at Talk1.
    EXPECT_EQ(talks, (std::vector<std::string>{"Talk1", "Talk2", "Talk3", "Talk1"}));
    EXPECT_EQ(audio->miscCounter, 4);
}

TEST_F(AudioManagerTest, HappyVoiceAtMostEvery15SecondsAndNotWhileMuted) {
    loadLevel(6);
    audio->playHappyVoice();
    EXPECT_TRUE(playing("Happy3"));
    runSeconds(10);
    audio->playHappyVoice();
    EXPECT_FALSE(playing("Happy3"));
    // 15.1 s after the first voice. The refused call at 10 s must not have restarted the interval,
    // or the last call of this test would be refused too.
    runSeconds(5.1f);
    audio->setVoicedMuted(true);
    audio->playHappyVoice();
    EXPECT_FALSE(playing("Happy3"));
    audio->setVoicedMuted(false);
    // The call made while muted did not use up the interval either, so the voice plays as soon as
    // muting ends.
    audio->playHappyVoice();
    EXPECT_TRUE(playing("Happy3"));
}

TEST_F(AudioManagerTest, MuteSwitchesTheListenerVolume) {
    struct Case {
        float before;
        void (*act)(AudioManager&);
        float after;
    };
    // Toggling from any non-zero volume gives 0 and toggling from 0 gives 0.75, whereas
    // setMuted(false) goes to the full 1.
    const Case cases[] = {{1, [](AudioManager& a) { a.toggleMuted(); }, 0},
                          {0, [](AudioManager& a) { a.toggleMuted(); }, 0.75f},
                          {0.5f, [](AudioManager& a) { a.toggleMuted(); }, 0},
                          {0, [](AudioManager& a) { a.setMuted(false); }, 1},
                          {0.75f, [](AudioManager& a) { a.setMuted(true); }, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        engine::AudioListener::setVolume(c.before);
        c.act(*audio);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.after);
        EXPECT_EQ(audio->isMuted(), c.after == 0);
    }
}

TEST_F(AudioManagerTest, VoiceOversSkipTheSameKeyWithin3Seconds) {
    content.writeClip("VoiceOver/hello", 1);
    content.writeClip("VoiceOver/Male/bye", 1);
    engine::GameObject* speaker = engine::GameObject::create("Speaker");
    auto sources = [&] { return speaker->getComponents<AudioSource>().size(); };
    audio->playVoiceOver("hello", *speaker, VoiceOverType::Female);
    EXPECT_EQ(sources(), 0u) << "on the next frame";
    step();
    EXPECT_EQ(sources(), 1u);
    EXPECT_TRUE(speaker->getComponents<AudioSource>()[0]->isPlaying());
    runSeconds(2);
    // About two seconds after the first request, inside the three-second window for the same key,
    // so no source is added.
    audio->playVoiceOver("hello", *speaker, VoiceOverType::Female);
    step();
    EXPECT_EQ(sources(), 1u);
    audio->playVoiceOver("bye", *speaker, VoiceOverType::Male);  // from the speaker's folder
    step();
    EXPECT_EQ(sources(), 2u);
    EXPECT_EQ(audio->lastPlayedVoiceOver, "bye");
    // A key without a clip adds no source and leaves the last played key alone.
    audio->playVoiceOver("missing", *speaker, VoiceOverType::Male);
    step();
    EXPECT_EQ(sources(), 2u);
    EXPECT_EQ(audio->lastPlayedVoiceOver, "bye");
}

TEST_F(AudioManagerTest, StartLoadsThePreloadedClips) {
    SoundModel* pop = engine::Resources::load<SoundModel>("Sounds/Pop");
    ASSERT_TRUE(pop && pop->clip);
    // Nothing has played Pop here, so the clip can only have been loaded by the manager's start
    // during SetUp.
    EXPECT_EQ(pop->clip->loadState(), AudioClip::LoadState::Loaded);
}

}  // namespace

namespace {

// Reuses the audio fixture, so PlayMusic finds a started manager and both music clips.
class PlayMusicTest : public AudioManagerTest {};

TEST_F(PlayMusicTest, StartsItsTrackAfterItsDelay) {
    auto* play = engine::GameObject::create("Music")->addComponent<PlayMusic>();
    play->musicType = MusicType::Puzzle1;
    play->delay = 0.5f;
    play->transitionDuration = 0.25f;
    runSeconds(0.25f);
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None) << "still waiting";
    // 0.75 s in all: the 0.5 s delay plus the 0.25 s fade-out, after which the clip is in place.
    // The fade-in needs another 0.25 s.
    runSeconds(0.5f);
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::Puzzle1);
    ASSERT_TRUE(music() && music()->clip);
    EXPECT_EQ(music()->clip->resourcePath(), "Music/Puzzle1");
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), AudioManager::kMusicVolume) << "faded in over 0.25 s";
}

TEST_F(PlayMusicTest, PlaysNothingWhileTheMusicFlagIsOff) {
    flags->music.setEnabled(false);
    engine::GameObject::create("Music")->addComponent<PlayMusic>();
    runSeconds(1);
    EXPECT_EQ(audio->getCurrentMusicType(), MusicType::None);
    EXPECT_EQ(music(), nullptr);
}

}  // namespace
