/*
 * Drives audio sources by game time alone and checks their position, playing and paused states and
 * volume. run() steps the engine by quarter seconds, so the fixture's one-second clip lasts four
 * frames and the expected times are exact. The clip has a length but no samples, which is enough
 * for a source's clock. Listener volume, listener pause and time scale are static state shared by
 * the tests, so each must be put back to its default after use.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/content/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "tests/support/engine_state_cases.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioListener::reset();
        clip.length = 1.0f;
        object = GameObject::create("Speaker");
    }
    void TearDown() override {
        AudioListener::reset();
        Resources::unloadAll();
    }
    // Adds one more component to the same object on each call, so a test that calls it in a loop
    // has to destroy the previous source itself.
    AudioSource& source() {
        auto* s = object->addComponent<AudioSource>();
        s->clip = &clip;
        return *s;
    }
    // Frames of 0.25 s (exact in binary).
    void run(int frames) { engine.runFrames(frames, 0.25f); }

    Engine engine;
    AudioClip clip;
    GameObject* object = nullptr;
};

TEST_F(AudioSourceTest, TimeAdvancesWithGameTimeAndStopsAtTheEnd) {
    AudioSource& s = source();
    s.play();
    run(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    run(2);
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
    run(1);
    EXPECT_FALSE(s.isPlaying());
    // The fourth frame reaches the clip's length of 1 s. The source then stops and its time goes
    // back to 0 instead of resting at 1.
    EXPECT_FLOAT_EQ(s.time(), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsAround) {
    AudioSource& s = source();
    s.loop = true;
    s.play();
    run(5);
    EXPECT_TRUE(s.isPlaying());
    // Five frames are 1.25 s, which is one full pass plus 0.25 s.
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
}

TEST_F(AudioSourceTest, PitchAndTimeScaleChangeTheRate) {
    struct Case {
        float pitch, timeScale, expected;
    };
    // Expected is one 0.25 s frame times the absolute pitch times the time scale: pitch -0.5 gives
    // 0.125, and a time scale of 0 holds the source at 0.
    const Case cases[] = {{2, 1, 0.5f}, {-0.5f, 1, 0.125f}, {1, 0.5f, 0.125f}, {1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = source();
        s.setPitch(c.pitch);
        Time::setTimeScale(c.timeScale);
        s.play();
        run(1);
        EXPECT_FLOAT_EQ(s.time(), c.expected);
        // TearDown does not restore the time scale, so it is put back here before later tests run.
        Time::setTimeScale(1);
        destroyImmediate(&s);
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    AudioSource& s = source();
    s.play();
    run(1);
    s.pause();
    run(2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    s.unPause();
    run(1);
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    s.stop();
    EXPECT_FLOAT_EQ(s.time(), 0);
    EXPECT_FALSE(s.isPlaying());
    AudioListener::setPaused(true);
    s.play();
    run(1);
    // The listener's pause freezes the source's clock too: play() was called, yet the frame leaves
    // it at 0.
    EXPECT_FLOAT_EQ(s.time(), 0);
}

TEST_F(AudioSourceTest, SeekingStartsFromThatPlaceAndClamps) {
    AudioSource& s = source();
    s.setTime(0.5f);
    s.play();
    run(1);
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
    s.setTime(7);
    // Seeking past the end clamps to the clip's length instead of wrapping, and a negative time
    // clamps to 0.
    EXPECT_FLOAT_EQ(s.time(), 1);
    s.setTime(-1);
    EXPECT_FLOAT_EQ(s.time(), 0);
}

TEST_F(AudioSourceTest, NothingToPlayWithoutAClipOrLength) {
    AudioSource& s = source();
    s.clip.reset();
    s.play();
    EXPECT_FALSE(s.isPlaying());
    AudioClip empty;
    s.clip = &empty;
    s.play();
    EXPECT_FALSE(s.isPlaying());
    s.playOneShot(nullptr);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    // Created inactive so that the clip is in place before the component is first enabled.
    // Activating the object then starts it, as playOnAwake is on unless switched off.
    GameObject* g = GameObject::createInactive("Music");
    auto* s = g->addComponent<AudioSource>();
    s->clip = &clip;
    EXPECT_FALSE(s->isPlaying());
    g->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->playOnAwake = false;
    s->setEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayAndOneShots) {
    AudioSource& s = source();
    s.playDelayed(0.5f);
    // The delay of 0.5 s is two frames: after one the source does not yet count as playing, after
    // the second it does.
    run(1);
    EXPECT_FALSE(s.isPlaying());
    run(1);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    AudioClip blip;
    blip.length = 0.5f;
    s.playOneShot(&blip, 0.5f);
    // A source counts as playing while only a one-shot is sounding.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0);  // the main clip is untouched
    run(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndHeardThroughTheListener) {
    AudioSource& s = source();
    s.setVolume(1.5f);
    EXPECT_EQ(s.volume(), 1);
    s.setVolume(0.5f);
    AudioListener::setVolume(0.5f);
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.25f);
    s.mute = true;
    EXPECT_EQ(s.effectiveVolume(), 0);
    AudioListener::setVolume(-3);
    EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(AudioSourceTest, ClipsLoadByResourcePathAndMissingOnesAreNone) {
    AudioClip* pop = Resources::load<AudioClip>("tests/audio/pop");
    // Fatal on purpose, because the pointer is dereferenced in the following lines.
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(pop->length, 0.5f);
    EXPECT_EQ(Resources::load<AudioClip>("tests/audio/none"), nullptr);
    // Headless: no device, the samples are not read, the clip plays silently.
    EXPECT_FALSE(AudioOutput::isOpen());
    // Success is reported although no samples were read, so callers must not take true to mean
    // that samples() is non-null.
    EXPECT_TRUE(pop->loadAudioData());
    EXPECT_EQ(pop->samples(), nullptr);
    AudioSource& s = source();
    s.clip = pop;
    s.play();
    // Two frames cover the clip's 0.5 s, so its length alone ends the playback.
    run(2);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioState, BelongsToTheEngine) {
    // Each entry holds a name, a step that changes the state and a check for the defaults:
    // listener volume 1 and not paused, and no enabled sources.
    testsupport::expectStatePerEngine({
        {"listener",
         [] {
             AudioListener::setVolume(0.25f);
             AudioListener::setPaused(true);
         },
         [] { return AudioListener::volume() == 1 && !AudioListener::paused(); }},
        {"enabled sources", [] { GameObject::create("Speaker")->addComponent<AudioSource>(); },
         [] { return AudioSource::all().empty(); }},
    });
}

}  // namespace
}  // namespace engine
