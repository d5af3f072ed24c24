// The settings store's background writer: saves that return before the disk, coalesced writes, flushes,
// failures reported on the store's thread, and files that stay whole when the process is killed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/settings/settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SettingsWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings-writer-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "settings.json";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    std::unique_ptr<Settings> open() {
        return std::make_unique<Settings>(file_, [this](std::string message) { errors_.push_back(message); });
    }
    std::unique_ptr<Settings> openInBackground() {
        auto settings = open();
        settings->setWriteInBackground(true);
        return settings;
    }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> errors_;
};

// Holds the writer thread inside the save until release(), counting the writes that reach it.
class WriteGate {
  public:
    bool enter() {
        std::unique_lock lock(mutex_);
        ++writes_;
        inside_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        inside_ = false;
        return true;
    }
    void waitUntilInside() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return inside_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    int writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool inside_ = false;
    bool open_ = false;
    int writes_ = 0;
};

TEST_F(SettingsWriterTest, SaveReturnsWhileTheDiskWriteWaitsAndRequestsMadeMeanwhileBecomeOneWrite) {
    auto settings = openInBackground();
    ASSERT_TRUE(settings->writesInBackground());
    WriteGate gate;
    settings->setBeforeRenameHook([&gate] { return gate.enter(); });

    settings->setInt("level", 1);
    ASSERT_TRUE(settings->save().ok);
    gate.waitUntilInside();
    // The first write is held before its rename: nothing is on disk, yet saves go on returning.
    for (int level = 2; level <= 5; ++level) {
        settings->setInt("level", level);
        ASSERT_TRUE(settings->save().ok);
    }
    EXPECT_FALSE(fs::exists(file_));
    // The store's own reads never wait for the writer.
    EXPECT_EQ(settings->getInt("level"), 5);

    gate.release();
    ASSERT_TRUE(settings->flush().ok);
    EXPECT_EQ(gate.writes(), 2) << "the held write, then one for the four requests made meanwhile";
    EXPECT_EQ(open()->getInt("level"), 5);
    EXPECT_THAT(folderEntries(), ElementsAre("settings.json"));
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SettingsWriterTest, AFailedBackgroundWriteIsReportedOnTheStoresThreadAndWrittenAgainLater) {
    auto settings = openInBackground();
    settings->setInt("coins", 10);
    ASSERT_TRUE(settings->flush().ok);

    std::atomic<int> refused{0};
    settings->setBeforeRenameHook([&refused] {
        ++refused;
        return false;
    });
    settings->setInt("coins", 20);
    ASSERT_TRUE(settings->save().ok) << "the request itself cannot fail";
    const SaveResult flushed = settings->flush();
    EXPECT_FALSE(flushed.ok);
    EXPECT_THAT(flushed.error, HasSubstr("interrupted"));
    EXPECT_THAT(errors_, ElementsAre(HasSubstr("could not save")));
    EXPECT_EQ(open()->getInt("coins"), 10) << "the old file is whole";

    // Nothing changed since, but the values count as unsaved: the next flush writes them.
    settings->setBeforeRenameHook({});
    ASSERT_TRUE(settings->flush().ok);
    EXPECT_EQ(open()->getInt("coins"), 20);
    EXPECT_EQ(refused.load(), 1);
    EXPECT_THAT(errors_, ElementsAre(HasSubstr("could not save")));
}

TEST_F(SettingsWriterTest, ClosingTheStoreOrLeavingTheModeWritesWhatWasRequested) {
    {
        auto settings = openInBackground();
        settings->setString("name", "before quitting");
        settings->save();
    }
    EXPECT_EQ(open()->getString("name"), "before quitting");

    auto settings = openInBackground();
    settings->setString("name", "after the mode");
    settings->save();
    settings->setWriteInBackground(false);
    EXPECT_FALSE(settings->writesInBackground());
    EXPECT_EQ(open()->getString("name"), "after the mode");
    // Back to writing at once.
    settings->setString("name", "at once");
    ASSERT_TRUE(settings->save().ok);
    EXPECT_EQ(open()->getString("name"), "at once");
}

TEST_F(SettingsWriterTest, KeptSectionsAreWrittenBackByTheWriterToo) {
    {
        std::ofstream out(file_);
        out << R"({"format": 1, "ints": {"a": 1}, "newer": {"x": [1, 2]}})";
    }
    auto settings = openInBackground();
    settings->setInt("a", 2);
    ASSERT_TRUE(settings->flush().ok);
    std::ifstream in(file_);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_THAT(text, HasSubstr(R"("newer": {"x":[1,2]})"));
    EXPECT_EQ(open()->getInt("a"), 2);
}

// A child process saves a store of many keys, all holding the same generation number, as fast as it
// can; the test kills it at a random moment, many times over. Whatever moment the kill hits, the file
// is the old one or a new one, whole: it loads without a problem, and every key holds one generation.
TEST_F(SettingsWriterTest, KillingTheProcessAtAnyMomentLeavesTheOldFileOrTheNewOneWhole) {
    constexpr int kKeys = 300;
    constexpr int kKills = 40;
    unsigned seed = 12345;
    int generationsSeen = 0;  // kills that found a file written in the background
    int lastGeneration = -1;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            Settings settings(file_, [](std::string) {});
            settings.setWriteInBackground(true);
            // Start from what an earlier child left, so generations grow across the kills.
            int generation = settings.getInt("generation", 0);
            bool told = false;
            for (;;) {
                ++generation;
                settings.setInt("generation", generation);
                for (int k = 0; k < kKeys; ++k)
                    settings.setString("key." + std::to_string(k), std::to_string(generation));
                if (!told) {
                    // One generation surely on disk before the parent may kill, so each kill leaves a
                    // newer file than the last; the kill then lands in one of the later writes.
                    settings.flush();
                    told = ::write(ready[1], "r", 1) == 1;
                } else {
                    settings.save();
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        seed = seed * 1103515245u + 12345u;
        const timespec pause{0, static_cast<long>((seed >> 8) % 30000000u)};  // up to 30 ms
        ::nanosleep(&pause, nullptr);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        errors_.clear();
        auto settings = open();
        ASSERT_THAT(errors_, IsEmpty()) << "kill " << kill;
        ASSERT_TRUE(settings->hasKey("generation")) << "kill " << kill;
        const int generation = settings->getInt("generation");
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(settings->getString("key." + std::to_string(k)), std::to_string(generation))
                << "kill " << kill << ", key " << k;
        EXPECT_GT(generation, lastGeneration) << "kill " << kill;
        // Later than the flushed first one: the kill came after a background write had ended.
        generationsSeen += generation > lastGeneration + 1;
        lastGeneration = generation;
        // The load removed whatever temporary file the kill left.
        EXPECT_THAT(folderEntries(), ElementsAre("settings.json")) << "kill " << kill;
    }
    // Kills land before and after background renames alike; some must have come after one, or the
    // background writes were never tested.
    EXPECT_GE(generationsSeen, 1);
}

}  // namespace
}  // namespace engine
