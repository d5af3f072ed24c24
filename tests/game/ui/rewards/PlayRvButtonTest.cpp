/*
 * Drives a reward button through its press, with and without a video, through the remembered grant
 * that makes later presses free, and through the delayed no-thanks button. The fixture builds a
 * scene with an ad manager, then makeButton assembles a button and activates it, and the tests
 * press it by invoking its click event. Rewards and refusals arrive through listeners that raise
 * two counters in the fixture. Frames have to be stepped between a press and its check wherever
 * the result comes later than the press itself.
 */
#include "game/ui/rewards/PlayRvButton.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/scene/game_object.h"
#include "game/services/KestraneManagedAds.h"
#include "game/util/PersistenceUtils.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::GameObject;

constexpr const char* kBubblePath = "tests/play-rv-bubble";

// Buttons built by makeButton in one test share both counters, so a test that makes several must
// account for all their presses.
class PlayRvButtonTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The factory's builder adds nothing: the feedback reference needs a template that
        // resolves, not one with content.
        engine::Resources::registerTemplateFactory(kBubblePath, [](GameObject&) {});
        GameObject* object = GameObject::create("AdManager");
        auto* ads = object->addComponent<AdManager>();
        ads->adNotReadyFeedback = engine::AssetRef<GameObject>(std::string(kBubblePath));
        ads->managedAds = object->addComponent<KestraneManagedAds>();
        step();
    }
    void TearDown() override {
        engine::Resources::unloadAll();
        engine::Resources::unregisterTemplateFactory(kBubblePath);
    }

    // The screen's pair as a template builds it: the no-thanks button inactive.
    PlayRvButton* makeButton(bool rv, bool showNoThanks, std::string key = "") {
        // The root stays inactive until every field and listener below is set, so the component
        // does not start with a half-filled state.
        GameObject* root = GameObject::createInactive("RewardButtons");
        GameObject* play = GameObject::create("Play", &root->transform());
        GameObject* icon = GameObject::create("RvIcon", &play->transform());
        GameObject* noThanksObject = GameObject::create("NoThanks", &root->transform());
        noThanksObject->setActive(false);
        auto* button = root->addComponent<PlayRvButton>();
        button->playButton = play->addComponent<engine::Button>();
        button->rvIcon = icon->addComponent<engine::Image>();
        button->noThanksButton = noThanksObject->addComponent<engine::Button>();
        button->placement = AdManager::RewardAdPlacement::End_Level_Winning;
        button->rv = rv;
        button->showNoThanks = showNoThanks;
        button->rememberRvGrantedKey = std::move(key);
        button->onReward.addListener([this] { ++rewards; });
        button->onNoThanks.addListener([this] { ++noThanksPresses; });
        root->setActive(true);
        step();  // start
        return button;
    }

    int rewards = 0;
    int noThanksPresses = 0;
};

TEST_F(PlayRvButtonTest, WithoutRvAPressGrantsAtOnceWithoutAnAd) {
    PlayRvButton* button = makeButton(false, false);
    button->playButton->onClick.invoke();
    // A request would have been turned down (no video without noRvs) or granted on a later frame.
    EXPECT_EQ(rewards, 1);
    // Five more frames would bring out a second grant that arrives late.
    step(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(PlayRvButtonTest, WithRvAPressAsksForAVideo) {
    PlayRvButton* button = makeButton(true, false);
    button->playButton->onClick.invoke();
    step(5);
    EXPECT_EQ(rewards, 0);  // no video available: ignored

    // With noRvs enabled the request is granted without a video, but on a later frame: the counter
    // is still 0 right after the press and 1 after one step.
    flags->noRvs.setEnabled(true);
    button->playButton->onClick.invoke();
    EXPECT_EQ(rewards, 0);
    step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(PlayRvButtonTest, ARememberedGrantIsStoredSavedAndMakesTheNextPressFree) {
    PlayRvButton* button = makeButton(false, false, "k");
    EXPECT_FALSE(PlayRvButton::wasRvWatched("k"));
    button->playButton->onClick.invoke();
    EXPECT_EQ(settings.store().getInt("playrvbutton_k", 0), 1);
    EXPECT_TRUE(PlayRvButton::wasRvWatched("k"));
    settings.reopen();  // saved at once
    EXPECT_EQ(settings.store().getInt("playrvbutton_k", 0), 1);

    // The key is already remembered, so asking for the video again leaves rv off and hides the
    // icon.
    button->setRv(true);
    EXPECT_FALSE(button->rv);
    EXPECT_FALSE(button->rvIcon->gameObject().activeSelf());

    // A button without a key stores nothing and keeps its video.
    PlayRvButton* plain = makeButton(false, false);
    plain->setRv(true);
    EXPECT_TRUE(plain->rv);
    EXPECT_TRUE(plain->rvIcon->gameObject().activeSelf());
    plain->setRv(false);
    plain->playButton->onClick.invoke();
    // An empty key joined to the prefix would give exactly this name, so its absence shows that
    // the keyless press stored nothing.
    EXPECT_FALSE(settings.store().hasKey("playrvbutton_"));
}

TEST_F(PlayRvButtonTest, TheButtonKeys) {
    // The empty key counts as watched, yet the keyless button above keeps its video, so setRv
    // cannot go by this answer alone.
    EXPECT_TRUE(PlayRvButton::wasRvWatched(""));
    EXPECT_EQ(PlayRvButton::getRvKeyForButton(""), "");
    EXPECT_EQ(PlayRvButton::getRvKeyForButton("chest"), "playrvbutton_chest");
    settings.store().setInt("playrvbutton_chest", 2);  // only a stored 1 is true
    EXPECT_FALSE(PlayRvButton::wasRvWatched("chest"));
    PlayRvButton::markRvWatched("chest");
    EXPECT_TRUE(PlayRvButton::wasRvWatched("chest"));
    PlayRvButton::markRvWatched("");
    EXPECT_FALSE(settings.store().hasKey("playrvbutton_"));
}

TEST_F(PlayRvButtonTest, NoThanksAppearsTwoSecondsLaterOnlyWithRv) {
    struct Case {
        bool rv, showNoThanks, revealed;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "rv " << c.rv << " showNoThanks " << c.showNoThanks);
        PlayRvButton* button = makeButton(c.rv, c.showNoThanks);
        GameObject& noThanksObject = button->noThanksButton->gameObject();
        // The waits bracket the two seconds: at 1.9 s the button must still be hidden, at 2.1 s it
        // must be decided, and five more seconds must not change it.
        runSeconds(1.9f);
        EXPECT_FALSE(noThanksObject.activeSelf());
        runSeconds(0.2f);
        EXPECT_EQ(noThanksObject.activeSelf(), c.revealed);
        runSeconds(5);
        EXPECT_EQ(noThanksObject.activeSelf(), c.revealed);
    }
    PlayRvButton* button = makeButton(true, true);
    // Invoking the event reaches the listeners even while the button's object is still inactive,
    // so no wait is needed here.
    button->noThanksButton->onClick.invoke();
    EXPECT_EQ(noThanksPresses, 1);
    EXPECT_EQ(rewards, 0);
}

}  // namespace
