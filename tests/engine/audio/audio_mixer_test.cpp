/*
 * Mixes playing sources into interleaved stereo and compares the output frames with values worked
 * out by hand. Each test starts a clip through playing() and pulls sound with mixFrames(), which
 * collects the voices of all sources again on each call, so a change to a source or the listener
 * is heard from the next call on. Game time never runs here: a source's own clock moves only when
 * a test seeks or restarts it, while the mixer's place moves with the frames it has mixed.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A rate of 8 frames a second keeps positions readable: 0.5 s is frame 4.
constexpr int kRate = 8;

// Stereo samples: left = value, right = -value, one value per frame.
std::vector<float> stereo(const std::vector<float>& values) {
    std::vector<float> out;
    for (float v : values) {
        out.push_back(v);
        out.push_back(-v);
    }
    return out;
}

// Takes the even indices, since frames are stored as left, right pairs. Tests that go through this
// say nothing about the right channel; the summing test compares both.
std::vector<float> left(const std::vector<float>& mixed) {
    std::vector<float> out;
    for (size_t i = 0; i < mixed.size(); i += 2)
        out.push_back(mixed[i]);
    return out;
}

class AudioMixerTest : public ::testing::Test {
  protected:
    // The listener's volume and pause are static, so a value set by one test would otherwise
    // change the loudness of the next.
    void SetUp() override { AudioListener::reset(); }
    void TearDown() override { AudioListener::reset(); }

    AudioSource& playing(AudioClip& clip, std::vector<float> values, float volume = 1, float pitch = 1) {
        clip.setSamples(stereo(values));
        // Length is in seconds, derived from the frame count: 4 values at 8 frames a second give
        // 0.5 s.
        clip.length = float(values.size()) / kRate;
        auto* s = GameObject::create("Speaker")->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = &clip;
        s->setVolume(volume);
        s->setPitch(pitch);
        s->play();
        return *s;
    }
    // Hands the sources' voices to the mixer and mixes `frames` frames.
    std::vector<float> mixFrames(size_t frames) {
        mixer.setVoices(AudioMixer::voicesOf(AudioSource::all(), kRate));
        // Filled with 99 so that a frame the mixer fails to write shows up instead of passing for
        // silence.
        std::vector<float> out(frames * 2, 99.f);
        mixer.mix(out.data(), frames);
        return out;
    }

    Engine engine;
    AudioMixer mixer{kRate};
    AudioClip a, b;
};

TEST_F(AudioMixerTest, TwoSourcesAreSummedPerChannelAndClamped) {
    playing(a, {0.25f, 0.25f, 0.5f, 0.5f});
    playing(b, {0.5f, 0.25f, 0.75f, 0.5f});
    const std::vector<float> out = mixFrames(4);
    // Frame 0 is 0.25 + 0.5 = 0.75. Frame 2 sums to 1.25 and is clamped to 1, while frame 3
    // reaches exactly 1 without clamping.
    EXPECT_EQ(out, (std::vector<float>{0.75f, -0.75f, 0.5f, -0.5f, 1.f, -1.f, 1.f, -1.f}));
}

TEST_F(AudioMixerTest, VolumeIsTheSourcesTimesTheListenersAndMuteSilences) {
    struct Case {
        float source, listener;
        bool mute;
        float expected;
    };
    // Expected is the sample 0.5 times both volumes, so 0.5 x 0.5 x 0.5 = 0.125 in the third case.
    // All products are exact in binary, which lets the test compare without a tolerance.
    for (const Case& c : {Case{1, 1, false, 0.5f}, Case{0.5f, 1, false, 0.25f},
                          Case{0.5f, 0.5f, false, 0.125f}, Case{1, 1, true, 0.f}, Case{1, 0, false, 0.f}}) {
        AudioListener::setVolume(c.listener);
        AudioSource& s = playing(a, {0.5f, 0.5f}, c.source);
        s.mute = c.mute;
        EXPECT_EQ(left(mixFrames(2)), (std::vector<float>{c.expected, c.expected}))
            << c.source << " x " << c.listener << (c.mute ? " muted" : "");
        // Without this the source would still be among all sources in the next case and be added
        // to its sum.
        destroyImmediate(&s.gameObject());
    }
}

TEST_F(AudioMixerTest, PitchStepsThroughTheClipFasterOrSlower) {
    const std::vector<float> ramp{0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    struct Case {
        float pitch;
        std::vector<float> expected;
    };
    // Pitch 2 reads frames 0, 2, 4, 6. Pitch 0.5 reaches places 0, 0.5, 1, 1.5, which are cut down
    // to frames 0, 0, 1, 1 with no blending between neighbours. A negative pitch plays forward at
    // its absolute rate.
    for (const Case& c : {Case{2, {0.f, 0.2f, 0.4f, 0.6f}}, Case{-2, {0.f, 0.2f, 0.4f, 0.6f}},
                          Case{0.5f, {0.f, 0.f, 0.1f, 0.1f}}}) {
        AudioSource& s = playing(a, ramp, 1, c.pitch);
        EXPECT_EQ(left(mixFrames(4)), c.expected) << "pitch " << c.pitch;
        destroyImmediate(&s.gameObject());
        mixer.clear();
    }
}

TEST_F(AudioMixerTest, APausedSourceIsSilentAndGoesOnFromItsPlace) {
    AudioSource& s = playing(a, {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});
    s.setTime(0.5f);  // frame 4
    s.pause();
    EXPECT_EQ(left(mixFrames(2)), (std::vector<float>{0.f, 0.f}));
    s.unPause();
    // Frame 4 comes first, so the two silent frames mixed during the pause did not use up any of
    // the clip.
    EXPECT_EQ(left(mixFrames(2)), (std::vector<float>{0.4f, 0.5f}));
    AudioListener::setPaused(true);
    EXPECT_EQ(left(mixFrames(2)), (std::vector<float>{0.f, 0.f})) << "the listener's pause";
}

TEST_F(AudioMixerTest, AClipEndsInSilenceUnlessItLoops) {
    AudioSource& s = playing(a, {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(left(mixFrames(5)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.f, 0.f}));
    mixer.clear();
    s.loop = true;
    s.play();
    // Seven frames of a three-frame clip wrap twice: 3 + 3 + 1.
    EXPECT_EQ(left(mixFrames(7)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
}

TEST_F(AudioMixerTest, AVoiceThatGoesOnKeepsTheMixersPlaceAndANewPlayStartsOver) {
    AudioSource& s = playing(a, {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});
    EXPECT_EQ(left(mixFrames(3)), (std::vector<float>{0.f, 0.1f, 0.2f}));
    // The game's clock says frame 2, the mixer is at frame 3: it goes on from its own place.
    s.setTime(0.25f);
    EXPECT_EQ(left(mixFrames(2)), (std::vector<float>{0.3f, 0.4f}));
    s.play();  // a restart is a new voice
    EXPECT_EQ(left(mixFrames(2)), (std::vector<float>{0.f, 0.1f}));
}

TEST_F(AudioMixerTest, OneShotsPlayOverTheSourcesClipAtTheirScale) {
    AudioSource& s = playing(a, {0.25f, 0.25f});
    b.setSamples(stereo({0.5f, 0.5f}));
    b.length = 2.f / kRate;
    s.playOneShot(&b, 0.5f);
    // The clip's 0.25 plus the one-shot's 0.5 x 0.5 gives 0.5. Both last two frames, so the third
    // is silent.
    EXPECT_EQ(left(mixFrames(3)), (std::vector<float>{0.5f, 0.5f, 0.f}));
}

}  // namespace
}  // namespace engine
