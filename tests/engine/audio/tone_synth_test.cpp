/*
 * Checks tone synthesis in two layers: the raw stereo samples that synthesizeNotes returns, and
 * clips whose notes come from resource files. Pitch is measured by counting zero crossings, since
 * exact sample values would tie the tests to one waveform. Input that would give no sound must
 * yield an empty result, and a clip with unusable notes must still load, but empty and with a
 * logged error.
 */
#include "engine/audio/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"

namespace engine {
namespace {

constexpr int kRate = 8000;

// Upward zero crossings of the left channel in frames [from, to).
int risingCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t f = from + 1; f < to; ++f)
        if (s[2 * (f - 1)] < 0 && s[2 * f] >= 0) ++n;
    return n;
}

TEST(ToneSynth, NotesLastTheirLengthAtTheirPitchAndRestsAreSilent) {
    const std::vector<float> s = synthesizeNotes({440, 0, 220}, 0.5f, 0.5f, kRate);
    // At 8000 frames a second this is 12000 frames, or 24000 floats for two channels.
    ASSERT_EQ(s.size(), size_t(3 * kRate / 2 * 2)) << "three half-second notes, stereo";
    const size_t note = kRate / 2;
    // A sine with its second harmonic crosses upward once a period.
    EXPECT_NEAR(risingCrossings(s, 0, note), 220, 2);
    // 220 Hz for half a second is 110 periods. The slack of 2 allows for crossings lost or gained
    // at the note's edges.
    EXPECT_NEAR(risingCrossings(s, 2 * note, 3 * note), 110, 2);
    EXPECT_TRUE(std::all_of(s.begin() + 2 * note, s.begin() + 4 * note, [](float v) { return v == 0; }));
    float peak = 0;
    for (size_t i = 0; i < s.size(); i += 2) {
        EXPECT_EQ(s[i], s[i + 1]) << "both channels alike";
        peak = std::max(peak, std::fabs(s[i]));
    }
    EXPECT_LE(peak, 0.5f);
    // The lower bound keeps near-silent output from passing the volume check above.
    EXPECT_GT(peak, 0.3f);
}

TEST(ToneSynth, NotesStartAndEndSoftlySoTheyDoNotClick) {
    const std::vector<float> s = synthesizeNotes({300, 300}, 0.25f, 1, kRate);
    const size_t note = kRate / 4;
    EXPECT_EQ(s[0], 0.f);
    EXPECT_LT(std::fabs(s[2 * (note - 1)]), 0.01f) << "the end of the first note";
    EXPECT_LT(std::fabs(s[2 * (note + 1)]), 0.05f) << "the start of the second";
}

TEST(ToneSynth, NothingToPlayGivesNoSamples) {
    EXPECT_TRUE(synthesizeNotes({}, 0.25f, 1, kRate).empty());
    EXPECT_TRUE(synthesizeNotes({440}, 0, 1, kRate).empty());
    // NAN makes every ordered comparison false, so a plain length <= 0 test would let it through.
    EXPECT_TRUE(synthesizeNotes({440}, NAN, 1, kRate).empty());
    EXPECT_TRUE(synthesizeNotes({440}, 0.25f, 1, 0).empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(NoteClips, TakeTheirNotesLengthAndRefuseNotesWithoutEnd) {
    // Must exist before the loads below so that it captures what they log.
    LogCapture log;
    AudioClip* clip = Resources::load<AudioClip>("tests/audio/notes");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 0.75f);
    EXPECT_FALSE(log.containsLevel(LogLevel::Error, ""));
    AudioClip* endless = Resources::load<AudioClip>("tests/audio/endless_notes");
    ASSERT_NE(endless, nullptr);
    EXPECT_TRUE(endless->notes.empty());
    EXPECT_EQ(endless->length, 0.f);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "endless_notes: notes of"));
    Resources::unloadAll();
}

}  // namespace
}  // namespace engine
