/*
 * Drives the Settings store through real files in a temporary folder: values are written, saved
 * and loaded again, saves are cut short or made to fail, and files are corrupt, partly wrong,
 * unreadable or too large. A restart is played by opening a second store on the same path, so what
 * it returns is what reached the disk. Stores made by open() report into one shared list of
 * errors, which tests clear before a step whose reports they count. Tests of the process-wide
 * store swap it out first and put the previous one back.
 */
#include "engine/settings/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/settings/data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// A file that cannot be opened reads as an empty string, so comparisons against known content fail
// rather than throw.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The length comes from the view, so NUL bytes inside the content
// are written too.
void writeBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Floats are compared by their bits because == cannot do it: a NaN is unequal to itself, and 0
// equals -0.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Gives each test an empty folder, the path of a settings file that does not exist yet, and a list
// that collects what the stores report.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a string of our own that can be
        // written to.
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Others may look in: the unprivileged save below needs to reach the folder.
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        file_ = folder_ / "settings.json";
    }

    void TearDown() override {
        // The error code overloads keep the clean-up from throwing. Owner rights are added back
        // first, because a folder without write permission would not let its entries be deleted.
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }

    // Every call loads the file afresh. The reporter holds a pointer to the fixture, so a store
    // must not outlive the test.
    std::unique_ptr<Settings> open(const fs::path& file) {
        return std::make_unique<Settings>(file, [this](std::string message) { errors_.push_back(message); });
    }
    std::unique_ptr<Settings> open() { return open(file_); }

    // Directory order is unspecified, so the names are sorted to let tests compare them with a
    // fixed list or by index.
    std::vector<std::string> folderEntries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> folderEntries() const { return folderEntries(folder_); }

    fs::path folder_;
    fs::path file_;
    // Shared by all the stores of a test and in the order reported. It keeps growing until a test
    // clears it.
    std::vector<std::string> errors_;
};

// ---- Round trips ----------------------------------------------------------------------------------

std::vector<float> edgeFloats() {
    const auto lim = std::numeric_limits<float>();
    // 16777217 is 2^24 + 1, which a float cannot hold; it rounds to 16777216, so two entries carry
    // the same value. That does no harm, as the keys are made from the index.
    std::vector<float> values = {0.f,
                                 -0.f,
                                 0.1f,
                                 1.f / 3.f,
                                 2.f,
                                 -7.f,
                                 16777216.f,
                                 16777217.f,
                                 123456789.f,
                                 1e10f,
                                 3.4028235e38f,
                                 std::nextafter(1.f, 2.f),
                                 lim.min(),
                                 lim.denorm_min(),
                                 -lim.denorm_min(),
                                 lim.max(),
                                 lim.lowest(),
                                 lim.epsilon(),
                                 lim.infinity(),
                                 -lim.infinity(),
                                 lim.quiet_NaN(),
                                 std::bit_cast<float>(0xffc00000u),   // negative quiet NaN
                                 std::bit_cast<float>(0x7fc12345u),   // NaN with a payload
                                 std::bit_cast<float>(0x7f800001u)};  // signalling NaN
    // A spread of bit patterns over the whole range, from a fixed xorshift sequence.
    std::uint32_t state = 2463534242u;
    // The fixed seed gives the same 4000 values on each run, so a failing index can be looked up
    // again. These shifts never turn a nonzero state into zero, so the sequence does not get
    // stuck.
    for (int i = 0; i < 4000; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        values.push_back(std::bit_cast<float>(state));
    }
    return values;
}

// Keys that could be mistaken for paths, for JSON syntax or for the names of the file's own
// sections. They must differ from each other, since the round trip test counts them. The text with
// a NUL is given its length, 10, because a plain literal would end at the NUL.
std::vector<std::string> oddKeys() {
    return {"",
            "\"",
            "\\",
            "key with \"quotes\" and \\backslashes\\",
            "日本語のキー",
            "emoji 🎉 key",
            "../../../etc/passwd",
            "/absolute/path",
            "C:\\windows\\path",
            "line\nbreak\ttab\rreturn",
            std::string("nul\0inside", 10),
            "\x01\x1f\x7f",
            std::string(10000, 'k'),
            "settings.json",
            "ints",
            "format",
            "\xf4\x8f\xbf\xbf"};  // U+10FFFF, the last code point
}

// Values that need escaping, are very long or look like a settings file themselves.
std::vector<std::string> oddStrings() {
    return {"",
            "plain",
            "quote \" backslash \\ slash /",
            "line\nbreak\ttab\rreturn\bback\fform",
            "\x01\x02\x1f",
            "ünïcödé ✓ 𝄞",
            std::string("nul\0inside", 10),
            std::string(100000, 'v'),
            "{\"format\": 1, \"ints\": {}}"};
}

TEST_F(SettingsTest, EveryTypeRoundTripsAcrossARestart) {
    const std::vector<std::int32_t> ints = {
        0, 1, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    const std::vector<float> floats = edgeFloats();
    const std::vector<std::string> keys = oddKeys();
    const std::vector<std::string> strings = oddStrings();
    {
        // The inner scope destroys this store before the file is loaded again, so the second one
        // can get its values only from the disk.
        auto settings = open();
        for (std::size_t i = 0; i < ints.size(); ++i)
            settings->setInt("int " + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            settings->setFloat("float " + std::to_string(i), floats[i]);
        // The value is the key's index, so two keys that got mixed up would show as a wrong
        // number.
        for (std::size_t i = 0; i < keys.size(); ++i)
            settings->setInt(keys[i], static_cast<std::int32_t>(i));
        for (std::size_t i = 0; i < strings.size(); ++i)
            settings->setString("string " + std::to_string(i), strings[i]);
        ASSERT_TRUE(settings->save().ok);
    }

    auto reloaded = open();
    EXPECT_THAT(errors_, IsEmpty());
    // The sum holds only because no name occurs in two of the groups; a lost key or two merged
    // ones would make the count smaller.
    EXPECT_EQ(reloaded->keyCount(), ints.size() + floats.size() + keys.size() + strings.size());
    for (std::size_t i = 0; i < ints.size(); ++i) {
        // The default of 7 is not among the integers written, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(reloaded->getInt("int " + std::to_string(i), 7), ints[i]);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float back = reloaded->getFloat("float " + std::to_string(i), 7.f);
        // Comparing bits also checks the sign of zero and the payload of each NaN.
        EXPECT_EQ(bitsOf(back), bitsOf(floats[i])) << "float #" << i << " " << floats[i];
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(reloaded->getInt(keys[i], -1), static_cast<std::int32_t>(i)) << "key #" << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(reloaded->getString("string " + std::to_string(i), "missing"), strings[i])
            << "string #" << i;
    }
}

TEST_F(SettingsTest, SavedFileIsPlainJsonAndTheOnlyFileWritten) {
    auto settings = open();
    for (const std::string& key : oddKeys())
        settings->setString(key, "value");
    settings->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    settings->setFloat("inf", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(settings->save().ok);

    // Keys never become paths, and NaN or infinity do not leave the file unreadable to a standard parser.
    EXPECT_THAT(folderEntries(), ElementsAre("settings.json"));
    // accept() parses the whole text strictly, and standard JSON has no literal for NaN or
    // infinity.
    EXPECT_TRUE(nlohmann::json::accept(readBytes(file_)));
}

// JSON has one kind of number, so 2.0 written as a bare 2 would look like an integer at the next
// load. Getting the default of -1 from getInt shows that the key is still a float.
TEST_F(SettingsTest, WholeFloatsStayFloatsAfterARestart) {
    {
        auto settings = open();
        settings->setFloat("whole", 2.f);
        settings->setFloat("huge", 1e30f);
        ASSERT_TRUE(settings->save().ok);
    }
    auto reloaded = open();
    EXPECT_EQ(reloaded->getFloat("whole"), 2.f);
    EXPECT_EQ(reloaded->getInt("whole", -1), -1);
    EXPECT_EQ(reloaded->getFloat("huge"), 1e30f);
}

TEST_F(SettingsTest, FirstSaveCreatesTheMissingDataFolder) {
    // Two levels are missing here, so creating only the last folder would not be enough.
    const fs::path nested = folder_ / "not" / "there" / "settings.json";
    auto settings = open(nested);
    // A folder that does not exist is no error when loading; it is made when there is something to
    // save.
    EXPECT_THAT(errors_, IsEmpty());
    settings->setString("name", "Ada");
    ASSERT_TRUE(settings->save().ok);
    EXPECT_EQ(open(nested)->getString("name"), "Ada");
}

// ---- Reads, types and deletion ------------------------------------------------------------------

TEST_F(SettingsTest, ReadingAnotherTypeGivesTheDefault) {
    auto settings = open();
    settings->setInt("int", 7);
    settings->setFloat("float", 2.5f);
    settings->setString("string", "text");

    // Numbers are not converted between types: the stored 7 is not read as 7.0, and the caller's
    // default comes back instead.
    EXPECT_EQ(settings->getFloat("int", 9.f), 9.f);
    EXPECT_EQ(settings->getString("int", "d"), "d");
    EXPECT_EQ(settings->getInt("float", -3), -3);
    // Without a default from the caller, a mismatch reads as an empty string here and as 0 for the
    // integer below.
    EXPECT_EQ(settings->getString("float"), "");
    EXPECT_EQ(settings->getInt("string"), 0);
    EXPECT_EQ(settings->getFloat("string", 1.5f), 1.5f);
    EXPECT_EQ(settings->getInt("missing", 5), 5);
    // Written values are there at once, before any save.
    EXPECT_EQ(settings->getInt("int"), 7);
    EXPECT_EQ(settings->getFloat("float"), 2.5f);
    EXPECT_EQ(settings->getString("string"), "text");
}

// A key has one type at a time. Had the old int or float stayed behind, the file would hold the
// key in several sections and the reload would count or report more than one.
TEST_F(SettingsTest, WritingAnotherTypeReplacesTheValue) {
    auto settings = open();
    settings->setInt("key", 7);
    settings->setFloat("key", 2.5f);
    EXPECT_EQ(settings->getInt("key", -1), -1);
    EXPECT_EQ(settings->getFloat("key"), 2.5f);
    settings->setString("key", "now text");
    ASSERT_TRUE(settings->save().ok);

    auto reloaded = open();
    EXPECT_EQ(reloaded->keyCount(), 1u);
    EXPECT_EQ(reloaded->getFloat("key", -1.f), -1.f);
    EXPECT_EQ(reloaded->getString("key"), "now text");
}

TEST_F(SettingsTest, DeletedKeysStayDeletedAcrossARestart) {
    auto settings = open();
    EXPECT_FALSE(settings->hasKey("a"));
    settings->setInt("a", 1);
    settings->setFloat("b", 2.f);
    settings->setString("c", "3");
    EXPECT_TRUE(settings->hasKey("a"));
    ASSERT_TRUE(settings->save().ok);

    settings->deleteKey("a");
    // Deleting a key that does not exist does nothing, and the save after it still succeeds.
    settings->deleteKey("never there");
    EXPECT_FALSE(settings->hasKey("a"));
    EXPECT_EQ(settings->getInt("a", 9), 9);
    ASSERT_TRUE(settings->save().ok);
    {
        // The deletion has to reach the file as well, and the neighbouring keys must survive it.
        auto reloaded = open();
        EXPECT_FALSE(reloaded->hasKey("a"));
        EXPECT_TRUE(reloaded->hasKey("b"));
        EXPECT_TRUE(reloaded->hasKey("c"));
    }

    // Takes effect in memory at once; the file follows at the save below.
    settings->deleteAll();
    EXPECT_EQ(settings->keyCount(), 0u);
    EXPECT_FALSE(settings->hasKey("b"));
    ASSERT_TRUE(settings->save().ok);
    EXPECT_EQ(open()->keyCount(), 0u);
}

TEST_F(SettingsTest, TextThatIsNotUtf8IsRefusedAndReported) {
    // In order: a byte that never occurs in UTF-8, an overlong form of NUL, a surrogate (U+D800),
    // a value past the last code point (U+110000), a sequence cut off after two of three bytes,
    // and a stray continuation byte after good text.
    const std::vector<std::string> invalid = {"\xff",     "\xc0\x80",    "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                              "\xe6\x97", "ok then \x80"};
    auto settings = open();
    for (const std::string& text : invalid) {
        SCOPED_TRACE(::testing::PrintToString(text));
        errors_.clear();
        // The text is tried once as a key and once as a value. Each attempt is dropped and
        // reported on its own, which makes the two errors counted below.
        settings->setInt(text, 1);
        settings->setString("value", text);
        EXPECT_FALSE(settings->hasKey(text));
        EXPECT_FALSE(settings->hasKey("value"));
        ASSERT_THAT(errors_, SizeIs(2));
        EXPECT_THAT(errors_[0], HasSubstr("not valid UTF-8"));
        EXPECT_THAT(errors_[1], HasSubstr("not valid UTF-8"));
    }
    // What was refused never reaches the file, so it still loads.
    settings->setInt("fine", 1);
    ASSERT_TRUE(settings->save().ok);
    errors_.clear();
    EXPECT_EQ(open()->getInt("fine"), 1);
    EXPECT_THAT(errors_, IsEmpty());
}

// ---- Auto-save ----------------------------------------------------------------------------------

TEST_F(SettingsTest, AutoSaveIsOffByDefault) {
    auto settings = open();
    EXPECT_FALSE(settings->autoSave());
    settings->setInt("unsaved", 1);
    // The second store sees only the file, so it shows that the change stayed in memory.
    EXPECT_FALSE(open()->hasKey("unsaved"));
}

TEST_F(SettingsTest, AutoSaveWritesEveryChangeAtOnce) {
    auto settings = open();
    // No save() is called from here on, so whatever the newly opened stores see was written by the
    // setters and deletes themselves.
    settings->setAutoSave(true);
    settings->setInt("a", 1);
    settings->setString("b", "two");
    EXPECT_EQ(open()->getInt("a"), 1);
    settings->deleteKey("a");
    EXPECT_FALSE(open()->hasKey("a"));
    settings->deleteAll();
    EXPECT_EQ(open()->keyCount(), 0u);
}

// ---- Interrupted and failed saves ---------------------------------------------------------------

TEST_F(SettingsTest, SaveInterruptedBeforeTheRenameLosesNothingSavedBefore) {
    auto settings = open();
    settings->setInt("kept", 1);
    ASSERT_TRUE(settings->save().ok);
    // Kept as raw bytes, so that even a rewrite with equal values but another layout would be
    // noticed.
    const std::string before = readBytes(file_);

    settings->setInt("kept", 2);
    settings->setInt("new", 3);
    // A hook that returns false stops the save after the temporary file is written and before it
    // is renamed over the real one, much as a crash at that moment would.
    settings->setBeforeRenameHook([] { return false; });
    const SaveResult interrupted = settings->save();
    EXPECT_FALSE(interrupted.ok);
    EXPECT_THAT(interrupted.error, HasSubstr("interrupted"));

    // The new data went only to the temporary file; the saved file is exactly what it was.
    EXPECT_EQ(readBytes(file_), before);
    const std::vector<std::string> entries = folderEntries();
    // The temporary file stays behind, as it would after a crash; the next load is what clears it
    // away.
    ASSERT_THAT(entries, SizeIs(2));
    EXPECT_EQ(entries[0], "settings.json");
    EXPECT_THAT(entries[1], StartsWith("settings.json.tmp-"));

    // The interrupted save may have reported an error, which must not be counted against the
    // restart.
    errors_.clear();
    {
        auto restarted = open();
        EXPECT_THAT(errors_, IsEmpty());
        EXPECT_EQ(restarted->getInt("kept"), 1);
        EXPECT_FALSE(restarted->hasKey("new"));
    }

    // The changes are still pending, so the next save writes them.
    settings->setBeforeRenameHook({});
    // Nothing is set again before this save; the store still remembers that it has unsaved
    // changes.
    ASSERT_TRUE(settings->save().ok);
    auto restarted = open();
    EXPECT_EQ(restarted->getInt("kept"), 2);
    EXPECT_EQ(restarted->getInt("new"), 3);
}

// Runs `settings.save()` as an unprivileged user, since root writes into read-only folders regardless.
SaveResult saveAsUnprivilegedUser(Settings& settings) {
    // Without root rights the folder's permissions already apply, so no second process is needed.
    if (::geteuid() != 0) return settings.save();
    int channel[2];
    // Trouble in the helper is returned as ok. The caller expects a failed save, so its check
    // fails and the text says why, rather than the trouble passing for the expected failure.
    if (::pipe(channel) != 0) return {true, "pipe failed"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t kNobody = 65534;
        // The group has to go first: once the user is no longer root, the process may not change
        // its group. _exit leaves the child without running the test program's exit handlers.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        // The child works on its own copy of the store, so the one in the parent does not learn
        // how this save went.
        const SaveResult result = settings.save();
        // The reply is one digit for ok followed by the error text, so a failure with the error
        // "abc" travels as "0abc".
        const std::string reply = (result.ok ? "1" : "0") + result.error;
        const ssize_t written = ::write(channel[1], reply.data(), reply.size());
        ::_exit(written == static_cast<ssize_t>(reply.size()) ? 0 : 3);
    }
    ::close(channel[1]);
    std::string reply;
    char chunk[512];
    // read returns 0 only when every write end is closed, which is why the parent closes its own
    // first. Reading comes before waitpid so that a child with a long reply cannot block on a full
    // pipe while the parent waits for it.
    for (ssize_t count; (count = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        reply.append(chunk, count);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 2 means the rights could not be dropped, 3 that the reply was not written in full.
    // An empty reply lacks even the ok digit read below.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || reply.empty()) {
        return {true, "the unprivileged save did not run"};
    }
    return {reply[0] == '1', reply.substr(1)};
}

TEST_F(SettingsTest, SaveIntoUnwritableFolderFailsAndKeepsTheOldFile) {
    auto settings = open();
    settings->setInt("a", 1);
    ASSERT_TRUE(settings->save().ok);
    const std::string before = readBytes(file_);

    settings->setInt("a", 2);
    // Creating and renaming files needs write permission on the folder, not on the file, so taking
    // it away there is what makes the save fail.
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const SaveResult result = saveAsUnprivilegedUser(*settings);
    // Given back before the checks, so the folder can be cleaned up whatever they find.
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);

    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr("Permission denied"));
    EXPECT_EQ(readBytes(file_), before);
    // No temporary file may be left over from the failed attempt.
    EXPECT_THAT(folderEntries(), ElementsAre("settings.json"));
}

// Lowers the largest file this process may write, so writes fail as on a full disk.
class FileSizeLimit {
  public:
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        // Going over the limit sends SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error that the store can handle.
        savedHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    // Puts back both the limit and the signal handler, as they apply to the whole process and not
    // just to this test.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, savedHandler_);
    }

  private:
    rlimit saved_{};
    sighandler_t savedHandler_ = SIG_DFL;
};

TEST_F(SettingsTest, SaveThatCannotWriteEverythingFailsAndKeepsTheOldFile) {
    auto settings = open();
    settings->setInt("a", 1);
    ASSERT_TRUE(settings->save().ok);
    const std::string before = readBytes(file_);

    // The value alone is 100000 bytes, far over the limit of 4096 set below, so the write must
    // stop partway.
    settings->setString("big", std::string(100000, 'x'));
    SaveResult result;
    {
        // The limit covers just the save, because it would also hit other files the process
        // writes, such as redirected test output.
        FileSizeLimit limit(4096);
        result = settings->save();
    }
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr("cannot write the temporary file"));
    EXPECT_THAT(errors_, ElementsAre(HasSubstr("could not save")));
    EXPECT_EQ(readBytes(file_), before);
    // Unlike a save interrupted before the rename, one that fails while writing removes its
    // temporary file.
    EXPECT_THAT(folderEntries(), ElementsAre("settings.json"));

    // The big value was kept in memory, so the same store can save it once there is room.
    ASSERT_TRUE(settings->save().ok);
    EXPECT_EQ(open()->getString("big").size(), 100000u);
}

// ---- Corrupt and unreadable files ----------------------------------------------------------------

struct CorruptCase {
    // Also used as the name of the case's folder, so it must be unique in the table and hold no
    // slash.
    const char* name;
    // A std::string with its own length, because the content may contain NUL bytes.
    std::string bytes;
    const char* reason;  // part of the reported error
};

// Each entry makes the whole file unusable, in contrast to badValueCases(), where only single
// entries are lost.
std::vector<CorruptCase> corruptCases() {
    // The top-level object counts as a level: 128 lists inside it make 129, one over the limit of
    // 128. The test of a file nested to the limit uses 127 and is accepted.
    return {
        {"garbage bytes", std::string("\x00\xff\xfe garbage", 12), "parse error"},
        {"empty file", "", "parse error"},
        {"truncated", "{\"format\": 1, \"ints\": {\"a\": 1", "parse error"},
        {"invalid UTF-8 in a string", "{\"format\": 1, \"strings\": {\"a\": \"\xff\"}}", "parse error"},
        {"top level array", "[1, 2, 3]", "top level is not an object"},
        {"no format", "{\"ints\": {}}", "\"format\" is missing"},
        {"later format", "{\"format\": 2, \"ints\": {}}", "\"format\" is missing or not 1"},
        {"number beyond a double", "{\"format\": 1, \"floats\": {\"a\": 1e400}}", "number overflow"},
        // Nested past what the content loader reads: refused before it is parsed or written back.
        {"kept section nested 70000 deep",
         "{\"format\": 1, \"ints\": {\"a\": 1}, \"quests\": " + std::string(70000, '[') +
             std::string(70000, ']') + "}",
         "nested deeper than the 128 levels"},
        {"section nested one level too deep",
         "{\"format\": 1, \"quests\": " + std::string(128, '[') + std::string(128, ']') + "}",
         "nested deeper than the 128 levels"},
    };
}

TEST_F(SettingsTest, CorruptFileIsSetAsideReportedAndTheStoreStartsEmpty) {
    for (const CorruptCase& corrupt : corruptCases()) {
        SCOPED_TRACE(corrupt.name);
        // With a folder per case the numbering of files set aside starts at 1 each time.
        const fs::path folder = folder_ / corrupt.name;
        fs::create_directory(folder);
        const fs::path file = folder / "settings.json";
        writeBytes(file, corrupt.bytes);
        errors_.clear();

        auto settings = open(file);
        EXPECT_EQ(settings->keyCount(), 0u);
        // One file gives one report, which names the file, the reason and where the content went.
        ASSERT_THAT(errors_, SizeIs(1));
        EXPECT_THAT(errors_[0], HasSubstr(file.string()));
        EXPECT_THAT(errors_[0], HasSubstr(corrupt.reason));
        EXPECT_THAT(errors_[0], HasSubstr("settings.json.corrupt-1"));
        // The file was moved rather than copied, so the old name is free for the next save.
        EXPECT_THAT(folderEntries(folder), ElementsAre("settings.json.corrupt-1"));
        // The content is kept byte for byte, so that it can still be looked at or repaired by
        // hand.
        EXPECT_EQ(readBytes(folder / "settings.json.corrupt-1"), corrupt.bytes);

        // The store goes on working and its next save starts a good file.
        settings->setInt("after", 1);
        ASSERT_TRUE(settings->save().ok);
        EXPECT_EQ(open(file)->getInt("after"), 1);
    }
}

TEST_F(SettingsTest, SecondCorruptFileDoesNotReplaceTheFirstOneSetAside) {
    writeBytes(file_, "first garbage");
    // The returned store is dropped at once; loading alone is enough to set the file aside.
    open();
    writeBytes(file_, "second garbage");
    open();
    writeBytes(file_, "third garbage");
    open();

    EXPECT_THAT(errors_, SizeIs(3));
    EXPECT_THAT(folderEntries(),
                ElementsAre("settings.json.corrupt-1", "settings.json.corrupt-2", "settings.json.corrupt-3"));
    // The numbers follow the order of the failures: each load takes the next free one, and the
    // older files keep their content.
    EXPECT_EQ(readBytes(folder_ / "settings.json.corrupt-1"), "first garbage");
    EXPECT_EQ(readBytes(folder_ / "settings.json.corrupt-2"), "second garbage");
    EXPECT_EQ(readBytes(folder_ / "settings.json.corrupt-3"), "third garbage");
}

TEST_F(SettingsTest, FileNestedToTheContentLimitIsReadAndItsSectionKept) {
    // The top-level object and 127 lists inside it: as deep as the content loader reads.
    const std::string deep = std::string(127, '[') + std::string(127, ']');
    writeBytes(file_, "{\"format\": 1, \"ints\": {\"a\": 1}, \"quests\": " + deep + "}");
    auto settings = open();
    EXPECT_THAT(errors_, IsEmpty());
    EXPECT_EQ(settings->getInt("a"), 1);
    ASSERT_THAT(settings->keptSections(), SizeIs(1));
    // The section is held as JSON text, and the test compares it with what was in the file.
    EXPECT_EQ(settings->keptSections()[0].json, deep);
}

// ---- Bad values in a readable file --------------------------------------------------------------------

struct BadValueCase {
    // Names the folder of the case too, so the same limits apply as for corrupt files.
    const char* name;
    std::string bytes;   // besides the bad value, "level" 7 among the ints and "name" "Ann" among the strings
    const char* reason;  // part of the one reported line
    // "level" and "name" make 2. It is 3 where the file also has a good "b", or where a key found
    // twice is kept once.
    std::size_t keys;    // the keys kept
};

std::vector<BadValueCase> badValueCases() {
    // The ints and strings already have an entry, so text added there must start with a comma;
    // floats start empty and need none. For example, file(", \"a\": 1.5", "", "") gives the ints
    // {"level": 7, "a": 1.5}.
    const auto file = [](std::string ints, std::string floats, std::string strings) {
        return "{\"format\": 1, \"ints\": {\"level\": 7" + ints + "}, \"floats\": {" + floats +
               "}, \"strings\": {\"name\": \"Ann\"" + strings + "}}";
    };
    // The integer cases lie one step outside the range: 2147483648 is 2^31 and -2147483649 is
    // -2^31 - 1. 1e39 and -3.5e38 are fine as doubles but beyond the largest float, about 3.4e38.
    // A bare 1 among the floats is refused because it has no fraction or exponent.
    return {
        {"string in ints", file(", \"a\": \"1\"", "", ""), "\"ints\".\"a\" is not a 32-bit integer", 2},
        {"int beyond 32 bits", file(", \"a\": 2147483648", "", ""), "\"ints\".\"a\" is not a 32-bit integer",
         2},
        {"int below 32 bits", file(", \"a\": -2147483649", "", ""), "\"ints\".\"a\" is not a 32-bit integer",
         2},
        {"float in ints", file(", \"a\": 1.5", "", ""), "\"ints\".\"a\" is not a 32-bit integer", 2},
        {"int in floats", file("", "\"a\": 1, \"b\": 0.5", ""), "\"floats\".\"a\" is not a float", 3},
        {"float beyond range", file("", "\"a\": 1e39, \"b\": 0.5", ""), "\"floats\".\"a\" is not a float", 3},
        {"float below range", file("", "\"a\": -3.5e38, \"b\": 0.5", ""), "\"floats\".\"a\" is not a float",
         3},
        {"text in floats", file("", "\"a\": \"1.5\"", ""), "\"floats\".\"a\" is not a float", 2},
        {"NaN text that is no NaN", file("", "\"a\": \"nan:00000000\"", ""),
         "\"floats\".\"a\" is not a float", 2},
        {"number in strings", file("", "", ", \"a\": 5"), "\"strings\".\"a\" is not a string", 2},
        {"key in two sections", file(", \"a\": 1", "", ", \"a\": \"x\""),
         "the key \"a\" appears in more than one of \"ints\", \"floats\" and \"strings\"; kept the one in "
         "\"ints\"",
         3},
        {"section not an object",
         "{\"format\": 1, \"ints\": {\"level\": 7}, \"floats\": [1], \"strings\": {\"name\": \"Ann\"}}",
         "\"floats\" is not an object", 2},
    };
}

TEST_F(SettingsTest, ABadValueIsDroppedWithOneLineAndEveryOtherKeyIsKept) {
    for (const BadValueCase& bad : badValueCases()) {
        SCOPED_TRACE(bad.name);
        const fs::path folder = folder_ / bad.name;
        fs::create_directory(folder);
        const fs::path file = folder / "settings.json";
        writeBytes(file, bad.bytes);
        errors_.clear();

        auto settings = open(file);
        // A single line per bad value also means that the load went on after it and found nothing
        // else wrong.
        ASSERT_THAT(errors_, SizeIs(1));
        EXPECT_THAT(errors_[0], HasSubstr(file.string()));
        EXPECT_THAT(errors_[0], HasSubstr(bad.reason));
        EXPECT_THAT(errors_[0], HasSubstr("kept the rest"));
        EXPECT_EQ(settings->keyCount(), bad.keys);
        // One neighbour comes from the ints and one from the strings, so the test sees that
        // sections before and after the bad one are read.
        EXPECT_EQ(settings->getInt("level"), 7);
        EXPECT_EQ(settings->getString("name"), "Ann");
        EXPECT_THAT(folderEntries(folder), ElementsAre("settings.json")) << "nothing is set aside";

        // What was kept is saved and read again without a word.
        settings->setInt("after", 1);
        ASSERT_TRUE(settings->save().ok);
        errors_.clear();
        auto reopened = open(file);
        // The dropped value is not written back, so the file saved here loads without a report.
        EXPECT_THAT(errors_, IsEmpty());
        EXPECT_EQ(reopened->getInt("level"), 7);
        EXPECT_EQ(reopened->getInt("after"), 1);
        // One more than before, for the key "after".
        EXPECT_EQ(reopened->keyCount(), bad.keys + 1);
    }
}

TEST_F(SettingsTest, AKeyInTwoSectionsKeepsTheInt) {
    writeBytes(
        file_,
        "{\"format\": 1, \"ints\": {\"a\": 1}, \"floats\": {\"a\": 2.5}, \"strings\": {\"a\": \"x\"}}");
    auto settings = open();
    // The float and the string each clash with the int, which gives two reports for the one key.
    EXPECT_THAT(errors_,
                ElementsAre(HasSubstr("kept the one in \"ints\""), HasSubstr("kept the one in \"ints\"")));
    EXPECT_EQ(settings->getInt("a"), 1);
}

// ---- Files that cannot be read --------------------------------------------------------------------

// A file that exists but cannot be read is left as it is: the store runs on defaults and never saves
// over it, and says so once when it is asked to.
TEST_F(SettingsTest, UnreadableFileIsReportedLeftInPlaceAndNeverSavedOver) {
    struct Case {
        const char* name;
        // Puts the unreadable thing at the given path. The lambdas capture the good content by
        // reference, so it has to be declared before the table and outlive it.
        std::function<void(const fs::path&)> make;
        // A simulated error is needed because root may read any file and a real disk fault cannot
        // be produced on demand. The folder case needs none, as reading a folder fails by itself.
        int fault;  // the read error the test seam gives, or 0
        const char* reason;
    };
    const std::string good = "{\"format\": 1, \"ints\": {\"level\": 502}}";
    const std::vector<Case> cases = {
        {"a folder in place of the file", [](const fs::path& file) { fs::create_directory(file); }, 0,
         "Is a directory"},
        {"a file the process may not read", [&good](const fs::path& file) { writeBytes(file, good); }, EACCES,
         "Permission denied"},
        {"a file the disk cannot read", [&good](const fs::path& file) { writeBytes(file, good); }, EIO,
         "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_ / c.name;
        fs::create_directory(folder);
        const fs::path file = folder / "settings.json";
        c.make(file);
        // A folder has no bytes to compare, so for that case only its being a folder is checked at
        // the end.
        const bool wasDirectory = fs::is_directory(file);
        const std::string before = wasDirectory ? "" : readBytes(file);
        errors_.clear();

        // Optional, so that the fault exists only in the cases that ask for one and can be ended
        // early.
        std::optional<Settings::ScopedReadFault> fault;
        if (c.fault != 0) fault.emplace(c.fault);
        auto settings = open(file);
        // Ended right after the load. The refusals below therefore come from what the store
        // remembers about its start, not from a read that still fails.
        fault.reset();
        EXPECT_EQ(settings->keyCount(), 0u);
        ASSERT_THAT(errors_, SizeIs(1));
        EXPECT_THAT(errors_[0], HasSubstr(file.string()));
        EXPECT_THAT(errors_[0], HasSubstr("cannot be read: " + std::string(c.reason)));
        EXPECT_THAT(errors_[0], HasSubstr("left it in place"));

        // Play goes on in memory; every save is refused, and reported once.
        for (int level = 1; level <= 5; ++level) {
            settings->setInt("level", level);
            // Odd levels go through save() and even ones through flush(), so both ways to the disk
            // are shown to be closed.
            const SaveResult saved = level % 2 ? settings->save() : settings->flush();
            EXPECT_FALSE(saved.ok);
            EXPECT_THAT(saved.error, HasSubstr("could not be read when the game started"));
        }
        // Writing in the background must not open a way around the refusal.
        settings->setWriteInBackground(true);
        settings->setInt("level", 6);
        EXPECT_FALSE(settings->save().ok);
        EXPECT_FALSE(settings->flush().ok);
        EXPECT_TRUE(settings->saveFailing());
        // Destroyed before the count, so that anything reported while the store shuts down is
        // included: one line from the load and one from the first refused save.
        settings.reset();
        ASSERT_THAT(errors_, SizeIs(2));
        EXPECT_THAT(errors_[1], HasSubstr("could not save"));
        EXPECT_THAT(errors_[1], HasSubstr(c.reason));

        EXPECT_THAT(folderEntries(folder), ElementsAre("settings.json"));
        EXPECT_EQ(fs::is_directory(file), wasDirectory);
        if (!wasDirectory) {
            EXPECT_EQ(readBytes(file), before) << "never saved over";
        }
    }
}

TEST_F(SettingsTest, AFileWithoutReadPermissionIsLeftInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file; the test seam covers this case";
    const std::string good = "{\"format\": 1, \"ints\": {\"level\": 502}}";
    writeBytes(file_, good);
    // The real counterpart of the simulated fault above: the system itself refuses the read.
    fs::permissions(file_, fs::perms::none);
    auto settings = open();
    ASSERT_THAT(errors_, ElementsAre(HasSubstr("cannot be read: Permission denied")));
    settings->setInt("level", 1);
    EXPECT_FALSE(settings->save().ok);
    // Read permission is needed again for the test to look at the content.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readBytes(file_), good);
}

TEST_F(SettingsTest, SectionsOfANewerVersionAreKeptAndWrittenBack) {
    // What a later version might add: sections of any JSON shape, numbers beyond float precision.
    const nlohmann::json future = {{"doubles", {{"pi", 3.141592653589793}, {"big", 9007199254740993LL}}},
                                   {"zz-list", nlohmann::json::array({1, "two", {{"three", nullptr}}})},
                                   {"quests", nlohmann::json::object()}};
    // Starts as a copy of the unknown sections and adds the ones the store knows, so the unknown
    // part can be compared on its own afterwards.
    nlohmann::json file = future;
    file["format"] = 1;
    file["ints"] = {{"level", 7}};
    writeBytes(file_, file.dump());

    auto settings = open();
    EXPECT_THAT(errors_, IsEmpty());
    EXPECT_EQ(settings->getInt("level"), 7);
    // The three unknown sections; "format" and "ints" are understood by the store and not counted
    // here.
    EXPECT_THAT(settings->keptSections(), SizeIs(3));
    settings->setInt("level", 8);
    ASSERT_TRUE(settings->save().ok);

    // Compared as parsed JSON, because layout and order of the sections may change.
    // 9007199254740993 is 2^53 + 1, which would come back as ...992 had it passed through a
    // double.
    const nlohmann::json written = nlohmann::json::parse(readBytes(file_));
    for (const auto& [name, value] : future.items())
        EXPECT_EQ(written.at(name), value) << name;
    EXPECT_EQ(written.at("ints").at("level"), 8);
    // And again through a second load, so nothing is lost on the way round.
    auto reopened = open();
    reopened->setInt("again", 1);
    ASSERT_TRUE(reopened->save().ok);
    // This save comes from a store that read the sections from a file written by the store itself,
    // the second trip for the same numbers.
    EXPECT_EQ(nlohmann::json::parse(readBytes(file_)).at("doubles"), future.at("doubles"));
}

TEST_F(SettingsTest, FileOverTheSizeCapIsSetAsideUnread) {
    {
        std::ofstream out(file_, std::ios::binary);
        out << "{\"format\": 1}";
    }
    // Sparse, so the test writes nothing like 16 MiB.
    fs::resize_file(file_, Settings::kMaxFileBytes + 1);
    auto settings = open();
    EXPECT_EQ(settings->keyCount(), 0u);
    // The content before the padding is valid, so size is the only reason reported.
    ASSERT_THAT(errors_, SizeIs(1));
    EXPECT_THAT(errors_[0], HasSubstr("is larger than the 16 MiB"));
    EXPECT_THAT(folderEntries(), ElementsAre("settings.json.corrupt-1"));

    // A file at the cap itself is read.
    errors_.clear();
    std::string atTheCap = "{\"format\": 1, \"ints\": {\"a\": 5}}";
    // Padded with spaces, which JSON allows after the last brace, to exactly the limit. Together
    // with the file one byte larger, this pins down where the limit lies.
    atTheCap.resize(Settings::kMaxFileBytes, ' ');
    writeBytes(file_, atTheCap);
    EXPECT_EQ(open()->getInt("a"), 5);
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SettingsTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheNextLoad) {
    auto settings = open();
    settings->setInt("a", 1);
    ASSERT_TRUE(settings->save().ok);
    settings->setInt("a", 2);
    // Leaves one real temporary file behind; the next one is written by hand with a name of the
    // same form.
    settings->setBeforeRenameHook([] { return false; });
    EXPECT_FALSE(settings->save().ok);
    writeBytes(folder_ / "settings.json.tmp-Ab12Cd", "left by a crash");
    // Names that are not the store's own temporary files stay.
    for (const char* other :
         {"settings.json.tmp-toolong", "other.json.tmp-Ab12Cd", "settings.json.tmpAb12Cd"})
        writeBytes(folder_ / other, "someone else's");
    // The settings file, two temporary files of the store, and three with similar names: a suffix
    // of seven characters instead of six, another base name, and a missing dash.
    ASSERT_THAT(folderEntries(), SizeIs(6));

    auto restarted = open();
    // This line comes from the interrupted save above; removing the leftovers is not reported.
    EXPECT_THAT(errors_, ElementsAre(HasSubstr("interrupted")));
    // The value 2 was only in the temporary file, which is thrown away and never taken for saved
    // data.
    EXPECT_EQ(restarted->getInt("a"), 1);
    EXPECT_THAT(folderEntries(), ElementsAre("other.json.tmp-Ab12Cd", "settings.json",
                                             "settings.json.tmp-toolong", "settings.json.tmpAb12Cd"));
}

// ---- Saves that fail -----------------------------------------------------------------------------

TEST_F(SettingsTest, AFailedSaveIsReportedOnceUntilASaveSucceedsAgain) {
    // Both ways of writing must behave the same, though in the background the failure happens away
    // from the call to save().
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "on the caller's thread");
        // A --data that is a regular file: the folder of the store cannot be made.
        const fs::path blocker = folder_ / (background ? "data-b" : "data-a");
        writeBytes(blocker, "not a folder");
        errors_.clear();
        std::vector<std::string> heard;
        // The listener is set for the class, not for one store, and refers to a local list. It is
        // therefore cleared again before that list goes away.
        Settings::setSaveFailureListener([&heard](const std::string& reason) { heard.push_back(reason); });

        auto settings = open(blocker / "settings.json");
        settings->setWriteInBackground(background);
        for (int level = 1; level <= 50; ++level) {
            settings->setInt("level", level);
            // The result is left unread; the flush on every tenth level gives the outcome in both
            // modes.
            settings->save();
            if (level % 10 == 0) {
                EXPECT_FALSE(settings->flush().ok);
            }
        }
        EXPECT_TRUE(settings->saveFailing());
        // Fifty saves and five flushes failed, yet there is one report in the log and one call to
        // the listener.
        ASSERT_THAT(errors_, SizeIs(1));
        EXPECT_THAT(errors_[0], HasSubstr("could not save"));
        EXPECT_THAT(errors_[0], HasSubstr("cannot create the folder"));
        ASSERT_THAT(heard, SizeIs(1));
        EXPECT_THAT(heard[0], HasSubstr("cannot create the folder"));

        // Once the folder can be made, the values are written, and a later failure is news again.
        fs::remove(blocker);
        // No value is set before this flush, so it succeeds with what the failed saves left
        // pending.
        EXPECT_TRUE(settings->flush().ok);
        EXPECT_FALSE(settings->saveFailing());
        // The successful save turned the path into a folder with a file in it, so remove alone
        // would not do.
        fs::remove_all(blocker);
        writeBytes(blocker, "not a folder again");
        settings->setInt("level", 51);
        EXPECT_FALSE(settings->flush().ok);
        // The success in between ended the first run of failures, so this one counts as new and is
        // reported a second time to both.
        EXPECT_THAT(errors_, SizeIs(2));
        EXPECT_THAT(heard, SizeIs(2));
        Settings::setSaveFailureListener({});
        settings.reset();
    }
}

TEST_F(SettingsTest, MissingFileIsAFirstLaunch) {
    auto settings = open();
    EXPECT_EQ(settings->keyCount(), 0u);
    EXPECT_THAT(errors_, IsEmpty());
    // Opening alone writes nothing, not even an empty settings file.
    EXPECT_THAT(folderEntries(), IsEmpty());
}

TEST_F(SettingsTest, ErrorsGoToTheEngineLogByDefaultAndWhenTheReporterThrows) {
    LogCapture log(false);
    writeBytes(file_, "garbage");
    ::testing::internal::CaptureStderr();
    // Built without a reporter, and after the capture has begun, because the corrupt file is
    // reported from within the constructor.
    Settings settings(file_);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("is corrupt"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "is corrupt"));

    // The exception must not escape from setString, and the message must not be lost: it goes to
    // the engine log instead.
    settings.setErrorReporter([](std::string) { throw std::runtime_error("reporter broke"); });
    ::testing::internal::CaptureStderr();
    settings.setString("bad", "\xff");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("not valid UTF-8"));
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "not valid UTF-8"));
}

// ---- The process-wide store ----------------------------------------------------------------------

class SettingsInstanceTest : public SettingsTest {
  protected:
    // The base class comes first because it creates the folder that the data folder is pointed at.
    void SetUp() override {
        SettingsTest::SetUp();
        // Never let a test open the real store in the user's data folder.
        setDataFolder(folder_);
        // Taking the current store out leaves none in place, so the next call to instance() opens
        // one in the folder set above.
        previous_ = Settings::setInstance(nullptr);
    }
    void TearDown() override {
        // Replaces the test's store while its folder still exists; the base class deletes the
        // folder last.
        Settings::setInstance(std::move(previous_));
        setDataFolder({});
        SettingsTest::TearDown();
    }

    // Owns the store that was in place before the test, or is empty if there was none.
    std::unique_ptr<Settings> previous_;
};

TEST_F(SettingsInstanceTest, InstanceOpensTheFileInTheDataFolder) {
    Settings& settings = Settings::instance();
    // The store is opened once and then shared, so references from separate calls see the same
    // values.
    EXPECT_EQ(&Settings::instance(), &settings);
    EXPECT_EQ(settings.file(), folder_ / "settings.json");
    settings.setInt("launches", 1);
    ASSERT_TRUE(settings.save().ok);
    EXPECT_EQ(open(folder_ / "settings.json")->getInt("launches"), 1);
}

TEST_F(SettingsInstanceTest, ScopedInstanceReplacesTheStoreAndRestoresIt) {
    Settings& original = Settings::instance();
    {
        // The scope takes over the store it is given and holds it for the length of the block.
        Settings::ScopedInstance scope(open(folder_ / "other.json"));
        EXPECT_NE(&Settings::instance(), &original);
        EXPECT_EQ(Settings::instance().file(), folder_ / "other.json");
    }
    // Compared by address: the very same object returns, so references taken before the scope are
    // still good after it.
    EXPECT_EQ(&Settings::instance(), &original);
}

}  // namespace
}  // namespace engine
