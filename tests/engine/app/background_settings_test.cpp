#include "engine/app/background_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/app/application.h"
#include "engine/settings/settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class BackgroundSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "background-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "settings.json";
        scope_ = std::make_unique<Settings::ScopedInstance>(std::make_unique<Settings>(file_));
        writeSettingsInBackground();
        // Every write takes a while, so a check made right after a save sees the old file unless
        // something waited for the writer.
        Settings::instance().setBeforeRenameHook([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return true;
        });
    }
    void TearDown() override {
        scope_.reset();
        Application::reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Read straight from the file: a second store would load it and remove the writer's temporary file.
    int onDisk(const char* key) {
        std::ifstream in(file_);
        if (!in) return -1;
        const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
        return saved.is_discarded() ? -2 : saved.at("ints").value(key, -1);
    }

    fs::path folder_;
    fs::path file_;
    std::unique_ptr<Settings::ScopedInstance> scope_;
};

TEST_F(BackgroundSettingsTest, SavesReturnAtOnceAndPausingTheAppPutsThemOnDisk) {
    Settings& store = Settings::instance();
    EXPECT_TRUE(store.writesInBackground());
    store.setInt("level", 4);
    store.save();
    EXPECT_EQ(onDisk("level"), -1) << "still being written";
    Application::setPaused(true);
    EXPECT_EQ(onDisk("level"), 4);

    // Coming back from the background waits for nothing.
    store.setInt("level", 5);
    store.save();
    Application::setPaused(false);
    EXPECT_EQ(onDisk("level"), 4);
    Application::setPaused(true);
    EXPECT_EQ(onDisk("level"), 5);
}

TEST_F(BackgroundSettingsTest, QuittingPutsTheLastSaveOnDiskAndCallingAgainConnectsNothingTwice) {
    writeSettingsInBackground();
    int flushesSeen = 0;
    Settings::instance().setBeforeRenameHook([&flushesSeen] {
        ++flushesSeen;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    });
    Settings::instance().setInt("coins", 12);
    Settings::instance().save();
    Application::quit();
    EXPECT_EQ(onDisk("coins"), 12);
    EXPECT_EQ(flushesSeen, 1);

    // After a reset the connections are made anew.
    Application::reset();
    writeSettingsInBackground();
    Settings::instance().setInt("coins", 13);
    Settings::instance().save();
    Application::setPaused(true);
    EXPECT_EQ(onDisk("coins"), 13);
}

}  // namespace
}  // namespace engine
