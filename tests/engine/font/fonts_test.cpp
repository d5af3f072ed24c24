// Finding font files by name, the default font and the bitmap-font fallback, each logged once.
#include "engine/font/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/log.h"
#include "tests/engine/font/font_test_support.h"
#include "tests/support/test_folder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Fonts keeps its search folders and opened faces in static state, so it is reset before and after
// each test to stop one test's setup from reaching the next. The scratch folder is wiped first
// because an earlier run may have left files there, and its "empty" subfolder serves as a search
// folder without fonts.
class FontsTest : public ::testing::Test {
  protected:
    FontsTest() : folder(testsupport::testTempPath("pp_fonts_test")) {
        fs::remove_all(folder);
        fs::create_directories(folder / "empty");
        Fonts::reset();
    }
    ~FontsTest() override {
        Fonts::reset();
        fs::remove_all(folder);
    }
    fs::path folder;
    LogCapture log;
};

TEST_F(FontsTest, NamesFindFilesInTheFoldersInOrder) {
    // The bold font is copied under a name that only the scratch folder has, so the file path
    // shows where the face was found.
    fs::copy_file(systemFont("DejaVuSans-Bold"), folder / "Headline.ttf");
    Fonts::setSearchFolders({folder, Fonts::kSystemFolder});
    FontFace* headline = Fonts::face("Headline");
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->file(), folder / "Headline.ttf");
    // The same pointer comes back for a repeated name. Fonts keeps ownership of the face, and
    // callers do not delete it.
    EXPECT_EQ(Fonts::face("Headline"), headline) << "opened once";
    FontFace* fallback = Fonts::face("");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->file(), systemFont());
    EXPECT_EQ(Fonts::face("DejaVuSans-Bold")->styleName(), "Bold");
    // Asking with an empty name is the normal way to get the default font and logs nothing.
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(FontsTest, AnUnknownOrUnsafeNameUsesTheDefaultFontAndIsLoggedOnce) {
    fs::copy_file(systemFont("DejaVuSans-Bold"), folder / "Bold.ttf");
    Fonts::setSearchFolders({folder / "empty", Fonts::kSystemFolder});
    const std::string parentPath = "../" + folder.filename().string() + "/Bold";
    const char* names[] = {"NoSuchFont", parentPath.c_str(), "/tmp/x", "a/b", ".hidden"};
    for (const char* name : names) {
        FontFace* face = Fonts::face(name);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->file(), systemFont()) << name;
        // The second request for the same name must add no message, which the count of one below
        // checks for each name separately.
        Fonts::face(name);
        EXPECT_EQ(log.count(std::string("No font file for \"") + name + "\""), 1u) << name;
    }
}

TEST_F(FontsTest, AlternativesTakeTheFirstNameWithAFile) {
    fs::copy_file(systemFont("DejaVuSans-Bold"), folder / "Second.ttf");
    Fonts::setSearchFolders({folder, Fonts::kSystemFolder});
    // Names are tried from left to right: "Missing" has no file, "Second" has one, and the default
    // font's name after it is not needed.
    FontFace* second = Fonts::face("Missing|Second|DejaVuSans");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->file(), folder / "Second.ttf");
    // The order of names outranks the order of folders: "Second" lies in the first folder, yet the
    // bold font from the second folder wins because it is named first.
    EXPECT_EQ(Fonts::face("DejaVuSans-Bold|Second")->file(), systemFont("DejaVuSans-Bold"));
    EXPECT_TRUE(log.texts().empty()) << "a missing alternative is no fault";
    FontFace* none = Fonts::face("Missing|../Second|");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->file(), systemFont()) << "the default font when no alternative has a file";
    Fonts::face("Missing|../Second|");
    // The message quotes the whole list as it was passed, not the single alternatives.
    EXPECT_EQ(log.count("No font file for \"Missing|../Second|\""), 1u);
}

TEST_F(FontsTest, WithoutTheDefaultFontTextFallsBackToTheBitmapFontLoggedOnce) {
    Fonts::setSearchFolders({folder / "empty"});
    EXPECT_EQ(Fonts::face(""), nullptr);
    // A null face tells the caller to use the bitmap font. Three requests with two different names
    // give one message, so this one is logged once overall and not once per name.
    EXPECT_EQ(Fonts::face("DejaVuSans-Bold"), nullptr);
    EXPECT_EQ(Fonts::face(""), nullptr);
    EXPECT_EQ(log.count("text draws with the built-in bitmap font"), 1u);
    Fonts::reset();
    EXPECT_NE(Fonts::face(""), nullptr) << "the system folder again";
}

TEST_F(FontsTest, TheFontFolderVariableComesFirst) {
    // The bold font takes the default font's file name, so the style name alone tells which folder
    // the default came from.
    fs::copy_file(systemFont("DejaVuSans-Bold"), folder / "DejaVuSans.ttf");
    ::setenv("PP_FONT_DIR", (folder / "empty").string().append(":").append(folder.string()).c_str(), 1);
    Fonts::reset();
    // The list is read while the variable is set and handed back through setSearchFolders below.
    // That lets the variable be removed before the first ASSERT, which could leave the test early
    // and leak it into later tests.
    const std::vector<fs::path> folders = Fonts::searchFolders();
    ::unsetenv("PP_FONT_DIR");
    // Two folders come from the variable, split at the colon, followed by the two built-in ones.
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders[0], folder / "empty");
    EXPECT_EQ(folders[2], fs::path(Fonts::kSystemFolder));
    EXPECT_EQ(folders[3], fs::path(Fonts::kRoundedFolder));
    Fonts::setSearchFolders(folders);
    ASSERT_NE(Fonts::face(""), nullptr);
    EXPECT_EQ(Fonts::face("")->styleName(), "Bold") << "the copy in the variable's folder";
}

}  // namespace
}  // namespace engine::testing
