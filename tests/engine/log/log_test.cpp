// The engine log: levels, context names, the off switch, sinks, capture, threads, invariant numbers.
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <thread>

namespace engine {
namespace {

// The context object's name is checked with scene objects in the scene tests (this module sits below them).
TEST(Log, LinesCarryLevelAndText) {
    LogCapture capture;
    Log::info("hello");
    Log::warning("careful");
    Log::error("broken");
    Log::exception(std::runtime_error("thrown"));
    // write takes the level as an argument and its line joins the same list as those of the named
    // calls, in call order.
    Log::write(LogLevel::Info, "written");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].contextName, "");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[3].level, LogLevel::Exception);
    EXPECT_EQ(lines[3].text, "thrown");
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"hello", "careful", "broken", "thrown", "written"}));
    // Both the level and a part of the text have to match, so "brok" is found under Error but not
    // under Warning.
    EXPECT_TRUE(capture.containsLevel(LogLevel::Error, "brok"));
    EXPECT_FALSE(capture.containsLevel(LogLevel::Warning, "brok"));
    // Four of the five lines contain an "e"; "thrown" is the one without.
    EXPECT_EQ(capture.count("e"), 4u);
    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST(Log, ControlAndNonUtf8BytesAreEscapedAndTextIsKept) {
    struct Case {
        // A std::string with an explicit length can carry a NUL, where a plain C string would end
        // at it.
        std::string text;
        std::string logged;
    };
    // C0 AF is a two-byte spelling of 2F, and ED A0 80 encodes the surrogate D800. UTF-8 forbids
    // both, so their bytes are escaped one by one.
    const Case cases[] = {
        {std::string("a\0b", 3), "a\\x00b"},  // a NUL from a file
        {"bell\a esc\x1b[31m del\x7f cr\r", "bell\\x07 esc\\x1B[31m del\\x7F cr\\x0D"},
        {"two\nlines\tand a tab", "two\nlines\tand a tab"},  // kept: messages use them
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"lone \xFF and \xC3", "lone \\xFF and \\xC3"},  // not UTF-8
        {"overlong \xC0\xAF surrogate \xED\xA0\x80", "overlong \\xC0\\xAF surrogate \\xED\\xA0\\x80"},
        {"c1 \xC2\x9B control", "c1 \\u009B control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new capture for each case keeps the line count at one and index 0 on the current text.
        LogCapture capture;
        Log::error(c.text);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, c.logged);
    }
}

TEST(Log, TheOffSwitchSilencesEverySink) {
    LogCapture capture;
    Log::setEnabled(false);
    Log::error("hidden");
    EXPECT_FALSE(Log::enabled());
    // The switch is static, so leaving it off would also silence the tests that run later.
    Log::setEnabled(true);
    Log::error("shown");
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"shown"});
}

TEST(Log, SinksComeAndGoAndCapturesRestoreStandardError) {
    EXPECT_TRUE(Log::standardErrorSink());
    std::vector<std::string> seen;
    const int id = Log::addSink([&](const LogLine& l) { seen.push_back(l.text); });
    {
        LogCapture outer;
        EXPECT_FALSE(Log::standardErrorSink());
        {
            LogCapture inner(false);
            // This line reaches three receivers: the added sink, the outer capture and the inner
            // one.
            Log::info("both");
            EXPECT_EQ(inner.texts(), std::vector<std::string>{"both"});
        }
        EXPECT_FALSE(Log::standardErrorSink()) << "the inner capture did not silence, so it restores nothing";
        Log::info("outer only");
        EXPECT_EQ(outer.texts(), (std::vector<std::string>{"both", "outer only"}));
    }
    EXPECT_TRUE(Log::standardErrorSink());
    // The sink holds a reference to seen, so it has to be removed before that vector goes out of
    // scope.
    Log::removeSink(id);
    LogCapture quiet;
    Log::info("after removal");
    EXPECT_EQ(seen, (std::vector<std::string>{"both", "outer only"}));
}

TEST(Log, StackTracesAreAppendedToErrorsOnlyWhenAsked) {
    LogCapture capture;
    Log::setStackTraces(true);
    Log::info("plain");
    Log::error("traced");
    Log::setStackTraces(false);
    Log::error("untraced");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "plain");
    // Only the start of the trace is matched, since the frames that follow depend on the build and
    // platform.
    EXPECT_NE(lines[1].text.find("traced\n  at "), std::string::npos);
    EXPECT_EQ(lines[2].text, "untraced");
}

TEST(Log, ManyThreadsLogWholeLines) {
    LogCapture capture;
    constexpr int kThreads = 8, kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int k = 0; k < kLines; ++k)
                Log::info("thread " + std::to_string(t) + " line " + std::to_string(k));
        });
    // Joining first means that every line has been logged before the capture is read and the
    // counts are taken.
    for (auto& t : threads)
        t.join();
    const auto lines = capture.lines();
    // Eight threads with 500 lines each must give 4000 entries, so neither a lost line nor two
    // merged ones would pass.
    ASSERT_EQ(lines.size(), size_t(kThreads * kLines));
    EXPECT_EQ(capture.count("thread 3 line "), size_t(kLines));
}

TEST(Invariant, FormatsBooleansAndShortestRoundTripFloats) {
    struct Case {
        double value;
        // Chooses the overload. One third needs only 0.33333334 to read back as a float but
        // 0.3333333333333333 as a double, so the type decides the number of digits.
        bool asFloat;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1, true, "1"},
        {0.1, true, "0.1"},
        {-2.5, true, "-2.5"},
        {1.0 / 3.0, true, "0.33333334"},
        {1.0 / 3.0, false, "0.3333333333333333"},
        {1e20, true, "1E+20"},
        {0, true, "0"},
        {std::numeric_limits<double>::quiet_NaN(), true, "NaN"},
        {std::numeric_limits<double>::infinity(), false, "Infinity"},
        {-std::numeric_limits<double>::infinity(), true, "-Infinity"},
    };
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // Locales with a decimal comma are used where the machine has them.
        if (!std::setlocale(LC_ALL, locale)) continue;
        SCOPED_TRACE(locale);
        for (auto& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(c.asFloat ? invariant(float(c.value)) : invariant(c.value), c.text);
        }
        EXPECT_EQ(invariant(true), "True");
        EXPECT_EQ(invariant(false), "False");
    }
    // The locale is process-wide, and std::stof below follows it: under a decimal comma it would
    // stop reading "0.1" at the point.
    std::setlocale(LC_ALL, "C");
    // Every float reads back to itself.
    for (float f : {0.1f, 123.456f, 1e-7f, 3.4e38f, 16777217.f})
        EXPECT_EQ(std::stof(invariant(f)), f);
}

}  // namespace
}  // namespace engine
