/*
 * Runs the audio tween shortcuts through simulated frames and reads the results back from the
 * source and the listener. The fixture supplies one speaker object with one source, and the tests
 * advance time in frames of kDt. They check the values reached at the middle and end, what happens
 * when the source is destroyed mid-tween, and that a null source yields an inactive handle and a
 * logged error.
 */
#include "engine/tween_audio/audio_tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/audio_listener.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

class AudioTweenTest : public TweenTest {
  protected:
    AudioTweenTest() {
        // The listener's volume is static, so a value left by one test would become the next
        // test's starting volume.
        AudioListener::reset();
        speaker = GameObject::create("speaker");
        source = speaker->addComponent<AudioSource>();
    }
    ~AudioTweenTest() override { AudioListener::reset(); }
    void play(float seconds) { frames(int(std::lround(seconds / kDt))); }

    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTweenTest, EachShortcutPassesItsMiddleAndReachesItsEnd) {
    struct Case {
        const char* name;
        std::function<TweenHandle()> build;
        std::function<float()> read;
        float atHalf, atEnd;
    } cases[] = {
        {"source volume", [&] { return tween::volume(source, 0.2f, 1); }, [&] { return source->volume(); },
         0.6f, 0.2f},
        {"source pitch", [&] { return tween::pitch(source, -1, 1); }, [&] { return source->pitch(); }, 0, -1},
        {"listener volume", [] { return tween::listenerVolume(0, 1); },
         [] { return AudioListener::volume(); }, 0.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows start from 1, which makes the expected middle the mean of 1 and the target: volume
        // to 0.2 reads 0.6, pitch to -1 reads 0.
        source->setVolume(1);
        source->setPitch(1);
        AudioListener::setVolume(1);
        auto h = c.build();
        h.setEase(Ease::Linear);
        play(0.5f);
        EXPECT_FLOAT_EQ(c.read(), c.atHalf);
        play(0.5f);
        EXPECT_FLOAT_EQ(c.read(), c.atEnd);
        EXPECT_FALSE(h.isActive());
    }
}

TEST_F(AudioTweenTest, ADestroyedSourceEndsItsTweensQuietly) {
    Tweens::settings().useSafeMode = false;
    const TweenHandle volume = tween::volume(source, 0, 1);
    const TweenHandle pitch = tween::pitch(source, 2, 1);
    const TweenHandle master = tween::listenerVolume(0, 1).setEase(Ease::Linear);
    frames(1);
    destroy(source);
    frames(2);  // the source is freed after the first of these: nothing may touch it
    EXPECT_FALSE(volume.isActive());
    EXPECT_FALSE(pitch.isActive());
    EXPECT_TRUE(master.isActive()) << "the listener's tween has no target to lose";
    // Three frames of 0.25 s have run in all, so the linear fade from 1 to 0 stands at 0.25.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    for (const LogLine& line : log.lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(AudioTweenTest, AMissingSourceIsReportedAndBuildsNothing) {
    EXPECT_FALSE(tween::volume(nullptr, 0, 1).isActive());
    EXPECT_FALSE(tween::pitch(nullptr, 0, 1).isActive());
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: volume has no target"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Tween: pitch has no target"));
    EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
}  // namespace engine::testing
