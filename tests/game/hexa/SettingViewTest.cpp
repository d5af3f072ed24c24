/*
 * Drives a settings view assembled in code and checks what each button leaves behind: which icon
 * of a pair is active, what number is stored, which URLs were opened. The set-up creates the audio
 * manager before the view, then fills the view's icons and links by hand. The tests call the
 * view's methods directly, so no click or frame step takes part.
 */
#include "game/hexa/SettingView.h"

#include "engine/app/application.h"
#include "engine/settings/settings.h"
#include "game/hexa/HexaAudioManager.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

class SettingViewTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        HexaBoardTest::SetUp();
        audio = engine::GameObject::create("HexaAudio")->addComponent<Hexa::AudioManager>();
        engine::GameObject* viewObject = engine::GameObject::create("SettingView");
        view = viewObject->addComponent<Hexa::SettingView>();
        view->canvasGroup = viewObject->addComponent<engine::CanvasGroup>();
        // The list holds the addresses of the view's pointer fields, so each pass fills one field
        // with a new child object of its own.
        for (auto* icon : {&view->musicOn, &view->musicOff, &view->soundOn, &view->soundOff,
                           &view->vibrationOn, &view->vibrationOff})
            *icon = engine::GameObject::create("Icon", &viewObject->transform());
        view->contactUrl = "https://contact.example";
        view->androidGameUrl = "https://store.example";
        view->termUrl = "https://terms.example";
        view->privacyUrl = "https://privacy.example";
    }
    // The opened URLs and the quit request are read through static calls, so they belong to no
    // fixture object and have to be reset here.
    void TearDown() override { engine::Application::reset(); }
    Hexa::AudioManager* audio = nullptr;
    Hexa::SettingView* view = nullptr;
};

TEST_F(SettingViewTest, SwitchesShowTheStoredStateAndSoundAndHapticsAreStored) {
    view->showView();
    EXPECT_TRUE(view->soundOn->activeSelf());
    EXPECT_FALSE(view->soundOff->activeSelf());
    view->toggleSound();
    EXPECT_FALSE(view->soundOn->activeSelf());
    EXPECT_TRUE(view->soundOff->activeSelf());
    // The switch started as on, so a single toggle lands on a stored 0.
    EXPECT_EQ(engine::Settings::instance().getInt("Sound"), 0);
    view->toggleHaptic();
    EXPECT_TRUE(view->vibrationOff->activeSelf());
    EXPECT_EQ(audio->hapticState, 0);
    EXPECT_EQ(engine::Settings::instance().getInt("Haptic"), 0);
    view->toggleHaptic();
    EXPECT_TRUE(view->vibrationOn->activeSelf());
    EXPECT_EQ(engine::Settings::instance().getInt("Haptic"), 1);
}

TEST_F(SettingViewTest, TheMusicSwitchFlipsOnlyItsIcons) {
    view->initView();
    view->toggleMusic();
    EXPECT_TRUE(view->musicOff->activeSelf());
    view->toggleMusic();
    EXPECT_TRUE(view->musicOn->activeSelf());
    EXPECT_EQ(audio->musicState, 1);
    EXPECT_EQ(engine::Settings::instance().getInt("Music"), 1);
}

TEST_F(SettingViewTest, LinksGoThroughTheLoggedUrlOpenerAndQuitEndsTheRun) {
    view->contactUs();
    view->rate();
    view->term();
    view->policy();
    // The whole list is compared, so both count and order matter: one entry for each call, with
    // rate() opening androidGameUrl.
    EXPECT_EQ(engine::Application::openedUrls(),
              (std::vector<std::string>{"https://contact.example", "https://store.example",
                                        "https://terms.example", "https://privacy.example"}));
    EXPECT_TRUE(log.contains("Open URL: https://contact.example"));
    view->quitGame();
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
