/*
 * Checks a simulated haptics device that plays nothing but keeps a list of the calls made to it.
 * Play, stop, release and initialize calls go through static functions, and the tests read them
 * back as records or as short texts. Capability queries answer from a replaceable device
 * description and leave the list alone. All of this is shared state, so the fixture resets it
 * around each test, while the last test checks that it belongs to the engine.
 */
#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "tests/support/engine_state_cases.h"

namespace engine {
namespace {

// Resetting on both sides gives each test an empty list, the default device and the default
// settings, and leaves nothing behind for tests outside this fixture.
class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override { Haptics::reset(); }
    void TearDown() override { Haptics::reset(); }
    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& c : Haptics::calls())
            out.push_back(c.text());
        return out;
    }
};

TEST_F(HapticsTest, EveryPresetIsRecordedByItsNumber) {
    // The position in this array is the preset's number, so reordering the enum breaks the test
    // even when the names stay the same.
    const char* expected[] = {"Preset(Selection)",   "Preset(Success)",     "Preset(Warning)",
                              "Preset(Failure)",     "Preset(LightImpact)", "Preset(MediumImpact)",
                              "Preset(HeavyImpact)", "Preset(RigidImpact)", "Preset(SoftImpact)"};
    for (int i = 0; i < HapticPresetCount; ++i)
        Haptics::playPreset(i);
    ASSERT_EQ(Haptics::calls().size(), size_t(HapticPresetCount));
    for (int i = 0; i < HapticPresetCount; ++i) {
        EXPECT_EQ(Haptics::calls()[size_t(i)].text(), expected[i]);
        EXPECT_EQ(int(Haptics::calls()[size_t(i)].preset), i);
    }
}

TEST_F(HapticsTest, OutOfRangePresetIsRefusedAndNotRecorded) {
    LogCapture log;
    // The valid numbers are 0 to 8, so these are the nearest values outside on either side. Both
    // are refused with a log message instead of being clamped.
    Haptics::playPreset(-1);
    Haptics::playPreset(9);
    EXPECT_TRUE(Haptics::calls().empty());
    EXPECT_EQ(log.count("Haptics: no preset"), 2u);
}

TEST_F(HapticsTest, CallsAreRecordedInOrderWithTheirArguments) {
    Haptics::playEmphasis(0.5f, 0.25f);
    Haptics::stop();
    Haptics::release();
    // Release ends the initialized state, which a reset had set, and Initialize brings it back.
    // Both are also recorded as calls.
    EXPECT_FALSE(Haptics::isInitialized());
    Haptics::initialize();
    EXPECT_TRUE(Haptics::isInitialized());
    Haptics::playPreset(HapticPreset::HeavyImpact);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Emphasis(0.5, 0.25)", "Stop()", "Release()", "Initialize()",
                                                 "Preset(HeavyImpact)"}));
}

TEST_F(HapticsTest, EmphasisIsClampedToTheMotorRange) {
    struct Case {
        float amplitude, frequency, expectedAmplitude, expectedFrequency;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both arguments are limited to 0 to 1 separately: 1.5 becomes 1 and -2 becomes 0. NaN becomes
    // 0 and leaves the other argument as it was; it needs care because every ordered comparison
    // with NaN is false, so a plain clamp would let it through.
    const Case cases[] = {{1.5f, -2.f, 1.f, 0.f}, {nan, 0.3f, 0.f, 0.3f}, {0.f, 1.f, 0.f, 1.f}};
    for (const auto& c : cases) {
        // Clearing the list makes entry 0 the call of this case.
        Haptics::clearCalls();
        Haptics::playEmphasis(c.amplitude, c.frequency);
        ASSERT_EQ(Haptics::calls().size(), 1u);
        EXPECT_EQ(Haptics::calls()[0].amplitude, c.expectedAmplitude);
        EXPECT_EQ(Haptics::calls()[0].frequency, c.expectedFrequency);
    }
}

TEST_F(HapticsTest, CapabilityQueriesDescribeTheSimulatedDevice) {
    EXPECT_EQ(Haptics::androidSdkVersion(), 33);
    EXPECT_TRUE(Haptics::deviceMeetsAdvancedRequirements());
    EXPECT_TRUE(Haptics::hasAmplitudeControl());
    HapticDevice d;
    d.androidSdkVersion = 30;
    d.amplitudeControl = false;
    d.meetsAdvancedRequirements = false;
    d.versionSupported = false;
    Haptics::setDevice(d);
    EXPECT_EQ(Haptics::androidSdkVersion(), 30);
    EXPECT_FALSE(Haptics::hasAmplitudeControl());
    EXPECT_FALSE(Haptics::deviceMeetsAdvancedRequirements());
    EXPECT_FALSE(Haptics::isVersionSupported());
    d.amplitudeQueryFails = true;
    Haptics::setDevice(d);
    // A failing query throws instead of returning false, so callers can tell "no amplitude
    // control" from "could not find out".
    EXPECT_THROW(Haptics::hasAmplitudeControl(), HapticQueryError);
    EXPECT_TRUE(Haptics::calls().empty());  // queries are not calls
}

TEST_F(HapticsTest, OnlyTheLatestCallsAreKept) {
    EXPECT_EQ(Haptics::keptCalls(), Haptics::kDefaultKeptCalls);
    for (size_t i = 0; i < Haptics::kDefaultKeptCalls + 10; ++i)
        Haptics::playPreset(int(i % 3));
    ASSERT_EQ(Haptics::calls().size(), Haptics::kDefaultKeptCalls) << "a long run does not grow";
    // The last loop index is the limit plus 9, so the newest call must carry that index modulo 3.
    // This shows that the oldest calls are dropped, not the new ones.
    EXPECT_EQ(int(Haptics::calls().back().preset), int((Haptics::kDefaultKeptCalls + 9) % 3));
    Haptics::setKeptCalls(2);
    // With a limit of 2, the list now holds the last preset and this Stop.
    Haptics::stop();
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts().back(), "Stop()");
    // A limit of zero is valid: calls still go through but none is kept.
    Haptics::setKeptCalls(0);
    Haptics::stop();
    EXPECT_TRUE(Haptics::calls().empty());
}

TEST_F(HapticsTest, PrintingSendsEachCallToTheLog) {
    LogCapture log;
    Haptics::playPreset(HapticPreset::Success);
    // Printing is off after a reset, so the first call must leave no line in the log.
    EXPECT_FALSE(log.contains("Haptics:"));
    Haptics::setPrintCalls(true);
    Haptics::playPreset(HapticPreset::Success);
    EXPECT_TRUE(log.contains("Haptics: Preset(Success)"));
}

// Each row has a name, a step that changes the state and a check that is true only for the
// defaults: no recorded calls, or SDK version 33 and initialized.
TEST(HapticsState, BelongsToTheEngine) {
    testsupport::expectStatePerEngine({
        {"calls", [] { Haptics::playPreset(HapticPreset::Success); },
         [] { return Haptics::calls().empty(); }},
        {"device",
         [] {
             // Both the SDK version and the initialized flag are moved off their defaults, so the
             // check fails if either one carries over.
             HapticDevice old;
             old.androidSdkVersion = 21;
             Haptics::setDevice(old);
             Haptics::release();
         },
         [] { return Haptics::androidSdkVersion() == 33 && Haptics::isInitialized(); }},
    });
}

}  // namespace
}  // namespace engine
