/*
 * Tests the process-wide application state: version, platform, pause, focus, quitting and opened
 * links. All of it is reached through static functions, so tests share it and depend on the reset
 * between them. Setters store values that getters return, and changes of pause, focus and quitting
 * are also announced to connected handlers.
 */
#include "engine/app/application.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
  protected:
    // Besides restoring values, this drops the handlers, which capture local variables of the
    // finished test by reference.
    void TearDown() override { Application::reset(); }
};

TEST_F(ApplicationTest, DefaultsDescribeTheLinuxPlayer) {
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::isDeveloperBuild());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ApplicationTest, SettableValuesReadBackAndResetRestoresThem) {
    Application::setVersion("2.3.1");
    Application::setDeveloperBuild(true);
    // isMobilePlatform() follows from the platform set here and has no setter call of its own.
    Application::setPlatform(RuntimePlatform::Android);
    Application::setInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_TRUE(Application::isDeveloperBuild());
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::reset();
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_FALSE(Application::isDeveloperBuild());
    EXPECT_FALSE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, PauseAndFocusFireOnlyOnChange) {
    std::vector<std::string> seen;
    Application::pauseChanged().connect([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    Application::focusChanged().connect([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    // Setting the value already held announces nothing, so five pause and focus changes after it
    // yield only four entries, the repeated pause being silent.
    Application::setPaused(false);  // already running
    Application::setPaused(true);
    Application::setPaused(true);
    Application::setFocused(false);
    Application::setPaused(false);
    Application::setFocused(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur", "resume", "focus"}));
}

TEST_F(ApplicationTest, QuitEndsTheCurrentEngineRunLoop) {
    Engine engine;
    int quitting = 0;
    Application::quitting().connect([&] { ++quitting; });
    EXPECT_FALSE(engine.quitRequested());
    // The engine is not passed in; quit() reaches the current one, marks it and announces quitting
    // once.
    Application::quit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(quitting, 1);
}

TEST_F(ApplicationTest, OpenUrlIsLoggedAndRecordedButNotExecuted) {
    LogCapture log;
    // The whole string, including what follows the semicolon, must arrive unchanged in both the
    // log and the list.
    Application::openURL("https://example.org/privacy; rm -rf /");
    EXPECT_TRUE(log.contains("Open URL: https://example.org/privacy; rm -rf /"));
    ASSERT_EQ(Application::openedUrls().size(), 1u);
    EXPECT_EQ(Application::openedUrls()[0], "https://example.org/privacy; rm -rf /");
}

}  // namespace
}  // namespace engine
