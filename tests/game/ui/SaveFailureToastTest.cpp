/*
 * Checks that a failing settings save tells the player once, with a toast, and that play goes on
 * with the values in memory. The fixture puts a store that cannot write in place of the global one
 * and installs the toast; the test then saves, runs frames and counts the toasts in the scene.
 */
#include "game/ui/SaveFailureToast.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ToastMessageUI.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

namespace fs = std::filesystem;

// A store whose folder is a regular file, as with a --data that names one: no save can succeed until the
// file is taken away.
class SaveFailureToastTest : public ::testing::Test {
  protected:
    SaveFailureToastTest() {
        // mkdtemp writes the final name over the X characters in place, so it needs a string it
        // can modify.
        std::string pattern = (fs::temp_directory_path() / "save-failure-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        blocker_ = folder_ / "data";
        std::ofstream(blocker_) << "a file where the data folder would go";
        scope_ = std::make_unique<engine::Settings::ScopedInstance>(std::make_unique<engine::Settings>(
            blocker_ / "settings.json", [this](std::string m) { errors_.push_back(std::move(m)); }));
        SaveFailureToast::install();
    }
    ~SaveFailureToastTest() override {
        // Undone in reverse order: first the toast, then the store, and the folder last. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        SaveFailureToast::uninstall();
        scope_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    engine::Settings& store() { return engine::Settings::instance(); }
    std::vector<ToastMessageUI*> toasts() { return engine::findObjectsOfType<ToastMessageUI>(); }

    fs::path folder_;
    fs::path blocker_;
    std::vector<std::string> errors_;
    std::unique_ptr<engine::Settings::ScopedInstance> scope_;
    uitest::UiTestScene scene_;
};

TEST_F(SaveFailureToastTest, AFailingSaveShowsOneFailureToastWhilePlayGoesOn) {
    // Ten failures in a row count as one: one toast and one reported error, not ten.
    for (int level = 1; level <= 10; ++level) {
        store().setInt("CurrentLevel", level);
        store().save();
        scene_.frames(2);
    }
    ASSERT_EQ(toasts().size(), 1u);
    ToastMessageUI& toast = *toasts()[0];
    ASSERT_NE(toast.text.get(), nullptr);
    EXPECT_EQ(toast.text->text, SaveFailureToast::kMessage);
    ASSERT_NE(toast.bg.get(), nullptr);
    EXPECT_EQ(toast.bg->color(), toast.failColor);
    const engine::Canvas* canvas = toast.gameObject().getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder, 100) << "above every screen";
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(store().getInt("CurrentLevel"), 10) << "the values stay in memory";

    // The toast leaves by itself; the next failure after a save that succeeded shows another.
    scene_.seconds(6);
    EXPECT_TRUE(toasts().empty());
    // With the file gone the store can make its folder there. The successful save ends the run of
    // failures, so the next one is reported again.
    fs::remove(blocker_);
    ASSERT_TRUE(store().save().ok);
    // The path is now a folder with the settings in it, so it takes remove_all where the plain
    // file needed remove.
    fs::remove_all(blocker_);
    std::ofstream(blocker_) << "a file again";
    store().setInt("CurrentLevel", 11);
    EXPECT_FALSE(store().save().ok);
    // No frame has run since the save, so the toast is created during the failing call itself.
    EXPECT_EQ(toasts().size(), 1u);
}

}  // namespace
