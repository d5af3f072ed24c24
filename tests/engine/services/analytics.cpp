/*
 * Checks what ServiceLog keeps of the calls made to EventAnalytics and MobileAnalytics, and when
 * the two services finish initialising. A call ends up in two places: a bounded list in memory,
 * read through texts, calls and callsOf, and a JSON line in analytics.jsonl in the data folder.
 * The later tests disturb the file with an unusable folder, a torn last line, a size limit,
 * rotation and a change of folder, and then check that it still holds whole records. ServiceLog is
 * shared state, so a test that plays a new run calls reset and then repeats the settings it needs.
 */
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "services_fixture.h"

namespace engine {
namespace {

using AnalyticsTest = ServicesTest;

// The records show how arguments are turned into text: enumeration values by name, 1.5f as 1.5.
// Text arguments left out of addProgressionEvent keep their places between the commas, whereas a
// score left out adds nothing.
TEST_F(AnalyticsTest, EventAnalyticsRecordsEveryCallWithItsArguments) {
    EventAnalytics::addProgressionEvent(ProgressionStatus::Start, "12");
    EventAnalytics::addProgressionEvent(ProgressionStatus::Fail, "12", "a", "b", 40);
    EventAnalytics::addDesignEvent("Level7:Step2:Complete");
    EventAnalytics::addDesignEvent("PackStart3", 1.5f);
    EventAnalytics::addErrorEvent(ErrorSeverity::Warning, "Level Skipped 12");
    EventAnalytics::setCustomDimension02("ab-1");
    EXPECT_EQ(EventAnalytics::customDimension(2), "ab-1");
    EXPECT_EQ(ServiceLog::texts("EventAnalytics"),
              (std::vector<std::string>{"EventAnalytics.addProgressionEvent(Start, 12, , )",
                                        "EventAnalytics.addProgressionEvent(Fail, 12, a, b, 40)",
                                        "EventAnalytics.addDesignEvent(Level7:Step2:Complete)",
                                        "EventAnalytics.addDesignEvent(PackStart3, 1.5)",
                                        "EventAnalytics.addErrorEvent(Warning, Level Skipped 12)",
                                        "EventAnalytics.setCustomDimension02(ab-1)"}));
}

// The values are set before initialize, as a server would hold them, and become visible one frame
// later. Until then a getter answers with the caller's default even for a key that has a value.
TEST_F(AnalyticsTest, RemoteConfigurationArrivesAfterInitialisation) {
    EventAnalytics::setRemoteConfigValue("forcedAB", "variantB");
    EventAnalytics::setABTesting("test-7", "B");
    int readyEvents = 0;
    // The listener is connected before initialize so that it cannot miss the event, which is
    // expected once.
    EventAnalytics::remoteConfigsReady().connect([&] { ++readyEvents; });
    EventAnalytics::initialize();
    EXPECT_FALSE(EventAnalytics::isRemoteConfigsReady());
    EXPECT_EQ(EventAnalytics::getRemoteConfigsValueAsString("forcedAB", "none"), "none");
    engine.step(0.1f);
    EXPECT_TRUE(EventAnalytics::isRemoteConfigsReady());
    EXPECT_EQ(readyEvents, 1);
    EXPECT_EQ(EventAnalytics::getRemoteConfigsValueAsString("forcedAB", "none"), "variantB");
    EXPECT_EQ(EventAnalytics::getRemoteConfigsValueAsString("other"), "");
    EXPECT_EQ(EventAnalytics::getABTestingId(), "test-7");
    EXPECT_EQ(EventAnalytics::getABTestingVariantId(), "B");
    // The failure switch also works after the configuration has arrived: the same key that was
    // just read now throws.
    EventAnalytics::setRemoteConfigFailure(true);
    EXPECT_THROW(EventAnalytics::getRemoteConfigsValueAsString("forcedAB"), EventAnalyticsError);
}

TEST_F(AnalyticsTest, MobileAnalyticsFinishesInitialisingOnTheNextFrame) {
    int finished = 0;
    // Counts the signal, which has to fire in the step after initialize and not inside the call.
    MobileAnalytics::initializationFinished().connect([&] { ++finished; });
    MobileAnalytics::initialize();
    EXPECT_FALSE(MobileAnalytics::isInitialized());
    engine.step(0.1f);
    EXPECT_TRUE(MobileAnalytics::isInitialized());
    EXPECT_EQ(finished, 1);
    MobileAnalytics::setUserAttribute("cohort", "7");
    MobileAnalytics::trackProgressionEvent(ProgressionType::Started, "Levels", "12");
    MobileAnalytics::trackProgressionEvent(ProgressionType::Completed, "Level7", "Step2", 3);
    EXPECT_EQ(MobileAnalytics::userAttributes().at("cohort"), "7");
    // The end of initialisation is a record too, although no caller made it. It stands between
    // initialize and the first call after the step.
    EXPECT_EQ(
        ServiceLog::texts("MobileAnalytics"),
        (std::vector<std::string>{"MobileAnalytics.initialize()", "MobileAnalytics.initializationFinished()",
                                  "MobileAnalytics.setUserAttribute(cohort, 7)",
                                  "MobileAnalytics.trackProgressionEvent(Started, Levels, 12)",
                                  "MobileAnalytics.trackProgressionEvent(Completed, Level7, Step2, 3)"}));
}

TEST_F(AnalyticsTest, RecordsAreAppendedAsJsonLinesInTheDataFolder) {
    // Moves the clock and the frame count away from zero first, so that the frame 1 and the time
    // 0.5 found below cannot be mere defaults.
    engine.step(0.5f);
    EventAnalytics::addDesignEvent("first \"quoted\"");
    MobileAnalytics::trackProgressionEvent(ProgressionType::Failed, "Levels", "3");
    // The file is read while the service may still hold it open, with no reset or flush in
    // between. The test therefore needs every record to reach the file within the call that makes
    // it.
    std::ifstream in(ServiceLog::file());
    ASSERT_TRUE(in) << ServiceLog::file();
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "EventAnalytics");
    EXPECT_EQ(lines[0]["call"], "addDesignEvent");
    // The quotes inside the argument have to be escaped in the file, or the line would not parse
    // back to the same text.
    EXPECT_EQ(lines[0]["args"], nlohmann::json::array({"first \"quoted\""}));
    EXPECT_EQ(lines[0]["frame"], 1);
    EXPECT_FLOAT_EQ(lines[0]["time"].get<float>(), 0.5f);
    EXPECT_EQ(lines[1]["args"], nlohmann::json::array({"Failed", "Levels", "3"}));
    EXPECT_EQ(ServiceLog::file(), folder_ / "analytics.jsonl");
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnceAndRecordingGoesOn) {
    // No folder can be created under /proc, not even by a privileged user, so each attempt to
    // append fails.
    setDataFolder("/proc/pp-no-such-folder");
    LogCapture log;
    EventAnalytics::addDesignEvent("a");
    EventAnalytics::addDesignEvent("b");
    // Two failed records give one message, so a lasting fault does not flood the log. The list in
    // memory does not depend on the file and holds both calls.
    EXPECT_EQ(log.count("ServiceLog: cannot append"), 1u);
    EXPECT_EQ(ServiceLog::callsOf("EventAnalytics").size(), 2u);
}

// Returns the lines without their newline. A last line that lacks one is returned like the others,
// and a file that cannot be opened gives an empty list.
std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Looks at the last byte itself, because fileLines cannot tell a finished last line from an
// unfinished one. The function returns void since ASSERT_FALSE leaves it with a plain return; the
// calling test goes on after such a failure.
void expectEveryLineIsARecord(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    for (const std::string& line : fileLines(path))
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST_F(AnalyticsTest, ALastLineCutShortByAnEarlierRunIsSetAsideBeforeTheNextRecord) {
    const std::string whole =
        R"({"time":0,"frame":0,"service":"EventAnalytics","call":"initialize","args":[]})";
    // Breaks off inside a string and has no newline. A record appended directly behind it would
    // merge with it into one line that does not parse.
    const std::string torn = R"({"time":1.5,"frame":90,"service":"Even)";
    // Nothing has been recorded yet, so the folder may not exist, and an ofstream does not create
    // folders.
    std::filesystem::create_directories(folder_);
    {
        // The block closes the stream, which puts the bytes on disk before the service opens the
        // same file.
        std::ofstream out(folder_ / "analytics.jsonl", std::ios::binary);
        out << whole << '\n' << torn;
    }
    LogCapture log;
    EventAnalytics::addDesignEvent("after the crash");
    EventAnalytics::addDesignEvent("and on");
    expectEveryLineIsARecord(ServiceLog::file());
    const std::vector<std::string> lines = fileLines(ServiceLog::file());
    // The whole record from before and the two new ones; the torn piece is no longer among them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], whole);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["args"], nlohmann::json::array({"after the crash"}));
    // The piece is moved to a file of its own and not thrown away, so whatever it still says can
    // be read.
    EXPECT_EQ(fileLines(folder_ / "analytics.jsonl.torn"), std::vector<std::string>{torn});
    EXPECT_EQ(log.count("ended in a line cut short"), 1u);

    // A file that is one torn line and nothing else is cut to nothing.
    ServiceLog::reset();
    {
        // Replaces the content with the torn piece alone. There is no earlier newline to cut back
        // to, so the cut has to go to the very start of the file.
        std::ofstream out(folder_ / "analytics.jsonl", std::ios::binary | std::ios::trunc);
        out << torn;
    }
    EventAnalytics::addDesignEvent("alone");
    ASSERT_EQ(fileLines(ServiceLog::file()).size(), 1u);
    expectEveryLineIsARecord(ServiceLog::file());
}

TEST_F(AnalyticsTest, ARecordTheDiskCannotTakeWholeLeavesNoPartOfItself) {
    EventAnalytics::addDesignEvent("fits");
    // The size with one whole record, to which the file must return after the failed write.
    const auto size = std::filesystem::file_size(ServiceLog::file());
    LogCapture log;
    {
        // As on a full disk: the next write stops 10 bytes in.
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is changed in the copy. The hard limit stays as it was, which lets
        // an ordinary process raise the soft limit again afterwards.
        rlimit lowered = saved;
        // If the file has 90 bytes, the limit is 100: the next record gets 10 bytes in and the
        // rest is refused. A limit equal to the size would refuse the whole write and leave no
        // partial record to remove.
        lowered.rlim_cur = size + 10;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write reports an error instead. Limit and handler belong to the whole
        // process, so both are put back before anything else is written.
        const auto handler = ::signal(SIGXFSZ, SIG_IGN);
        EventAnalytics::addDesignEvent("does not fit");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, handler);
    }
    // The 10 bytes that did get through have been cut off again, so the next record starts on a
    // fresh line.
    EXPECT_EQ(std::filesystem::file_size(ServiceLog::file()), size);
    EXPECT_EQ(log.count("ServiceLog: cannot append"), 1u);
    EventAnalytics::addDesignEvent("fits again");
    expectEveryLineIsARecord(ServiceLog::file());
    EXPECT_EQ(fileLines(ServiceLog::file()).size(), 2u);
    EXPECT_EQ(ServiceLog::callsOf("EventAnalytics").size(), 3u) << "the record in memory goes on";
}

TEST_F(AnalyticsTest, OnlyTheLatestCallsAreKeptInMemoryWhileTheFileGetsThemAll) {
    EXPECT_EQ(ServiceLog::keptCalls(), 4096u);
    ServiceLog::setKeptCalls(3);
    // With room for three, the records e1 and e2 are pushed out of memory by e4 and e5, while the
    // file keeps all five.
    for (int i = 1; i <= 5; ++i)
        EventAnalytics::addDesignEvent("e" + std::to_string(i));
    EXPECT_EQ(ServiceLog::texts(), (std::vector<std::string>{"EventAnalytics.addDesignEvent(e3)",
                                                             "EventAnalytics.addDesignEvent(e4)",
                                                             "EventAnalytics.addDesignEvent(e5)"}));
    EXPECT_EQ(fileLines(ServiceLog::file()).size(), 5u);
    // Lowering the bound drops the oldest calls at once and does not wait for the next record.
    ServiceLog::setKeptCalls(1);
    EXPECT_EQ(ServiceLog::texts(), std::vector<std::string>{"EventAnalytics.addDesignEvent(e5)"});
    // Zero is a valid bound: the kept call goes, and a new one is not held either.
    ServiceLog::setKeptCalls(0);
    EventAnalytics::addDesignEvent("e6");
    EXPECT_TRUE(ServiceLog::calls().empty());

    // The default bound holds over a long run.
    ServiceLog::reset();
    // Turned off because 10000 records are needed only to pass the bound of 4096, not on disk. The
    // bound itself was 0 a moment ago, so the count below also shows that reset restores the
    // default.
    ServiceLog::setFileEnabled(false);
    for (int i = 0; i < 10000; ++i)
        EventAnalytics::addDesignEvent("level");
    EXPECT_EQ(ServiceLog::calls().size(), 4096u);
}

TEST_F(AnalyticsTest, TheFileIsRotatedBetweenRecordsKeepingABoundedNumberOfWholeOldFiles) {
    // 4 shifted left by 20 is 4194304 bytes, or 4 MiB.
    EXPECT_EQ(ServiceLog::rotateBytes(), size_t(4) << 20);
    ServiceLog::setRotateBytes(400);
    // A record from an earlier run stays with the file it is in.
    EventAnalytics::addDesignEvent("earlier");
    ServiceLog::reset();
    // Set again after the reset, so that the rotation below works with 400 bytes whatever the
    // reset did to the setting.
    ServiceLog::setRotateBytes(400);
    // In the format of the torn-line test such a record takes somewhat under 100 bytes, so a file
    // holds about four. Sixty records thus fill far more files than are kept.
    const int records = 60;
    for (int i = 0; i < records; ++i)
        EventAnalytics::addDesignEvent("e" + std::to_string(i));
    // Newest last: the old files from the oldest kept, then the current one.
    std::vector<std::string> events;
    // Counts down because a higher number means an older file: the walk begins with the oldest one
    // kept and ends at 0, which stands for the current file. The events are then collected in the
    // order in which they were made.
    for (int n = ServiceLog::kKeptOldFiles; n >= 0; --n) {
        const std::filesystem::path path = n == 0 ? ServiceLog::file() : ServiceLog::oldFile(n);
        SCOPED_TRACE(path.string());
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_LE(std::filesystem::file_size(path), 400u);
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << "an old file ends with a whole record";
        for (const std::string& line : fileLines(path))
            events.push_back(nlohmann::json::parse(line)["args"][0].get<std::string>());
    }
    // The next number up must not exist, which shows that the oldest file is removed and not just
    // renamed further.
    EXPECT_FALSE(std::filesystem::exists(ServiceLog::oldFile(ServiceLog::kKeptOldFiles + 1)));
    ASSERT_FALSE(events.empty());
    // With 60 records of which, say, 15 are left, the loop below expects e45 first and e59 last.
    // The record named earlier must have been rotated out too, since it would not fit that
    // sequence.
    ASSERT_LT(events.size(), size_t(records)) << "the oldest records were dropped";
    // What is kept is the latest records, in order, with none missing between them.
    for (size_t k = 0; k < events.size(); ++k)
        EXPECT_EQ(events[k], "e" + std::to_string(records - int(events.size()) + int(k)));

    // A record longer than the limit gets a file of its own.
    const std::string huge(600, 'x');
    // With 600 characters in its argument, this record is over the limit by itself. It must
    // neither be split nor share a file; the record after it then causes a rotation, which moves
    // it to old file 1.
    EventAnalytics::addDesignEvent(huge);
    EventAnalytics::addDesignEvent("after");
    ASSERT_EQ(fileLines(ServiceLog::oldFile(1)).size(), 1u);
    EXPECT_NE(fileLines(ServiceLog::oldFile(1))[0].find(huge), std::string::npos);
    EXPECT_EQ(fileLines(ServiceLog::file()).size(), 1u);
}

// The descriptors of this process that are open on `path`.
int openDescriptorsOn(const std::filesystem::path& path) {
    // Linux lists each open descriptor as a link in /proc/self/fd. The link text is compared with
    // the path as written, so callers pass a canonical path; a relative one would not match. An
    // entry whose link cannot be read is skipped, and an unreadable directory gives 0.
    int count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkError;
        const auto target = std::filesystem::read_symlink(entry.path(), linkError);
        count += !linkError && target == path;
    }
    return count;
}

TEST_F(AnalyticsTest, TheFileStaysOpenBetweenRecordsAndFollowsTheDataFolder) {
    EventAnalytics::addDesignEvent("one");
    EventAnalytics::addDesignEvent("two");
    // Resolved while the file exists, which canonical requires, and kept for the checks after the
    // folder has changed.
    const auto first = std::filesystem::canonical(ServiceLog::file());
    // Two records and one descriptor: the file is neither opened anew for each record nor left
    // open twice.
    EXPECT_EQ(openDescriptorsOn(first), 1);

    const std::filesystem::path other = folder_ / "other";
    setDataFolder(other);
    // The change of folder takes effect with this record: it goes to the new file, and the old one
    // keeps its two lines.
    EventAnalytics::addDesignEvent("three");
    EXPECT_EQ(fileLines(first).size(), 2u);
    ASSERT_EQ(fileLines(other / "analytics.jsonl").size(), 1u);
    EXPECT_EQ(openDescriptorsOn(first), 0) << "the old file is closed";
    ServiceLog::reset();
    // A reset also closes the file, so no descriptor outlives it.
    EXPECT_EQ(openDescriptorsOn(std::filesystem::canonical(other / "analytics.jsonl")), 0);
}

}  // namespace
}  // namespace engine
